#pragma once
// A contact sheet: every image (its patterns in a grid) and every clip frame,
// each labelled, on one picture, so a person can look the pack over.
#include <string>
#include <vector>

#include "Canvas.h"
#include "TextRaster.h"

namespace gen {

class ContactSheet {
public:
    // zoom enlarges every picture by a whole factor.
    ContactSheet(const TextRaster& font, int width, int zoom = 1) : font_(font), width_(width), zoom_(zoom) {}
    void AddImage(int id, const Canvas& strip, int patternHeight);
    void AddClip(const std::string& name, const std::vector<Canvas>& frames);
    // Everything on one page (pageHeight 0), or on pages no taller than pageHeight.
    std::vector<Canvas> Render(int pageHeight = 0) const;

private:
    struct Block {
        std::string label;
        std::vector<Canvas> pictures;
        int scaleUp = 1, scaleDown = 1;
        int columns = 1;
        int Width() const;
        int Height() const;
        int CellW() const;
        int CellH() const;
    };
    void Add(Block b);
    const TextRaster& font_;
    int width_;
    int zoom_;
    std::vector<Block> blocks_;
};

}  // namespace gen
