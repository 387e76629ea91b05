#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>

namespace gen {

namespace {

constexpr int kLabel = 16, kGap = 6, kMaxBlockWidth = 900;

}  // namespace

int ContactSheet::Block::CellW() const {
    int w = 0;
    for (const Canvas& p : pictures) w = std::max(w, p.Width());
    return std::max(1, w * scaleUp / scaleDown) + 2;
}

int ContactSheet::Block::CellH() const {
    int h = 0;
    for (const Canvas& p : pictures) h = std::max(h, p.Height());
    return std::max(1, h * scaleUp / scaleDown) + 2;
}

int ContactSheet::Block::Width() const { return std::max(columns * CellW(), int(label.size()) * 7 + 4); }

int ContactSheet::Block::Height() const {
    int rows = (int(pictures.size()) + columns - 1) / columns;
    return kLabel + rows * CellH();
}

void ContactSheet::Add(Block b) {
    b.columns = std::clamp(kMaxBlockWidth / b.CellW(), 1, std::max(1, int(b.pictures.size())));
    blocks_.push_back(std::move(b));
}

void ContactSheet::AddImage(int id, const Canvas& strip, int patternHeight) {
    Block b;
    int patterns = patternHeight > 0 ? strip.Height() / patternHeight : 1;
    char label[64];
    std::snprintf(label, sizeof label, "char%03d %dx%d x%d", id, strip.Width(), patternHeight, patterns);
    b.label = label;
    for (int p = 0; p < patterns; ++p) b.pictures.push_back(strip.Crop(0, p * patternHeight, strip.Width(), patternHeight));
    b.scaleUp = (strip.Width() <= 48 && patternHeight <= 48 ? 2 : 1) * zoom_;
    Add(std::move(b));
}

void ContactSheet::AddClip(const std::string& name, const std::vector<Canvas>& frames) {
    Block b;
    b.label = name;
    b.pictures = frames;
    int w = 0, h = 0;
    for (const Canvas& f : frames) w = std::max(w, f.Width()), h = std::max(h, f.Height());
    b.scaleDown = std::max({1, (w + 899) / 900, (h + 559) / 560});
    b.scaleUp = (w <= 48 && h <= 48 ? 2 : 1) * zoom_;
    Add(std::move(b));
}

std::vector<Canvas> ContactSheet::Render(int pageHeight) const {
    // Shelf layout: blocks left to right, a new shelf when the row is full.
    struct Placed {
        const Block* block;
        int x, y;
    };
    std::vector<std::vector<Placed>> pages(1);
    std::vector<int> heights(1, 0);
    int x = kGap, y = kGap, shelf = 0;
    for (const Block& b : blocks_) {
        if (x + b.Width() > width_ - kGap) x = kGap, y += shelf + kGap, shelf = 0;
        if (pageHeight > 0 && y + b.Height() > pageHeight - kGap && y > kGap) {
            pages.emplace_back();
            heights.push_back(0);
            x = kGap, y = kGap, shelf = 0;
        }
        pages.back().push_back({&b, x, y});
        heights.back() = std::max(heights.back(), y + b.Height() + kGap);
        x += b.Width() + kGap;
        shelf = std::max(shelf, b.Height());
    }
    std::vector<Canvas> out;
    TextStyle label;
    label.size = 13;
    label.color = Rgb(230, 230, 240);
    for (size_t p = 0; p < pages.size(); ++p) {
        Canvas sheet(width_, heights[p], Rgb(70, 70, 80));
        for (const Placed& pl : pages[p]) {
            const Block& b = *pl.block;
            font_.Draw(sheet, b.label, pl.x, pl.y, label);
            int cw = b.CellW(), ch = b.CellH();
            for (size_t i = 0; i < b.pictures.size(); ++i) {
                const Canvas& pic = b.pictures[i];
                int ox = pl.x + int(i % b.columns) * cw + 1, oy = pl.y + kLabel + int(i / b.columns) * ch + 1;
                int w = pic.Width() * b.scaleUp / b.scaleDown, h = pic.Height() * b.scaleUp / b.scaleDown;
                for (int yy = 0; yy < h; ++yy)
                    for (int xx = 0; xx < w; ++xx) {
                        // A two-tone backdrop shows which pixels are transparent.
                        sheet.Set(ox + xx, oy + yy, ((xx / 4 + yy / 4) & 1) ? Rgb(36, 36, 44) : Rgb(52, 52, 62));
                        sheet.Blend(ox + xx, oy + yy, pic.Get(xx * b.scaleDown / b.scaleUp, yy * b.scaleDown / b.scaleUp));
                    }
            }
        }
        out.push_back(std::move(sheet));
    }
    return out;
}

}  // namespace gen
