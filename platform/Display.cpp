#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace pf {

DisplayObject::~DisplayObject() {
    if (parent_) parent_->RemoveChild(this);
}

double DisplayObject::Width() const { return ContentWidth() * std::fabs(scaleX); }
double DisplayObject::Height() const { return ContentHeight() * std::fabs(scaleY); }

void DisplayObject::LocalToGlobal(double lx, double ly, double& gx, double& gy) const {
    gx = lx;
    gy = ly;
    for (const DisplayObject* n = this; n; n = n->parent_) {
        gx = n->x + gx * n->scaleX;
        gy = n->y + gy * n->scaleY;
    }
}

bool DisplayObject::HitTestPoint(double gx, double gy) const {
    double x0, y0, x1, y1;
    LocalToGlobal(0, 0, x0, y0);
    LocalToGlobal(ContentWidth(), ContentHeight(), x1, y1);
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return gx >= x0 && gx < x1 && gy >= y0 && gy < y1;
}

Container::~Container() {
    for (DisplayObject* c : children_) c->parent_ = nullptr;
}

void Container::AddChild(DisplayObject* child) { AddChildAt(child, children_.size()); }

void Container::AddChildAt(DisplayObject* child, size_t index) {
    if (!child || child == this) return;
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
    left = top = right = bottom = 0;
    bool any = false;
    for (const DisplayObject* c : children_) {
        double cx0 = c->x, cy0 = c->y;
        double cx1 = c->x + c->ContentWidth() * c->scaleX, cy1 = c->y + c->ContentHeight() * c->scaleY;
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
        if (!any) {
            left = cx0, top = cy0, right = cx1, bottom = cy1;
            any = true;
        } else {
            left = std::min(left, cx0), top = std::min(top, cy0);
            right = std::max(right, cx1), bottom = std::max(bottom, cy1);
        }
    }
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

bool Container::HitTestPoint(double gx, double gy) const {
    for (const DisplayObject* c : children_)
        if (c->visible && c->HitTestPoint(gx, gy)) return true;
    return false;
}

double Shape::ContentWidth() const {
    double r = 0;
    for (const auto& c : rects) r = std::max(r, c.x + c.w + c.strokeWidth / 2);
    return r;
}

double Shape::ContentHeight() const {
    double b = 0;
    for (const auto& c : rects) b = std::max(b, c.y + c.h + c.strokeWidth / 2);
    return b;
}

}  // namespace pf
