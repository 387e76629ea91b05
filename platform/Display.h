#pragma once
// The display tree: a stage of ordered nodes that the renderer walks.
//
// Nodes are owned by whoever creates them (usually a game object holding them
// as members or unique_ptr); containers only point at their children. A node
// that is destroyed leaves its parent, and a container that is destroyed
// releases its children, so no dangling pointer survives either order.
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace pf {

class Container;
class Font;
class Renderer;

class DisplayObject {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double alpha = 1;  // 0..1
    bool visible = true;
    ColorTransform colorTransform;
    Blend blend = Blend::Normal;
    std::string name;

    Container* Parent() const { return parent_; }
    // Unscaled size of the content, in the node's own units.
    virtual double ContentWidth() const { return 0; }
    virtual double ContentHeight() const { return 0; }
    // Displayed size including this node's scale.
    double Width() const;
    double Height() const;
    // Stage-space position of the node's origin (walks the parents' translations and scales).
    void LocalToGlobal(double lx, double ly, double& gx, double& gy) const;
    // True when the stage point lies inside the node's displayed bounds (children included).
    virtual bool HitTestPoint(double gx, double gy) const;

protected:
    DisplayObject() = default;
    // True when the stage point lies in the box (l, t)-(r, b) of this node's own units.
    bool BoxHit(double l, double t, double r, double b, double gx, double gy) const;

private:
    friend class Container;
    Container* parent_ = nullptr;
};

class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    // Append on top; adding a child that is already here raises it to the top.
    void AddChild(DisplayObject* child);
    void AddChildAt(DisplayObject* child, size_t index);
    void RemoveChild(DisplayObject* child);
    void RemoveAllChildren();
    bool Contains(const DisplayObject* child) const;
    const std::vector<DisplayObject*>& Children() const { return children_; }
    size_t NumChildren() const { return children_.size(); }

    double ContentWidth() const override;
    double ContentHeight() const override;
    bool HitTestPoint(double gx, double gy) const override;

    // Bounds of the content in own units (children's boxes under their transforms).
    virtual void ContentBounds(double& left, double& top, double& right, double& bottom) const;

private:
    std::vector<DisplayObject*> children_;
};

enum class ScaleMode { ShowAll, NoScale };

// The root of the tree, in stage units.
class Stage : public Container {
public:
    int stageWidth = 584, stageHeight = 700;
    ScaleMode scaleMode = ScaleMode::ShowAll;
};

// Shows a bitmap live: changes to its pixels show at the next frame.
class BitmapNode : public DisplayObject {
public:
    explicit BitmapNode(const Bitmap* bitmap = nullptr) : bitmap(bitmap) {}
    const Bitmap* bitmap;
    bool smoothing = false;
    double ContentWidth() const override { return bitmap ? bitmap->Width() : 0; }
    double ContentHeight() const override { return bitmap ? bitmap->Height() : 0; }
};

// Vector rectangles: an optional fill and an optional stroke centred on the edge.
class Shape : public DisplayObject {
public:
    struct RectCmd {
        double x, y, w, h;
        bool fill;
        uint32_t fillRgb;
        double fillAlpha;
        double strokeWidth;  // 0: no stroke
        uint32_t strokeRgb;
        double strokeAlpha;
    };
    void Clear() { rects.clear(); }
    void AddRect(const RectCmd& r) { rects.push_back(r); }
    std::vector<RectCmd> rects;
    double ContentWidth() const override;
    double ContentHeight() const override;
};

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "UZURA";
    int size = 16;
    uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool operator==(const TextFormat&) const = default;
};

// A single-line, non-editable text field. Text is UTF-16, as the game counts units.
//
// Placement: the line starts kGutter pixels from the left edge (left alignment),
// ends kGutter pixels from the right edge (right), or is centred on the field's
// width (centre), by its advance width, snapped down to a whole pixel; a line
// wider than the field starts at the gutter and is cut at the field's edge. The
// top of the line box is kGutter pixels below the top edge, and the baseline sits
// at kGutter + the font's ascent. The font is found by name with FindFont.
class TextField : public DisplayObject {
public:
    double width = 100, height = 100;
    // The format new text takes: setting the text, or appending to an empty field,
    // gives the whole line this format.
    TextFormat defaultFormat;

    void SetText(const std::u16string& text) {
        text_ = text;
        format_ = defaultFormat;
    }
    void AppendText(const std::u16string& text) {
        if (text_.empty()) format_ = defaultFormat;
        text_ += text;
    }
    const std::u16string& Text() const { return text_; }
    // Apply a format to the whole text (one format per line is all the game uses).
    void SetFormat(const TextFormat& f) { format_ = f; }
    const TextFormat& Format() const { return format_; }
    // Width (sum of advances) and height (line height) of the text in pixels, without the gutter.
    double TextWidth() const;
    double TextHeight() const;
    // Keyboard focus goes back to the stage; fields never take input here.
    void ReleaseFocus() {}

    double ContentWidth() const override { return width; }
    double ContentHeight() const override { return height; }

    // The line as pixels in the field's own units, its top-left at (x, y) in the
    // field; empty without a font or text. Kept until the text, format or size changes.
    const Bitmap& Rendered(int& x, int& y) const;
    // The same line not cut at the field's edges, to measure what overruns it: the box its
    // glyphs cover, and their pixels with the top-left at (x, y). Empty without a font or text.
    Rect InkBounds() const;
    Bitmap RenderedWhole(int& x, int& y) const;

    static constexpr int kGutter = 2;  // pixels between the field's edge and its text

private:
    struct Placement {
        double left, top;  // the line's start: the pen's left end and the top of its line box
        Rect ink;          // the box its glyphs cover, not cut at the field's edges
    };
    Placement Place(const Font& f) const;
    Bitmap Draw(const Font& f, const Placement& at, const Rect& area) const;

    std::u16string text_;
    TextFormat format_;
    struct Raster {
        bool valid = false;
        std::u16string text;
        TextFormat format;
        const void* font = nullptr;
        double width = 0, height = 0;
        Bitmap image;
        int x = 0, y = 0;
    };
    mutable Raster raster_;
};

struct ClipSymbol;
struct ClipFrame;

// An instance of a clip symbol: numbered frames from 1, top-left origin.
// Its children draw above the current frame and follow its transform.
class Clip : public Container {
public:
    explicit Clip(const ClipSymbol* symbol);
    // Makes an instance of a named symbol ("chsym003_mc"); null when no such symbol.
    static std::unique_ptr<Clip> Create(const std::string& symbolName);
    // Decodes a named symbol's frames now, so that the first instance made of it is ready
    // at once; false when no such symbol.
    static bool Prepare(const std::string& symbolName);

    void GotoAndStop(int frame);  // clamped to 1..TotalFrames()
    int CurrentFrame() const { return frame_; }
    int TotalFrames() const;
    const ClipSymbol* Symbol() const { return symbol_; }

    // The current frame (null when the symbol has none), drawn at its offset below the children.
    const ClipFrame* Frame() const;

    void ContentBounds(double& left, double& top, double& right, double& bottom) const override;
    bool HitTestPoint(double gx, double gy) const override;

private:
    const ClipSymbol* symbol_;
    int frame_ = 1;
};

}  // namespace pf
