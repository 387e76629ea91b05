#pragma once
// The display container under every window: the window flag word and numbered
// one-line text fields in the embedded font, one format per line, drawn again
// only when a line's text changes, with an optional scroll buffer that shows
// the lines shifted and clipped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CFlag.h"
#include "platform/Bitmap.h"
#include "platform/Display.h"

// A line's text: null (no text at all) differs from "".
using LineText = std::optional<std::u16string>;

class CTextSprite : public pf::Container, public CFlag {
public:
    // Font sizes, pixels.
    static constexpr int FONT_SIZE = 32;
    static constexpr int FONT_CONTENT_SIZE = 28;
    static constexpr int FONT_ITEMPRM_SIZE = 24;
    static constexpr int TITLE_FONT_SIZE = 40;
    static constexpr int MENU_FONT_SIZE = 16;
    static constexpr int SMALL_FONT_SIZE = 20;
    static constexpr int SELECT_FONT_SIZE_1 = 52;
    static constexpr int SELECT_FONT_SIZE_2 = 40;
    static constexpr int SMALL_FONT_SIZE_WEB = 16;
    static constexpr int INPUT_FONT_SIZE = 60;
    static constexpr int SELECT_FONT_SIZE = 56;
    static constexpr int SELECT_FONT_SIZE_WEB = 32;
    static constexpr int SELECT_FONT_HELP = 22;
    static constexpr int TEXT_HEIGHT = 36;
    // The grid pitch is the text size plus TEXT_PADDING; TEXT_INTERVAL is the gap between grid rows.
    static constexpr int TEXT_PADDING = 4;
    static constexpr int PADDING_SIZE = 4;
    static constexpr int TEXT_INTERVAL = 0;
    // Off-screen origin of lines shown through the scroll buffer.
    static constexpr int SCROLLBUF_XPOS = 10000;
    static constexpr int SCROLLBUF_YPOS = 10000;

    // Colours, 0xRRGGBB.
    static constexpr uint32_t TEXTCOLOR_FOCUS = 0xFFFFFF;
    static constexpr uint32_t TEXTCOLOR_NODECIDE = 0x777777;
    static constexpr uint32_t TEXTCOLOR_NOUSE = 0x333333;
    static constexpr uint32_t NORMAL_FRAME_COLOR = 0xD0D0E8;
    static constexpr uint32_t NORMAL_BACK_COLOR = 0x004080;
    static constexpr uint32_t NOUSE_FRAME_COLOR = 0x686874;
    static constexpr uint32_t NOUSE_BACK_COLOR = 0x002040;

    static constexpr int ALIGN_LEFT = 0;
    static constexpr int ALIGN_CENTER = 1;
    // Every line, for the window base's colour setter.
    static constexpr int ALL_LINE = -1;

    CTextSprite() = default;
    ~CTextSprite() override;

    // Replaces the formats with `count` of the embedded font, white, not bold, at `size`.
    void CreateFormat(int size, int count, int align);

    // Sets the line's text when it differs from the last one given, or when forced. A line
    // without a field (released, or past the count) only records the text.
    void SetText(int line, const LineText& text, bool force = false);
    void ClearText();
    void ClearLine(int line);
    void AddTextLast(int line, const LineText& text);
    // Draws the field's text again in the line's format.
    void UpdateLine(int line);
    // (x, y) in window coordinates; the field stands lower by the top advert band.
    void SetTextPos(int line, double x, double y);
    // Opacities are percentages, clamped to 0..100.
    void SetTextAlpha(int line, int opacity);
    void SetAllTextAlpha(int opacity);
    void SetBodyAlpha(int opacity);
    // -1 keeps that dimension.
    void ResizeText(int line, double width, double height);
    // The colour the field shows (0xAARRGGBB, the low 24 bits count); the window base applies dimming.
    void _SetFontColor(int line, uint32_t color);
    void SetFontSize(int line, int size);
    // One size smaller, for a line whose text is wider than `room` at its size.
    void StepDownToFit(int line, int smaller, double room);
    // One size smaller, for a line whose glyphs touch or cover those of `below`, the line under it.
    void StepDownClearOf(int line, int below, int smaller);
    void SetBold(int line, bool bold);
    // A decorated line: codes give the colour and bold flag; the last text stays as it was.
    void SetTextDeco(int line, const std::u16string& text);

    const pf::TextFormat* GetFormat(int line) const;
    pf::TextField* GetTextField(int line) const;
    // The field's text; null without a field.
    LineText GetText(int line) const;
    // The last text given to SetText; null when it was null or none was given.
    LineText GetTextBuf(int line) const;
    // Our fields always draw the embedded font; kept as the step the format changes take.
    void SetEmbed(int) {}
    // Sets the line's shown flag and its visibility at once.
    void ShowText(int line, bool show);
    // Hides every line, or shows every line whose shown flag is set.
    void _ShowText(bool show);
    // Removes every field; the count, formats, last texts, shown flags and colours stay.
    void ReleaseText();
    int GetLineCount() const { return m_nTextLine; }
    bool IsCreateText() const { return m_bCreateText; }

    // The scroll buffer: a w x h picture at (x, y) that SetTextScrollPos paints with the
    // lines made for it, shifted by (sx, sy) and clipped to its size.
    void SetTextScroll(int x, int y, int w, int h);
    void SetTextScrollPos(double sx, double sy);
    void ReleaseTextScroll();
    bool IsTextScroll() const { return m_bTextScroll; }
    const pf::Bitmap& GetScrollBitmap() const { return m_bmpScroll; }

    int m_nAlign = ALIGN_LEFT;

protected:
    // Makes `count` hidden fields of the given size with the current formats, each with
    // last text "" and shown flag true; every store is made anew.
    void CreateLines(int count, double width, double height);
    bool IsLine(int line) const { return line >= 0 && line < m_nTextLine; }

    int m_nTextLine = 0;
    std::vector<std::unique_ptr<pf::TextField>> m_aText;
    std::vector<pf::TextFormat> m_aFormat;
    std::vector<bool> m_abShow;
    // Keyed by line, so a text for a line that has no field is kept without growing anything.
    std::map<int, LineText> m_aTextBuf;
    std::vector<uint32_t> m_aColor;
    bool m_bCreateText = false;

private:
    // Changes the line's format in place and draws the whole line again in it; nothing without a field.
    void ChangeFormat(int line, const std::function<void(pf::TextFormat&)>& change);

    bool m_bTextScroll = false;
    pf::Rect m_reScroll;
    pf::Bitmap m_bmpScroll;
    pf::BitmapNode m_dspScroll;
};
