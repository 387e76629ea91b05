#include <gtest/gtest.h>

#include <memory>

#include "platform/Assets.h"
#include "platform/Display.h"
#include "tests/platform/TestFont.h"

using namespace pf;

namespace {

struct Node : DisplayObject {
    double w = 0, h = 0;
    Node(double w = 10, double h = 10) : w(w), h(h) {}
    double ContentWidth() const override { return w; }
    double ContentHeight() const override { return h; }
};

std::vector<const DisplayObject*> Order(const Container& c) {
    return {c.Children().begin(), c.Children().end()};
}

// A symbol of `frames` frames, each a w x h image of its own colour.
ClipSymbol MakeSymbol(int frames, int w = 4, int h = 3) {
    ClipSymbol s;
    s.name = "chsym999_mc";
    s.width = w;
    s.height = h;
    for (int i = 0; i < frames; ++i) s.frames.push_back({Bitmap(w, h, 0xFF000000u | uint32_t(i + 1)), 0, 0});
    return s;
}

}  // namespace

TEST(Container, ChildOrderAndRaiseToTop) {
    Container root;
    Node a, b, c;
    root.AddChild(&a);
    root.AddChild(&b);
    root.AddChild(&c);
    EXPECT_EQ(Order(root), (std::vector<const DisplayObject*>{&a, &b, &c}));
    root.AddChild(&a);  // already here: raised to the top
    EXPECT_EQ(Order(root), (std::vector<const DisplayObject*>{&b, &c, &a}));
    root.AddChildAt(&a, 0);
    EXPECT_EQ(Order(root), (std::vector<const DisplayObject*>{&a, &b, &c}));
    root.AddChildAt(&b, 99);  // past the end: on top
    EXPECT_EQ(Order(root), (std::vector<const DisplayObject*>{&a, &c, &b}));
    root.RemoveChild(&c);
    EXPECT_EQ(Order(root), (std::vector<const DisplayObject*>{&a, &b}));
    EXPECT_EQ(c.Parent(), nullptr);
    root.RemoveChild(&c);  // not a child: nothing
    root.AddChild(&root);  // itself: refused
    root.AddChild(nullptr);
    EXPECT_EQ(root.NumChildren(), 2u);
}

TEST(Container, ReparentingMovesTheChild) {
    Container one, two;
    Node a;
    one.AddChild(&a);
    two.AddChild(&a);
    EXPECT_FALSE(one.Contains(&a));
    EXPECT_TRUE(two.Contains(&a));
    EXPECT_EQ(a.Parent(), &two);
}

TEST(Container, LifetimesInEitherOrder) {
    Container root;
    {
        Node gone;
        root.AddChild(&gone);
    }
    EXPECT_EQ(root.NumChildren(), 0u);  // a destroyed node leaves its parent
    Node kept;
    {
        Container box;
        box.AddChild(&kept);
    }
    EXPECT_EQ(kept.Parent(), nullptr);  // a destroyed container releases its children
    root.AddChild(&kept);
    EXPECT_EQ(kept.Parent(), &root);
}

TEST(Container, SizeAndPositionsFollowScale) {
    Container root;
    Container box;
    Node n(10, 4);
    root.AddChild(&box);
    box.AddChild(&n);
    box.x = 100;
    box.y = 50;
    box.scaleX = 2;
    box.scaleY = -1;
    n.x = 5;
    n.y = 3;
    EXPECT_DOUBLE_EQ(box.Width(), 20);
    EXPECT_DOUBLE_EQ(box.Height(), 4);
    double gx, gy;
    n.LocalToGlobal(1, 1, gx, gy);
    EXPECT_DOUBLE_EQ(gx, 100 + 2 * (5 + 1));
    EXPECT_DOUBLE_EQ(gy, 50 - (3 + 1));
    EXPECT_TRUE(box.HitTestPoint(111, 45));  // the child spans y 43 to 47 upside down
    EXPECT_FALSE(box.HitTestPoint(111, 48));
    n.visible = false;
    EXPECT_FALSE(box.HitTestPoint(111, 45));
}

TEST(Clip, FramesAreNumberedFromOneAndClamped) {
    ClipSymbol s = MakeSymbol(3);
    Clip clip(&s);
    EXPECT_EQ(clip.TotalFrames(), 3);
    EXPECT_EQ(clip.CurrentFrame(), 1);
    struct Case {
        int asked, shown;
    } cases[] = {{2, 2}, {3, 3}, {4, 3}, {0, 1}, {-5, 1}, {1, 1}};
    for (const Case& c : cases) {
        clip.GotoAndStop(c.asked);
        EXPECT_EQ(clip.CurrentFrame(), c.shown) << c.asked;
        EXPECT_EQ(clip.Frame(), &s.frames[size_t(c.shown - 1)]);
    }
    ClipSymbol empty;
    Clip none(&empty);
    none.GotoAndStop(2);
    EXPECT_EQ(none.CurrentFrame(), 1);
    EXPECT_EQ(none.Frame(), nullptr);
    Clip nothing(nullptr);
    EXPECT_EQ(nothing.TotalFrames(), 0);
    EXPECT_EQ(nothing.Frame(), nullptr);
}

TEST(Clip, UnknownSymbolMakesNothing) { EXPECT_EQ(Clip::Create("chsym_missing_mc"), nullptr); }

TEST(Clip, BoundsCoverTheBoxAndTheChildren) {
    ClipSymbol s = MakeSymbol(1, 84, 40);
    Clip clip(&s);
    clip.x = 10;
    clip.y = 20;
    EXPECT_DOUBLE_EQ(clip.Width(), 84);
    EXPECT_DOUBLE_EQ(clip.Height(), 40);
    EXPECT_TRUE(clip.HitTestPoint(10, 20));  // top-left origin
    EXPECT_TRUE(clip.HitTestPoint(93.5, 59.5));
    EXPECT_FALSE(clip.HitTestPoint(94, 40));
    Node child(30, 10);
    child.x = 70;
    clip.AddChild(&child);
    EXPECT_DOUBLE_EQ(clip.Width(), 100);
    EXPECT_TRUE(clip.HitTestPoint(105, 25));
    clip.scaleX = -1;  // mirrored: the box lies left of the origin
    EXPECT_TRUE(clip.HitTestPoint(0, 25));
    EXPECT_FALSE(clip.HitTestPoint(12, 25));
}

TEST(TextField, NewTextTakesTheDefaultFormat) {
    TextField t;
    TextFormat big;
    big.size = 40;
    big.color = 0xFF0000;
    t.defaultFormat = big;
    t.SetText(u"abc");
    EXPECT_EQ(t.Format(), big);
    TextFormat other;
    t.SetFormat(other);
    t.AppendText(u"def");  // appended to a line: the line keeps its one format
    EXPECT_EQ(t.Text(), u"abcdef");
    EXPECT_EQ(t.Format(), other);
    t.SetText(u"");
    t.AppendText(u"x");
    EXPECT_EQ(t.Format(), big);
}

TEST(TextField, MeasuresTextInItsFont) {
    REQUIRE_TEST_FONT();
    TextField t;
    t.defaultFormat.size = 24;
    t.SetText(u"HP あと3");
    EXPECT_DOUBLE_EQ(t.TextWidth(), 4 * 12 + 2 * 24);
    EXPECT_NEAR(t.TextHeight(), 24 * 1.27, 1e-4);
    t.defaultFormat.font = "NO_SUCH_FONT";
    t.SetText(u"abc");
    EXPECT_EQ(t.TextWidth(), 0);
    int x, y;
    EXPECT_TRUE(t.Rendered(x, y).IsEmpty());
}
