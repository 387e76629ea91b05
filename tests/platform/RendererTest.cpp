#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/Assets.h"
#include "platform/Renderer.h"
#include "tests/platform/TestFont.h"

using namespace pf;

namespace {

std::string Hex(uint32_t v) {
    char buf[16];
    snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

constexpr uint32_t K = 0xFF000000, W = 0xFFFFFFFF, R = 0xFFFF0000, B = 0xFF0000FF;

// Pixels that differ between two bitmaps of one size.
int Differences(const Bitmap& a, const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}

// A stage holding a container holding one bitmap node.
struct Nested {
    Stage stage;
    Container box;
    BitmapNode node;
    explicit Nested(const Bitmap* b) : node(b) {
        stage.AddChild(&box);
        box.AddChild(&node);
    }
};

}  // namespace

TEST(RenderTree, PaintsChildrenInOrderAndRaisedOnReAdd) {
    Bitmap red(2, 2, R), blue(2, 2, B);
    BitmapNode a(&red), b(&blue);
    Stage stage;
    stage.AddChild(&a);
    stage.AddChild(&b);
    Bitmap frame(2, 2, K);
    RenderTree(stage, frame);
    EXPECT_EQ(Hex(frame.GetPixel(1, 1)), Hex(B));
    stage.AddChild(&a);  // raised to the top
    RenderTree(stage, frame);
    EXPECT_EQ(Hex(frame.GetPixel(1, 1)), Hex(R));
}

// White drawn over black through a container and a child node.
TEST(RenderTree, AlphaMultipliesDownAndVisibilityHides) {
    struct Case {
        double parentAlpha, childAlpha;
        bool parentVisible, childVisible;
        uint32_t want;
    } cases[] = {
        // parent child  shown         result
        {1,   1,   true,  true,  W},
        {0.5, 1,   true,  true,  0xFF808080},
        {0.5, 0.5, true,  true,  0xFF404040},  // 255 / 4 = 63.75
        {1,   0,   true,  true,  K},
        {2,   1,   true,  true,  W},           // above 1 counts as 1
        {-1,  1,   true,  true,  K},
        {1,   1,   false, true,  K},
        {1,   1,   true,  false, K},
    };
    Bitmap white(1, 1, W);
    for (const Case& c : cases) {
        Nested t(&white);
        t.box.alpha = c.parentAlpha;
        t.node.alpha = c.childAlpha;
        t.box.visible = c.parentVisible;
        t.node.visible = c.childVisible;
        Bitmap frame(1, 1, K);
        RenderTree(t.stage, frame);
        EXPECT_EQ(Hex(frame.GetPixel(0, 0)), Hex(c.want)) << c.parentAlpha << " " << c.childAlpha;
    }
}

// A capture draws what a node holds: its own place, alpha and visibility do not apply.
TEST(RenderTree, RootsOwnTransformIsReplacedByTheMatrix) {
    Bitmap white(1, 1, W);
    Container root;
    BitmapNode node(&white);
    root.AddChild(&node);
    node.x = 1;
    root.x = 100;
    root.alpha = 0;
    root.visible = false;
    Bitmap target(3, 1, K);
    RenderTree(root, target, Matrix{1, 1, 1, 0});
    EXPECT_EQ(Hex(target.GetPixel(2, 0)), Hex(W));
    EXPECT_EQ(Hex(target.GetPixel(1, 0)), Hex(K));
}

TEST(RenderTree, TransformsConcatenate) {
    Bitmap dot(1, 1, W);
    Nested t(&dot);
    t.box.x = 2;
    t.box.y = 1;
    t.box.scaleX = t.box.scaleY = 2;
    t.node.x = 1;
    t.node.y = 1;
    Bitmap frame(8, 8);
    RenderTree(t.stage, frame, Matrix{1, 1, 0, 1});  // the whole stage one pixel down
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(frame.GetPixel(x, y) != 0, x >= 4 && x < 6 && y >= 4 && y < 6) << x << "," << y;
}

TEST(RenderTree, ColorTransformsConcatenateWithoutClampingBetween) {
    Bitmap px(1, 1, 0xFFC80000);  // red 200
    Nested t(&px);
    t.node.colorTransform.rOff = 100;  // 300, kept
    t.box.colorTransform.rMul = 0.5;   // 150
    ColorTransform outer;
    outer.gOff = 16;
    Bitmap frame(1, 1, K);
    RenderTree(t.stage, frame, Matrix{}, outer);
    EXPECT_EQ(Hex(frame.GetPixel(0, 0)), Hex(0xFF961000));
}

TEST(RenderTree, BlendAppliesToTheSubtree) {
    Bitmap grey(1, 1, 0xFF606060);
    struct Case {
        Blend boxBlend, nodeBlend;
        uint32_t want;  // over 0xFF505050
    } cases[] = {
        {Blend::Normal,   Blend::Normal,   0xFF606060},
        {Blend::Add,      Blend::Normal,   0xFFB0B0B0},
        {Blend::Subtract, Blend::Normal,   0xFF000000},
        {Blend::Add,      Blend::Subtract, 0xFF000000},  // the node's own blend wins
    };
    for (const Case& c : cases) {
        Nested t(&grey);
        t.box.blend = c.boxBlend;
        t.node.blend = c.nodeBlend;
        Bitmap frame(1, 1, 0xFF505050);
        RenderTree(t.stage, frame);
        EXPECT_EQ(Hex(frame.GetPixel(0, 0)), Hex(c.want));
    }
}

// The loading bar: a filled rectangle with a centred 4-pixel stroke.
TEST(RenderTree, ShapeFillAndCentredStroke) {
    Shape bar;
    bar.AddRect({4, 4, 12, 8, true, 0x00FF00, 0.9, 4, 0xFF0000, 1});
    Stage stage;
    stage.AddChild(&bar);
    for (double scale : {1.0, 2.0}) {
        bar.scaleX = bar.scaleY = scale;
        Bitmap frame(40, 30, K);
        RenderTree(stage, frame);
        const uint32_t fill = 0xFF00E600;  // 0.9 * 255 = 229.5, rounded
        auto at = [&](double x, double y) { return Hex(frame.GetPixel(int(x * scale), int(y * scale))); };
        EXPECT_EQ(at(2, 2), Hex(R));    // outer corner of the stroke
        EXPECT_EQ(at(5.5, 5.5), Hex(R));  // inner half of the stroke covers the fill
        EXPECT_EQ(at(6, 6), Hex(fill));
        EXPECT_EQ(at(13.5, 9.5), Hex(fill));
        EXPECT_EQ(at(17.5, 13.5), Hex(R));
        EXPECT_EQ(at(18, 14), Hex(K));
        EXPECT_EQ(at(1.5, 1.5), Hex(K));
    }
    bar.Clear();
    bar.AddRect({1, 1, 3, 3, false, 0, 0, 4, 0x0000FF, 0.5});  // stroke only, no hole left
    bar.scaleX = bar.scaleY = 1;
    Bitmap frame(8, 8, K);
    RenderTree(stage, frame);
    EXPECT_EQ(Hex(frame.GetPixel(2, 2)), Hex(0xFF000080));
    EXPECT_EQ(Hex(frame.GetPixel(6, 6)), Hex(K));
}

TEST(RenderTree, ClipShowsItsFrameWithChildrenAbove) {
    ClipSymbol s;
    s.name = "chsym900_mc";
    s.width = 4;
    s.height = 2;
    s.frames.push_back({Bitmap(4, 2, R), 0, 0});
    s.frames.push_back({Bitmap(2, 2, B), 1, 0});  // a smaller image at an offset
    Clip clip(&s);
    Bitmap white(1, 1, W);
    BitmapNode child(&white);
    child.x = 3;
    clip.AddChild(&child);
    clip.x = 2;
    clip.scaleX = 2;
    Stage stage;
    stage.AddChild(&clip);

    struct Case {
        int frame;
        std::vector<uint32_t> row;  // row 0 of a 11 x 2 frame
    } cases[] = {
        {1, {K, K, R, R, R, R, R, R, W, W, K}},
        {2, {K, K, K, K, B, B, B, B, W, W, K}},
        {9, {K, K, K, K, B, B, B, B, W, W, K}},  // clamped to the last frame
    };
    for (const Case& c : cases) {
        clip.GotoAndStop(c.frame);
        Bitmap frame(11, 2, K);
        RenderTree(stage, frame);
        for (int x = 0; x < 11; ++x) EXPECT_EQ(Hex(frame.GetPixel(x, 0)), Hex(c.row[size_t(x)])) << c.frame << " x " << x;
    }
}

// The screen capture: the stage at half size, tinted, clipped and smoothed over what
// the target already holds.
TEST(RenderTree, CaptureWithMatrixColorClipAndSmoothing) {
    Bitmap canvas(4, 2, W);
    canvas.SetPixel(0, 0, 0x80FFFFFF);
    BitmapNode node(&canvas);
    node.scaleX = node.scaleY = 2;
    Stage stage;
    stage.AddChild(&node);
    Bitmap back(4, 2, 0xFF000000);
    ColorTransform tint{0.2, 0.4, 0.7, 1, 0, 0, 0, 0};
    Rect clip{0, 0, 3, 2};
    RenderTree(stage, back, Matrix{0.5, 0.5, 0, 0}, tint, &clip, true);
    EXPECT_EQ(Hex(back.GetPixel(1, 1)), Hex(0xFF3366B3));  // 51, 102, 178.5 rounded up
    EXPECT_EQ(Hex(back.GetPixel(0, 0)), Hex(0xFF1A335A));  // half-transparent: half as bright
    EXPECT_EQ(Hex(back.GetPixel(3, 1)), Hex(K));            // outside the clip
}

// Text placement in a field: the line box starts kGutter pixels in from the top and,
// for left alignment, the left; centre and right use the text's advance width.
TEST(RenderTree, TextFieldPlacementAndAlignment) {
    REQUIRE_TEST_FONT();
    struct Case {
        std::u16string text;
        int size;
        TextAlign align;
        double width;
        int left;  // where the pen starts, from the field's left edge
    } cases[] = {
        // text                 size align              width left
        {u"Start",               16, TextAlign::Left,   200, 2},
        {u"Start",               16, TextAlign::Center, 200, 80},   // (200 - 5 * 8) / 2
        {u"Start",               16, TextAlign::Right,  200, 158},  // 200 - 2 - 40
        {u"スタート",            32, TextAlign::Left,   300, 2},
        {u"スタート",            32, TextAlign::Center, 300, 86},   // (300 - 4 * 32) / 2
        {u"スタート",            32, TextAlign::Right,  300, 170},
        {u"Lv あ",               20, TextAlign::Center, 101, 25},   // (101 - 50) / 2 = 25.5, down
        {u"とても長い文章です",  32, TextAlign::Center, 100, 2},    // too long: starts at the gutter
    };
    for (const Case& c : cases) {
        TextField field;
        field.x = 10;
        field.y = 5;
        field.width = c.width;
        field.height = c.size + 20;
        field.defaultFormat.size = c.size;
        field.defaultFormat.color = 0xFFEE00;
        field.defaultFormat.align = c.align;
        field.SetText(c.text);
        Stage stage;
        stage.AddChild(&field);
        Bitmap frame(330, 60, K), want(330, 60, K);
        RenderTree(stage, frame);
        Rect box{10, 5, int(c.width), c.size + 20};
        TestFont()->DrawText(want, c.text, 10 + c.left, 5 + TextField::kGutter, c.size, 0xFFFFEE00, false, Matrix{},
                             &box);
        EXPECT_EQ(Differences(frame, want), 0) << c.size << " align " << int(c.align);
        int inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 330; ++x) inked += frame.GetPixel(x, y) != K;
        EXPECT_GT(inked, 20 * int(c.text.size()));
    }
}

TEST(RenderTree, TextBaselineSitsBelowTheGutter) {
    REQUIRE_TEST_FONT();
    for (int size : {16, 40}) {
        TextField field;
        field.width = 100;
        field.height = size + 20;
        field.defaultFormat.size = size;
        field.defaultFormat.color = 0xFFFFFF;
        field.SetText(u"H");
        Bitmap frame(100, 70);
        RenderTree(field, frame);
        int bottom = -1, left = 100;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 100; ++x)
                if (frame.GetPixel(x, y)) bottom = y, left = std::min(left, x);
        EXPECT_EQ(bottom, TextField::kGutter + size - 1) << size;  // 'H' stands on the baseline
        EXPECT_GE(left, TextField::kGutter);
        EXPECT_LE(left, TextField::kGutter + size / 4);
    }
}

TEST(RenderTree, TextFollowsFormatChangesAndNodeAlpha) {
    REQUIRE_TEST_FONT();
    TextField field;
    field.width = 200;
    field.height = 60;
    field.defaultFormat.color = 0xFFFFFF;
    field.SetText(u"あA");
    Bitmap first(200, 60);
    RenderTree(field, first);
    field.defaultFormat.size = 32;
    field.SetText(u"あA");  // same text, new format: drawn again
    Bitmap bigger(200, 60);
    RenderTree(field, bigger);
    EXPECT_GT(Differences(first, bigger), 100);

    Stage stage;
    stage.AddChild(&field);
    field.alpha = 0.5;
    Bitmap faded(200, 60, K);
    RenderTree(stage, faded);
    uint32_t brightest = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) brightest = std::max(brightest, faded.GetPixel(x, y) & 0xFF);
    EXPECT_EQ(brightest, 0x80u);
}

// RenderFrame skips clearing what the bottom canvas covers: whatever the frame
// held before, it must come out as a cleared frame with the tree drawn on it.
TEST(RenderFrameTest, MatchesAFullClearThenTheTree) {
    Bitmap opaque(6, 5, 0xFF336699), seeThrough(6, 5, 0x80336699), sprite(2, 2, 0xFFFF0000);
    opaque.SetPixel(1, 1, 0xFF00FF00);
    struct Case {
        const char* name;
        const Bitmap* canvas;
        double x, y, scale;
        Matrix m;
    };
    const Case cases[] = {
        // name                        canvas        x    y    scale  frame matrix
        {"covers the frame",           &opaque,      0,   0,   2,     {}},
        {"inside, bands all round",    &opaque,      3,   2,   2,     {}},
        {"past the edges",             &opaque,      -4,  -3,  3,     {}},
        {"through the view offset",    &opaque,      0,   0,   2,     {1, 1, -5, -2}},
        {"see-through canvas",         &seeThrough,  1,   1,   2,     {}},
        {"half-pixel place",           &opaque,      0.5, 0,   2,     {}},
        {"mirrored",                   &opaque,      12,  0,   -2,    {}},
    };
    for (const Case& c : cases) {
        Stage stage;
        BitmapNode canvas(c.canvas), top(&sprite);
        canvas.x = c.x;
        canvas.y = c.y;
        canvas.scaleX = c.scale;
        canvas.scaleY = std::fabs(c.scale);
        top.x = 4;
        top.y = 3;
        stage.AddChild(&canvas);
        stage.AddChild(&top);
        Bitmap expected(16, 14, 0xFF000000);
        RenderTree(stage, expected, c.m);
        Bitmap frame(16, 14, 0x12345678);  // last frame's leftovers
        RenderFrame(stage, frame, c.m);
        EXPECT_EQ(Differences(frame, expected), 0) << c.name;
    }
}

// The bottom canvas may sit in containers (the game's wallpaper layer): it still
// covers the frame when nothing on the way changes how it shows, and never when
// something does.
TEST(RenderFrameTest, ACanvasInsideContainersMatchesAFullClearThenTheTree) {
    Bitmap opaque(6, 5, 0xFF336699);
    opaque.SetPixel(1, 1, 0xFF00FF00);
    struct Case {
        const char* name;
        double boxX, boxScale, boxAlpha;
        bool boxVisible;
        Blend boxBlend;
        bool twoDeep;
        bool smallSiblingFirst;  // a sprite below the canvas in the same container
    };
    const Case cases[] = {
        // name                        box x  scale  alpha  visible  blend          two deep  sibling first
        {"plain container",            0,     1,     1,     true,    Blend::Normal, false,    false},
        {"moved and scaled container", 2,     1.5,   1,     true,    Blend::Normal, false,    false},
        {"two containers deep",        1,     1,     1,     true,    Blend::Normal, true,     false},
        {"half-transparent container", 0,     1,     0.5,   true,    Blend::Normal, false,    false},
        {"hidden container",           0,     1,     1,     false,   Blend::Normal, false,    false},
        {"additive container",         0,     1,     1,     true,    Blend::Add,    false,    false},
        {"canvas not drawn first",     0,     1,     1,     true,    Blend::Normal, false,    true},
    };
    for (const Case& c : cases) {
        Stage stage;
        Container box, inner;
        BitmapNode canvas(&opaque), below(&opaque);
        box.x = c.boxX;
        box.scaleX = box.scaleY = c.boxScale;
        box.alpha = c.boxAlpha;
        box.visible = c.boxVisible;
        box.blend = c.boxBlend;
        canvas.scaleX = canvas.scaleY = 2;
        below.scaleX = below.scaleY = 0.5;
        stage.AddChild(&box);
        Container& holder = c.twoDeep ? inner : box;
        if (c.twoDeep) box.AddChild(&inner);
        if (c.smallSiblingFirst) holder.AddChild(&below);
        holder.AddChild(&canvas);
        Bitmap expected(16, 14, 0xFF000000);
        RenderTree(stage, expected);
        Bitmap frame(16, 14, 0x12345678);
        RenderFrame(stage, frame);
        EXPECT_EQ(Differences(frame, expected), 0) << c.name;
    }
}

// A canvas known to be opaque that is then made see-through (or has a hole
// drawn in it) shows the cleared frame under it on the next frame.
TEST(RenderFrameTest, ACanvasChangedAfterAFrameIsLookedAtAgain) {
    struct Case {
        const char* name;
        void (*change)(Bitmap& canvas);
    };
    const Case cases[] = {
        {"written through Pixels()", [](Bitmap& b) { b.Pixels()[7] = 0x00FFFFFF; }},
        {"SetPixel",                 [](Bitmap& b) { b.SetPixel(2, 2, 0x40FF0000); }},
        {"FillRect",                 [](Bitmap& b) { b.FillRect({1, 1, 2, 2}, 0x80FF0000); }},
        {"Fill",                     [](Bitmap& b) { b.Fill(0xFEFFFFFF); }},
        {"CopyPixels replacing",     [](Bitmap& b) { b.CopyPixels(Bitmap(3, 3), {0, 0, 3, 3}, 1, 1, false); }},
        {"assigned",                 [](Bitmap& b) { b = Bitmap(6, 5, 0x01000000); }},
    };
    for (const Case& c : cases) {
        Bitmap canvas(6, 5, 0xFF336699);
        Stage stage;
        Container box;
        BitmapNode node(&canvas);
        node.scaleX = node.scaleY = 2;
        stage.AddChild(&box);
        box.AddChild(&node);
        Bitmap frame(12, 10);
        RenderFrame(stage, frame, {}, 0xFF0000FF);
        c.change(canvas);
        frame.Fill(0x12345678);
        RenderFrame(stage, frame, {}, 0xFF0000FF);
        Bitmap expected(12, 10, 0xFF0000FF);
        RenderTree(stage, expected);
        EXPECT_EQ(Differences(frame, expected), 0) << c.name;
    }
}
