/*
 * Paints a display tree into a bitmap, parents before children and children in list order, so
 * later nodes lie on top. DrawContent paints what a node holds and calls DrawChild for its
 * children, which folds each child's place, colour and blend into the inherited ones and calls
 * DrawContent again. RenderFrame first fills the background, leaving out the part that OpaqueCover
 * finds will be painted over, and then runs the same walk.
 */
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"

namespace pf {

namespace {

// What stays the same through one walk of the tree; a null clip leaves the target's bounds as the
// only limit.
struct Pass {
    Bitmap& target;
    const Rect* clip;
    bool smoothing;
};

// Whole pixels whose centres lie between a and b (either order), as [lo, hi).
void Span(double a, double b, int& lo, int& hi) {
    // A negative scale turns the edges round. The range is half open, so rectangles sharing an
    // edge neither overlap nor leave a gap: 0.5 to 2.5 gives pixels 0 and 1. The clamp keeps the
    // conversion to int defined.
    if (a > b) std::swap(a, b);
    lo = int(std::clamp(std::ceil(a - 0.5), -1e9, 1e9));
    hi = int(std::clamp(std::ceil(b - 0.5), -1e9, 1e9));
}

void BlendRect(const Pass& p, int x0, int y0, int x1, int y1, uint32_t argb, Blend blend) {
    Rect r = Rect{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, p.target.Width(), p.target.Height()});
    if (p.clip) r = r.Intersect(*p.clip);
    p.target.BlendRect(r, argb, blend);
}

uint32_t ShapeColor(uint32_t rgb, double alpha, const ColorTransform& ct) {
    // Alpha 0.5 gives 127.5, rounded to 128; the colour transform then works on the packed colour,
    // alpha included.
    uint32_t a = uint32_t(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return ct.Apply((a << 24) | (rgb & 0xFFFFFF));
}

// The fill covers the rectangle; the stroke, centred on its edges, is painted over it.
void DrawShape(const Shape& s, const Matrix& m, const ColorTransform& ct, Blend blend, const Pass& p) {
    for (const Shape::RectCmd& r : s.rects) {
        auto span = [&](double x, double y, double w, double h, int& x0, int& y0, int& x1, int& y1) {
            Span(m.sx * x + m.tx, m.sx * (x + w) + m.tx, x0, x1);
            Span(m.sy * y + m.ty, m.sy * (y + h) + m.ty, y0, y1);
        };
        int x0, y0, x1, y1;
        if (r.fill) {
            span(r.x, r.y, r.w, r.h, x0, y0, x1, y1);
            BlendRect(p, x0, y0, x1, y1, ShapeColor(r.fillRgb, r.fillAlpha, ct), blend);
        }
        if (r.strokeWidth <= 0) continue;
        double half = r.strokeWidth / 2;
        uint32_t color = ShapeColor(r.strokeRgb, r.strokeAlpha, ct);
        span(r.x - half, r.y - half, r.w + r.strokeWidth, r.h + r.strokeWidth, x0, y0, x1, y1);
        // A rectangle at x 10, 20 wide, with a stroke of 2 has outer edges 9 and 31 and a hole
        // from 11 to 29 when unscaled.
        int i0, j0, i1, j1;  // the hole inside the stroke
        span(r.x + half, r.y + half, r.w - r.strokeWidth, r.h - r.strokeWidth, i0, j0, i1, j1);
        // The sizes are tested as well as the span, since Span would swap the edges of a negative
        // width and report a hole where the stroke covers everything.
        if (r.w <= r.strokeWidth || r.h <= r.strokeWidth || i0 >= i1 || j0 >= j1) {
            BlendRect(p, x0, y0, x1, y1, color, blend);
            continue;
        }
        // The four bands do not overlap, the corners going to top and bottom, so a translucent
        // stroke is blended once per pixel.
        BlendRect(p, x0, y0, x1, j0, color, blend);  // top
        BlendRect(p, x0, j1, x1, y1, color, blend);  // bottom
        BlendRect(p, x0, j0, i0, j1, color, blend);  // left
        BlendRect(p, i1, j0, x1, j1, color, blend);  // right
    }
}

void DrawImage(const Bitmap& image, double x, double y, const Matrix& m, const ColorTransform& ct, Blend blend,
               const Pass& p, bool smoothing) {
    // The offset is in the node's own space, so m scales it too: 5 at scale 2 moves the image by
    // 10.
    if (!image.IsEmpty()) p.target.Draw(image, Matrix{1, 1, x, y}.Then(m), ct, blend, p.clip, smoothing);
}

void DrawContent(const DisplayObject& n, const Matrix& m, const ColorTransform& ct, Blend blend, const Pass& p);

void DrawChild(const DisplayObject& n, const Matrix& parentM, const ColorTransform& parentCt, Blend parentBlend,
               const Pass& p) {
    if (!n.visible) return;
    ColorTransform alpha;
    alpha.aMul = std::clamp(n.alpha, 0.0, 1.0);
    ColorTransform ct = parentCt.Concat(alpha.Concat(n.colorTransform));
    // Both are tested because a positive offset can show a node whose multiplier is 0. Returning
    // here skips the whole subtree.
    if (ct.aMul <= 0 && ct.aOff <= 0) return;  // nothing of it can show
    Matrix m = Matrix{n.scaleX, n.scaleY, n.x, n.y}.Then(parentM);
    // Normal means inherit, so a child cannot return to Normal beneath a parent with another
    // blend.
    DrawContent(n, m, ct, n.blend != Blend::Normal ? n.blend : parentBlend, p);
}

void DrawContent(const DisplayObject& n, const Matrix& m, const ColorTransform& ct, Blend blend, const Pass& p) {
    if (const auto* b = dynamic_cast<const BitmapNode*>(&n)) {
        if (b->bitmap) DrawImage(*b->bitmap, 0, 0, m, ct, blend, p, p.smoothing || b->smoothing);
    } else if (const auto* s = dynamic_cast<const Shape*>(&n)) {
        DrawShape(*s, m, ct, blend, p);
    } else if (const auto* t = dynamic_cast<const TextField*>(&n)) {
        int x, y;
        const Bitmap& image = t->Rendered(x, y);
        DrawImage(image, x, y, m, ct, blend, p, p.smoothing);
    }
    // Tested apart from the chain above and ahead of the children, so a clip's frame lies beneath
    // any children it has.
    if (const auto* c = dynamic_cast<const Clip*>(&n)) {
        if (const ClipFrame* f = c->Frame()) DrawImage(f->image, f->offsetX, f->offsetY, m, ct, blend, p, p.smoothing);
    }
    if (const auto* c = dynamic_cast<const Container*>(&n)) {
        for (const DisplayObject* child : c->Children()) DrawChild(*child, m, ct, blend, p);
    }
}

// The frame pixels the bottom layer of `root` paints opaquely whatever lies
// below it: an opaque bitmap at a whole-pixel place and a positive whole scale,
// drawn first (the first child of the first child ... of plain containers) and
// as it is (shown whole, no colour transform or other blend on the way).
Rect OpaqueCover(const Container& root, const Matrix& m, const Bitmap& frame) {
    // A clip paints its own frame before its children, so its first child is not the bottom layer.
    if (dynamic_cast<const Clip*>(&root) || root.Children().empty()) return {};
    const DisplayObject& n = *root.Children().front();
    if (!n.visible || n.alpha < 1 || n.blend != Blend::Normal || !n.colorTransform.IsIdentity()) return {};
    Matrix at = Matrix{n.scaleX, n.scaleY, n.x, n.y}.Then(m);
    if (const auto* c = dynamic_cast<const Container*>(&n)) return OpaqueCover(*c, at, frame);
    const auto* b = dynamic_cast<const BitmapNode*>(&n);
    if (!b || !b->bitmap) return {};
    // The scaled size is tested, not the scale itself: a bitmap 400 wide at 1.5 gives 600 and
    // passes.
    double w = at.sx * b->bitmap->Width(), h = at.sy * b->bitmap->Height();
    auto whole = [](double v) { return v == std::floor(v) && std::fabs(v) < 1e6; };
    // Written as a negated test so that a NaN scale is turned down too.
    if (!(at.sx > 0 && at.sy > 0) || !whole(at.tx) || !whole(at.ty) || !whole(w) || !whole(h)) return {};
    if (!b->bitmap->IsOpaque()) return {};
    return Rect{int(at.tx), int(at.ty), int(w), int(h)}.Intersect({0, 0, frame.Width(), frame.Height()});
}

}  // namespace

void RenderFrame(const Container& root, Bitmap& frame, const Matrix& m, uint32_t background) {
    Rect c = OpaqueCover(root, m, frame);
    if (c.Empty()) {
        frame.Fill(background);
    } else {
        // The strips meet without overlap: a cover at x 100, 600 wide and full height in an 800
        // wide frame leaves 100 on each side. The covered pixels keep their old contents until
        // RenderTree paints them, so it must follow.
        int fw = frame.Width(), fh = frame.Height();
        frame.FillRect({0, 0, fw, c.y}, background);                       // above
        frame.FillRect({0, c.y + c.h, fw, fh - c.y - c.h}, background);    // below
        frame.FillRect({0, c.y, c.x, c.h}, background);                    // left
        frame.FillRect({c.x + c.w, c.y, fw - c.x - c.w, c.h}, background); // right
    }
    RenderTree(root, frame, m);
}

void RenderTree(const DisplayObject& root, Bitmap& target, const Matrix& m, const ColorTransform& ct,
                const Rect* clip, bool smoothing) {
    Pass p{target, clip, smoothing};
    // Starting at DrawContent passes by DrawChild, the step that reads a node's own place,
    // visibility, alpha and blend.
    DrawContent(root, m, ct, Blend::Normal, p);
}

}  // namespace pf
