/*
 * Builds small display trees on the stack and checks child order, parent links, bounds, hit tests,
 * clip frames and text fields against numbers worked out by hand. Containers take plain pointers
 * to their children, so the tests rely on both sides dropping the link when either one is
 * destroyed. Text fields take their format when text is set, so each test changes `defaultFormat`
 * before it calls `SetText`. The tests that measure or draw text first require the shared test
 * font.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Assets.h"
#include "platform/Display.h"
#include "tests/platform/TestFont.h"

using namespace pf;

namespace {

// A leaf with a content size of its own choosing, so that the bounds of the containers around it
// follow from known numbers.
struct Node : DisplayObject {
    double w = 0, h = 0;
    // In the initialiser list the name outside the brackets is the field and the one inside is the
    // parameter that hides it.
    Node(double w = 10, double h = 10) : w(w), h(h) {}
    double ContentWidth() const override { return w; }
    double ContentHeight() const override { return h; }
};

// Copies the child pointers, bottom first, into a vector that can be compared in one step. Nodes
// are told apart by address, not by content.
std::vector<const DisplayObject*> Order(const Container& c) {
    return {c.Children().begin(), c.Children().end()};
}

// A symbol of `frames` frames, each a w x h image of its own colour.
ClipSymbol MakeSymbol(int frames, int w = 4, int h = 3) {
    ClipSymbol s;
    s.name = "chsym999_mc";
    s.width = w;
    s.height = h;
    // Frame i gets the opaque colour i + 1, so three frames hold 0xFF000001, 0xFF000002 and
    // 0xFF000003. The offsets of 0 put each image at the clip's origin.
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
    // An index moves a child that is already present instead of adding it twice: b, c, a becomes
    // a, b, c.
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
    // The count is still the two left after c was removed, so none of the three calls above
    // changed the list.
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
        // The inner scope ends this node while its parent lives on. Without the unlinking, the
        // root would keep a dangling pointer.
        Node gone;
        root.AddChild(&gone);
    }
    EXPECT_EQ(root.NumChildren(), 0u);  // a destroyed node leaves its parent
    Node kept;
    {
        // Here the container goes first. The child must come out with a null parent, or its own
        // destructor would later reach for a container that is gone.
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
    // The width spans the child alone, 10 * 2 = 20. The gap of 5 before it does not count, and the
    // negative vertical scale still gives a positive height of 4.
    EXPECT_DOUBLE_EQ(box.Width(), 20);
    EXPECT_DOUBLE_EQ(box.Height(), 4);
    double gx, gy;
    // The child's own position is added before the box's scale and place apply: x is 100 + 2 * 6 =
    // 112, y is 50 - 4 = 46.
    n.LocalToGlobal(1, 1, gx, gy);
    EXPECT_DOUBLE_EQ(gx, 100 + 2 * (5 + 1));
    EXPECT_DOUBLE_EQ(gy, 50 - (3 + 1));
    EXPECT_TRUE(box.HitTestPoint(111, 45));  // the child spans y 43 to 47 upside down
    EXPECT_FALSE(box.HitTestPoint(111, 48));
    // A hidden child takes no part in the hit test, so the point that hit before now misses.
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
        // The frame returned is the symbol's own element and not a copy, at an index one below the
        // frame number.
        EXPECT_EQ(clip.Frame(), &s.frames[size_t(c.shown - 1)]);
    }
    ClipSymbol empty;
    Clip none(&empty);
    none.GotoAndStop(2);
    // With no frames the number still reads 1, so only a null `Frame()` tells that there is
    // nothing to show.
    EXPECT_EQ(none.CurrentFrame(), 1);
    EXPECT_EQ(none.Frame(), nullptr);
    Clip nothing(nullptr);
    EXPECT_EQ(nothing.TotalFrames(), 0);
    EXPECT_EQ(nothing.Frame(), nullptr);
}

// A missing name gives a null result and not an empty clip, so a caller has to test what it gets.
TEST(Clip, UnknownSymbolMakesNothing) { EXPECT_EQ(Clip::Create("chsym_missing_mc"), nullptr); }

TEST(Clip, BoundsCoverTheBoxAndTheChildren) {
    ClipSymbol s = MakeSymbol(1, 84, 40);
    Clip clip(&s);
    clip.x = 10;
    clip.y = 20;
    EXPECT_DOUBLE_EQ(clip.Width(), 84);
    EXPECT_DOUBLE_EQ(clip.Height(), 40);
    EXPECT_TRUE(clip.HitTestPoint(10, 20));  // top-left origin
    // The box spans x 10 to 94 and y 20 to 60. Its left and top edges belong to it, its right edge
    // does not: 93.5 hits and 94 misses.
    EXPECT_TRUE(clip.HitTestPoint(93.5, 59.5));
    EXPECT_FALSE(clip.HitTestPoint(94, 40));
    Node child(30, 10);
    // The child covers x 70 to 100 in the clip, past the box's 84, so the joint width is 100. The
    // point at 105 is 95 inside the clip, which only the child covers.
    child.x = 70;
    clip.AddChild(&child);
    EXPECT_DOUBLE_EQ(clip.Width(), 100);
    EXPECT_TRUE(clip.HitTestPoint(105, 25));
    // Mirroring about x = 10 maps the local span 0 to 100 onto -90 to 10. Point 0 is local 10 and
    // hits; point 12 is local -2 and misses.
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
    // This changes the text already there and leaves `defaultFormat` as it was, which the last
    // check depends on.
    t.SetFormat(other);
    t.AppendText(u"def");  // appended to a line: the line keeps its one format
    EXPECT_EQ(t.Text(), u"abcdef");
    EXPECT_EQ(t.Format(), other);
    // Emptying the field drops the format set by hand, so the next append starts a new line in the
    // default format.
    t.SetText(u"");
    t.AppendText(u"x");
    EXPECT_EQ(t.Format(), big);
}

TEST(TextField, MeasuresTextInItsFont) {
    REQUIRE_TEST_FONT();
    TextField t;
    t.defaultFormat.size = 24;
    t.SetText(u"HP あと3");
    // H, P, the space and 3 take half an em each, 12 at size 24. The two kana take a full 24, so
    // the sum is 96.
    EXPECT_DOUBLE_EQ(t.TextWidth(), 4 * 12 + 2 * 24);
    EXPECT_NEAR(t.TextHeight(), 24 * 1.27, 1e-4);
    // An unknown font name is no error: the text measures 0 wide and draws an empty bitmap.
    t.defaultFormat.font = "NO_SUCH_FONT";
    t.SetText(u"abc");
    EXPECT_EQ(t.TextWidth(), 0);
    int x, y;
    EXPECT_TRUE(t.Rendered(x, y).IsEmpty());
}

// What a field shows is its whole line cut at the field's box, for every alignment and for
// lines that overrun the field sideways or at the foot: the whole line is what a measure of
// the field's text reads.
TEST(TextField, ShowsItsWholeLineCutAtItsBox) {
    REQUIRE_TEST_FONT();
    struct Case {
        const char16_t* text;
        TextAlign align;
        double width, height;
        bool overruns;
    } cases[] = {
        {u"Gold 12", TextAlign::Left, 200, 40, false},
        {u"Gold 12", TextAlign::Center, 200, 40, false},
        {u"Gold 12", TextAlign::Right, 200, 40, false},
        {u"とても長い文章です", TextAlign::Right, 100, 40, true},  // too long: starts at the gutter
        {u"Wings", TextAlign::Left, 200, 30, true},               // the descender passes the foot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align == TextAlign::Left ? "left " : c.align == TextAlign::Center ? "centre " : "right ") +
                     std::to_string(int(c.width)) + " x " + std::to_string(int(c.height)));
        TextField t;
        t.width = c.width;
        t.height = c.height;
        t.defaultFormat.size = 32;
        t.defaultFormat.color = 0xFFFFFF;
        t.defaultFormat.align = c.align;
        t.SetText(c.text);
        int wx = 0, wy = 0, rx = 0, ry = 0;
        // The uncut picture, with its top-left corner in field coordinates put into wx and wy. It
        // is the reference for the cut one below.
        const Bitmap whole = t.RenderedWhole(wx, wy);
        const Bitmap& shown = t.Rendered(rx, ry);
        const Rect box = t.InkBounds();
        // The ink bounds describe the uncut picture, so they may reach past the field's own box.
        EXPECT_EQ(box.x, wx);
        EXPECT_EQ(box.y, wy);
        EXPECT_EQ(box.w, whole.Width());
        EXPECT_EQ(box.h, whole.Height());
        // Proves that each case does what its flag says. Without this a change in metrics could
        // turn an overrunning case into one that fits, and the cut would go untested.
        EXPECT_EQ(wx + whole.Width() > c.width || wy + whole.Height() > c.height, c.overruns);
        // Inside the field the two agree pixel for pixel; outside it nothing shows.
        int differ = 0, outside = 0;
        for (int y = wy; y < wy + whole.Height(); y++)
            for (int x = wx; x < wx + whole.Width(); x++) {
                const bool inField = x >= 0 && y >= 0 && x < c.width && y < c.height;
                const bool inShown = x >= rx && y >= ry && x < rx + shown.Width() && y < ry + shown.Height();
                const uint32_t want = whole.GetPixel(x - wx, y - wy);
                // Only alpha is compared. A field pixel that the shown bitmap does not reach
                // counts as 0, so ink missing there is a difference.
                if (inField && (inShown ? shown.GetPixel(x - rx, y - ry) : 0u) >> 24 != want >> 24) differ++;
                // Counts the pixel whatever its alpha: the shown bitmap itself may not extend
                // beyond the field, not even with transparent pixels.
                if (!inField && inShown) outside++;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(outside, 0);
    }
}
