/*
 * Links display nodes into a tree, measures and hit-tests them through their positions and scales,
 * and turns text into cached images. Containers hold plain pointers and do not delete their
 * children; child list and parent_ must agree, so adding, removing and destroying update both.
 * Sizes are gathered from the children up by ContentBounds, while hit tests carry a local box out
 * to global coordinates along the parent_ links. Clip adds the art of its symbol to the bounds of
 * its children.
 */
#include "platform/Display.h"

#include <algorithm>
#include <cmath>

#include "platform/Font.h"
#include "platform/Platform.h"

namespace pf {

DisplayObject::~DisplayObject() {
    if (parent_) parent_->RemoveChild(this);
}

double DisplayObject::Width() const { return ContentWidth() * std::fabs(scaleX); }
double DisplayObject::Height() const { return ContentHeight() * std::fabs(scaleY); }

// Scales and then offsets at each level, from this node out to the root. With x 10 and scale 2
// inside a parent with x 5 and scale 3, local 4 becomes 18, then 59.
void DisplayObject::LocalToGlobal(double lx, double ly, double& gx, double& gy) const {
    gx = lx;
    gy = ly;
    for (const DisplayObject* n = this; n; n = n->parent_) {
        gx = n->x + gx * n->scaleX;
        gy = n->y + gy * n->scaleY;
    }
}

bool DisplayObject::HitTestPoint(double gx, double gy) const {
    return BoxHit(0, 0, ContentWidth(), ContentHeight(), gx, gy);
}

bool DisplayObject::BoxHit(double l, double t, double r, double b, double gx, double gy) const {
    double x0, y0, x1, y1;
    LocalToGlobal(l, t, x0, y0);
    LocalToGlobal(r, b, x1, y1);
    // A negative scale anywhere up the chain can reverse the corners. The right and bottom edges
    // are excluded, so a box of no size is never hit.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return gx >= x0 && gx < x1 && gy >= y0 && gy < y1;
}

Container::~Container() {
    // A child may outlive its container; without this its own destructor would call RemoveChild on
    // a destroyed parent.
    for (DisplayObject* c : children_) c->parent_ = nullptr;
}

void Container::AddChild(DisplayObject* child) { AddChildAt(child, children_.size()); }

void Container::AddChildAt(DisplayObject* child, size_t index) {
    if (!child || child == this) return;
    // Detaching comes before the clamp because a child already in this container shortens the
    // list. Re-adding one of three children with AddChild passes index 3, which becomes 2, the new
    // end.
    if (child->parent_) child->parent_->RemoveChild(child);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<long>(index), child);
    child->parent_ = this;
}

void Container::RemoveChild(DisplayObject* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void Container::RemoveAllChildren() {
    for (DisplayObject* c : children_) c->parent_ = nullptr;
    children_.clear();
}

bool Container::Contains(const DisplayObject* child) const {
    return std::find(children_.begin(), children_.end(), child) != children_.end();
}

void Container::ContentBounds(double& left, double& top, double& right, double& bottom) const {
    Bounds<double> box;
    for (const DisplayObject* c : children_) {
        double cx0 = c->x, cy0 = c->y;
        double cx1 = c->x + c->ContentWidth() * c->scaleX, cy1 = c->y + c->ContentHeight() * c->scaleY;
        // A container's content need not start at its origin, so its real edges are used instead
        // of 0 and its width. With x 10, scaleX -1 and content from -2 to 4, the edges come out as
        // 12 and 6 and are swapped below. Hidden children count too.
        if (const auto* cc = dynamic_cast<const Container*>(c)) {
            double l, t, r, b;
            cc->ContentBounds(l, t, r, b);
            cx0 = c->x + l * c->scaleX;
            cy0 = c->y + t * c->scaleY;
            cx1 = c->x + r * c->scaleX;
            cy1 = c->y + b * c->scaleY;
        }
        if (cx0 > cx1) std::swap(cx0, cx1);
        if (cy0 > cy1) std::swap(cy0, cy1);
        box.Add(cx0, cy0, cx1, cy1);
    }
    left = box.left, top = box.top, right = box.right, bottom = box.bottom;
}

double Container::ContentWidth() const {
    double l, t, r, b;
    ContentBounds(l, t, r, b);
    return r - l;
}

double Container::ContentHeight() const {
    double l, t, r, b;
    ContentBounds(l, t, r, b);
    return b - t;
}

// Gaps between children do not hit, and hidden children are skipped. The container's own visible
// flag is left to the caller.
bool Container::HitTestPoint(double gx, double gy) const {
    for (const DisplayObject* c : children_)
        if (c->visible && c->HitTestPoint(gx, gy)) return true;
    return false;
}

double Shape::ContentWidth() const {
    double r = 0;
    // Measured from the origin, not from the leftmost rectangle, with half the stroke added past
    // the edge: x 10, w 20 and stroke 4 give 32.
    for (const auto& c : rects) r = std::max(r, c.x + c.w + c.strokeWidth / 2);
    return r;
}

double Shape::ContentHeight() const {
    double b = 0;
    for (const auto& c : rects) b = std::max(b, c.y + c.h + c.strokeWidth / 2);
    return b;
}

double TextField::TextWidth() const {
    const Font* f = FindFont(format_.font);
    return f ? f->TextWidth(text_, format_.size) : 0;
}

double TextField::TextHeight() const {
    const Font* f = FindFont(format_.font);
    return f && !text_.empty() ? f->LineHeight(format_.size) : 0;
}

// The placement rules above, in one place: where the line starts and the box its glyphs cover.
TextField::Placement TextField::Place(const Font& f) const {
    double tw = f.TextWidth(text_, format_.size);
    double left = kGutter;
    // Rounded down so the line starts on a whole pixel: width 100 and text 41 give 29.
    if (format_.align == TextAlign::Center) left = std::floor((width - tw) / 2);
    if (format_.align == TextAlign::Right) left = std::floor(width - kGutter - tw);
    left = std::max<double>(left, kGutter);  // too long: keep its start in view
    return {left, kGutter, f.InkBounds(text_, left, kGutter, format_.size, format_.bold)};
}

// The placed line's pixels over `area` of the field.
Bitmap TextField::Draw(const Font& f, const Placement& at, const Rect& area) const {
    Bitmap image(area.w, area.h);
    // The shift by the area's corner puts that corner at pixel (0, 0) of the image. Setting the
    // top byte makes the text colour opaque.
    f.DrawText(image, text_, at.left, at.top, format_.size, 0xFF000000 | format_.color, format_.bold,
               Matrix{1, 1, double(-area.x), double(-area.y)}, nullptr);
    return image;
}

Rect TextField::InkBounds() const {
    const Font* f = FindFont(format_.font);
    return f && !text_.empty() ? Place(*f).ink : Rect{};
}

const Bitmap& TextField::Rendered(int& x, int& y) const {
    const Font* f = FindFont(format_.font);
    Raster& r = raster_;
    // Whatever Place or Draw depends on has to be compared here, or a stale image would be
    // returned. An empty result is cached as well. The returned reference is to this cache, so a
    // later redraw replaces its contents.
    if (!r.valid || r.text != text_ || !(r.format == format_) || r.font != f || r.width != width ||
        r.height != height) {
        r = Raster{true, text_, format_, f, width, height, Bitmap(), 0, 0};
        if (f && !text_.empty()) {
            const Placement at = Place(*f);
            // Rounds up so a partly covered last pixel is kept (99.2 gives 100), and limits the
            // value before the conversion to int, which is undefined for a double out of range.
            auto extent = [](double v) { return int(std::clamp(std::ceil(v), 0.0, 1e6)); };
            const Rect ink = at.ink.Intersect({0, 0, extent(width), extent(height)});
            if (!ink.Empty()) {
                r.image = Draw(*f, at, ink);
                r.x = ink.x;
                r.y = ink.y;
            }
        }
    }
    x = r.x;
    y = r.y;
    return r.image;
}

// Unlike Rendered, keeps ink that overhangs the field's box, and draws afresh on each call.
Bitmap TextField::RenderedWhole(int& x, int& y) const {
    x = y = 0;
    const Font* f = FindFont(format_.font);
    if (!f || text_.empty()) return {};
    const Placement at = Place(*f);
    if (at.ink.Empty()) return {};
    x = at.ink.x;
    y = at.ink.y;
    return Draw(*f, at, at.ink);
}

Clip::Clip(const ClipSymbol* symbol) : symbol_(symbol) {}

namespace {

// A symbol of the platform's pack (or of the embedded one), decoded on first use.
const ClipSymbol* FindSymbol(const std::string& name) {
    const Assets* assets = Get().assets ? Get().assets : &Assets::Embedded();
    return assets->Clip(name);
}

}  // namespace

std::unique_ptr<Clip> Clip::Create(const std::string& symbolName) {
    const ClipSymbol* s = FindSymbol(symbolName);
    return s ? std::make_unique<Clip>(s) : nullptr;
}

bool Clip::Prepare(const std::string& symbolName) { return FindSymbol(symbolName) != nullptr; }

int Clip::TotalFrames() const { return symbol_ ? int(symbol_->frames.size()) : 0; }

// Frames count from 1: with 5 frames, 0 becomes 1 and 9 becomes 5. The inner max keeps the clamp's
// upper bound from falling below its lower one when there are no frames.
void Clip::GotoAndStop(int frame) { frame_ = std::clamp(frame, 1, std::max(1, TotalFrames())); }

const ClipFrame* Clip::Frame() const {
    // Also covers a null symbol, whose frame total is 0, before symbol_ is dereferenced.
    if (frame_ > TotalFrames()) return nullptr;
    return &symbol_->frames[size_t(frame_ - 1)];
}

void Clip::ContentBounds(double& left, double& top, double& right, double& bottom) const {
    Container::ContentBounds(left, top, right, bottom);
    Bounds<double> box;
    // Without children the edges are all 0, and adding them would stretch the box to the origin:
    // art from 20 to 50 would measure 0 to 50.
    if (NumChildren() > 0) box.Add(left, top, right, bottom);
    // The symbol's nominal box, or the current frame's image when it has none.
    if (symbol_ && symbol_->width > 0 && symbol_->height > 0) {
        box.Add(0, 0, symbol_->width, symbol_->height);
    } else if (const ClipFrame* f = Frame(); f && !f->image.IsEmpty()) {
        box.Add(f->offsetX, f->offsetY, f->offsetX + f->image.Width(), f->offsetY + f->image.Height());
    } else {
        return;
    }
    left = box.left, top = box.top, right = box.right, bottom = box.bottom;
}

bool Clip::HitTestPoint(double gx, double gy) const {
    double l, t, r, b;
    ContentBounds(l, t, r, b);
    // The whole box hits, including gaps between children, unlike in a plain container.
    return BoxHit(l, t, r, b, gx, gy);
}

}  // namespace pf
