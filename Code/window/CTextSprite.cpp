/*
 * Runs a container's numbered text lines: each has a field on the display tree, a format and a
 * record of the text last set. CreateFormat comes first, then CreateLines, which builds hidden
 * fields from those formats. SetText compares against the record and skips unchanged text, while
 * format setters go through ChangeFormat, which redraws the line. GetTextField guards the field
 * access, so after ReleaseText the setters find no field and leave the display alone.
 */
#include "window/CTextSprite.h"

#include <algorithm>
#include <cmath>

#include "Def.h"
#include "DefLib.h"
#include "platform/Renderer.h"
#include "window/CDeco.h"

namespace {
int ClampPercent(int opacity) { return std::clamp(opacity, 0, 100); }

pf::TextAlign ToAlign(int align) {
    // Any other value is the platform's default, which is left.
    return align == CTextSprite::ALIGN_CENTER ? pf::TextAlign::Center : pf::TextAlign::Left;
}
}  // namespace

// The fields are members; they leave the container as they go, before it does.
CTextSprite::~CTextSprite() = default;

// Fields that already stand keep their old format until ChangeFormat next touches their line.
void CTextSprite::CreateFormat(int size, int count, int align) {
    pf::TextFormat format;
    format.font = DefLib::GetFont();
    format.size = size;
    format.color = TEXTCOLOR_FOCUS;
    format.bold = false;
    format.align = ToAlign(align);
    m_aFormat.assign(std::max(count, 0), format);
}

void CTextSprite::CreateLines(int count, double width, double height) {
    // This also drops the scroll buffer, so SetTextScroll has to follow CreateLines.
    ReleaseText();
    count = std::max(count, 0);
    m_aFormat.resize(count);
    m_nTextLine = count;
    m_aText.clear();
    m_abShow.assign(count, true);
    m_aTextBuf.clear();
    for (int i = 0; i < count; i++) m_aTextBuf[i] = std::u16string();
    m_aColor.assign(count, Def::COLOR_WHITE);
    for (int i = 0; i < count; i++) {
        auto field = std::make_unique<pf::TextField>();
        field->width = width;
        field->height = height;
        field->defaultFormat = m_aFormat[i];
        field->SetText(u"");
        // The container gets a plain pointer while m_aText owns the field; moving the unique_ptr
        // leaves the field at the same address.
        AddChild(field.get());
        m_aText.push_back(std::move(field));
    }
    // Must be set before _ShowText, because GetTextField returns null until then and no field
    // would be hidden.
    m_bCreateText = true;
    _ShowText(false);
}

void CTextSprite::SetText(int line, const LineText& text, bool force) {
    auto it = m_aTextBuf.find(line);
    // A line with no record counts as changed even when the new text is null.
    const bool known = it != m_aTextBuf.end();
    if (!force && known && it->second == text) return;
    m_aTextBuf[line] = text;
    ClearLine(line);
    AddTextLast(line, text);
}

void CTextSprite::ClearText() {
    for (int i = 0; i < m_nTextLine; i++) SetText(i, std::u16string());
}

// The record stays, so giving SetText the same text afterwards does nothing unless forced.
void CTextSprite::ClearLine(int line) {
    if (pf::TextField* field = GetTextField(line)) field->SetText(u"");
}

void CTextSprite::AddTextLast(int line, const LineText& text) {
    pf::TextField* field = GetTextField(line);
    if (!field || !text) return;
    field->AppendText(*text);
}

void CTextSprite::UpdateLine(int line) {
    pf::TextField* field = GetTextField(line);
    if (!field) return;
    // Copied out first, since the field is emptied before the text goes back in.
    const std::u16string text = field->Text();
    field->SetText(u"");
    field->AppendText(text);
}

void CTextSprite::SetTextPos(int line, double x, double y) {
    if (pf::TextField* field = GetTextField(line)) {
        field->x = x;
        field->y = y + DefLib::GetTopPadding();
    }
}

void CTextSprite::SetTextAlpha(int line, int opacity) {
    // 50 gives 0.5, and 150 is clamped to give 1.0.
    if (pf::TextField* field = GetTextField(line)) field->alpha = ClampPercent(opacity) / 100.0;
}

void CTextSprite::SetAllTextAlpha(int opacity) {
    for (int i = 0; i < m_nTextLine; i++) SetTextAlpha(i, opacity);
}

void CTextSprite::SetBodyAlpha(int opacity) { alpha = ClampPercent(opacity) / 100.0; }

void CTextSprite::ResizeText(int line, double width, double height) {
    pf::TextField* field = GetTextField(line);
    if (!field) return;
    if (width != -1) field->width = width;
    if (height != -1) field->height = height;
}

void CTextSprite::_SetFontColor(int line, uint32_t color) {
    ChangeFormat(line, [color](pf::TextFormat& f) { f.color = color & 0xFFFFFF; });
}

void CTextSprite::SetFontSize(int line, int size) {
    ChangeFormat(line, [size](pf::TextFormat& f) { f.size = size; });
}

// A width equal to the room keeps its size, and the smaller size is not measured again.
void CTextSprite::StepDownToFit(int line, int smaller, double room) {
    const pf::TextField* field = GetTextField(line);
    if (field && field->TextWidth() > room) SetFontSize(line, smaller);
}

// Both lines need their text and position set beforehand. Ink boxes are relative to their field,
// so the rounded field position is added before they are compared.
void CTextSprite::StepDownClearOf(int line, int below, int smaller) {
    auto ink = [](const pf::TextField& field) {
        pf::Rect box = field.InkBounds();
        box.x += static_cast<int>(std::lround(field.x));
        box.y += static_cast<int>(std::lround(field.y));
        return box;
    };
    const pf::TextField* upper = GetTextField(line);
    const pf::TextField* lower = GetTextField(below);
    if (!upper || !lower) return;
    // An upper box at y 10, height 8, ends where a lower one at y 18 begins; grown to y 9, height
    // 10, it overlaps by one row.
    const pf::Rect a = ink(*upper), b = ink(*lower);
    if (a.Empty() || b.Empty()) return;
    // Grown by a pixel, so glyphs that meet edge to edge count as touching.
    if (!pf::Rect{a.x - 1, a.y - 1, a.w + 2, a.h + 2}.Intersect(b).Empty()) SetFontSize(line, smaller);
}

void CTextSprite::SetBold(int line, bool bold) {
    ChangeFormat(line, [bold](pf::TextFormat& f) { f.bold = bold; });
}

void CTextSprite::ChangeFormat(int line, const std::function<void(pf::TextFormat&)>& change) {
    pf::TextField* field = GetTextField(line);
    if (!field) return;
    // The stored format changes first and is then copied to the field, so GetFormat and the field
    // agree.
    change(m_aFormat[line]);
    field->defaultFormat = m_aFormat[line];
    SetEmbed(line);
    UpdateLine(line);
}

// Emptied first, so the two format changes redraw nothing and the text is added once, in its final
// format.
void CTextSprite::SetTextDeco(int line, const std::u16string& text) {
    ClearLine(line);
    CDeco deco;
    deco.Create(text);
    _SetFontColor(line, deco.GetColor());
    SetBold(line, deco.IsBold());
    AddTextLast(line, deco.GetText());
}

const pf::TextFormat* CTextSprite::GetFormat(int line) const {
    if (line < 0 || line >= static_cast<int>(m_aFormat.size())) return nullptr;
    return &m_aFormat[line];
}

pf::TextField* CTextSprite::GetTextField(int line) const {
    if (!m_bCreateText || line < 0 || line >= static_cast<int>(m_aText.size())) return nullptr;
    return m_aText[line].get();
}

LineText CTextSprite::GetText(int line) const {
    if (pf::TextField* field = GetTextField(line)) return field->Text();
    return std::nullopt;
}

LineText CTextSprite::GetTextBuf(int line) const {
    auto it = m_aTextBuf.find(line);
    return it == m_aTextBuf.end() ? std::nullopt : it->second;
}

void CTextSprite::ShowText(int line, bool show) {
    if (!IsLine(line)) return;
    // Stored even when the line has no field at the moment.
    m_abShow[line] = show;
    if (pf::TextField* field = GetTextField(line)) field->visible = show;
}

void CTextSprite::_ShowText(bool show) {
    // The flags are only read here, so a line hidden by ShowText stays hidden when the whole
    // window is shown again.
    for (int i = 0; i < m_nTextLine; i++)
        if (pf::TextField* field = GetTextField(i)) field->visible = show && m_abShow[i];
}

void CTextSprite::ReleaseText() {
    // Comes before the early return, so a scroll buffer goes even when no fields exist.
    ReleaseTextScroll();
    if (!m_bCreateText) return;
    for (auto& field : m_aText) field.reset();
    m_aText.clear();
    m_bCreateText = false;
    DefLib::SetFocusStage();
}

void CTextSprite::SetTextScroll(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    m_bTextScroll = true;
    m_reScroll = pf::Rect{0, 0, w, h};
    m_bmpScroll = pf::Bitmap(w, h, 0);
    // The node points at the member bitmap, which must therefore outlive its use by the node.
    m_dspScroll.bitmap = &m_bmpScroll;
    m_dspScroll.x = x;
    m_dspScroll.y = y + DefLib::GetTopPadding();
    AddChild(&m_dspScroll);
}

void CTextSprite::SetTextScrollPos(double sx, double sy) {
    if (!m_bTextScroll) return;
    m_bmpScroll.Fill(0);
    // The buffer's own picture lies far outside after the shift; hidden, it cannot draw into itself.
    m_dspScroll.visible = false;
    // With sx 0 and sy -10, a line placed at (10005, 10040) lands at (5, 30); the top padding
    // SetTextPos added is taken off again.
    const pf::Matrix shift{1, 1, sx - SCROLLBUF_XPOS, sy - SCROLLBUF_YPOS - DefLib::GetTopPadding()};
    pf::RenderTree(*this, m_bmpScroll, shift, {}, &m_reScroll);
    m_dspScroll.visible = true;
}

void CTextSprite::ReleaseTextScroll() {
    if (!m_bTextScroll) return;
    m_bTextScroll = false;
    // The node leaves the tree and lets go of the bitmap before the pixels are replaced by an
    // empty one.
    RemoveChild(&m_dspScroll);
    m_dspScroll.bitmap = nullptr;
    m_bmpScroll = pf::Bitmap();
}
