// Window layout: sizes from characters and lines, the full-screen rectangles,
// the text grid, button placement and arrangement tables.
#include <gtest/gtest.h>

#include "CChrPrm.h"
#include "Code/window/WindowFixture.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "window/CWin_Base.h"

namespace {

// Stands in for a concrete window: the text size is set in the constructor, before any size is
// computed or line made, because both character widths and the text grid follow from it. OpenPlain
// then opens, makes the button pool and makes the text lines, in that order, so that an
// arrangement table has slots and lines to fill.
class LayoutWin : public CWin_Base {
public:
    explicit LayoutWin(int textSize = FONT_SIZE) { m_nTextSize = textSize; }
    // Final rectangle 20, 30, 400 x 300 (body at 28, 38), with a pool and lines.
    void OpenPlain(Main* sys, int buttons, int lines) {
        _DefaultOpenPixel(sys, 20, 30, 400, 300, MODE_LT, 0);
        InitButton(buttons);
        _CreateText(lines, ALIGN_LEFT);
    }
    using CWin_Base::m_Graphics;
};

class Layout : public WindowFixture {};

// Compared as a whole, so one failed check shows position and size together.
struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};
// Reads the destination rectangle, which is set on opening, and not the animated one. The tests
// can therefore check the final layout without running a single move.
Rect Final(const CWin_Base& w) { return {w.m_nDstX, w.m_nDstY, w.m_nWinWidth, w.m_nWinHeight}; }
struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};
Point At(const CChrWork* c) { return {c->GetXPos(), c->GetYPos()}; }
// Text fields carry the top padding in their y, while the button overload takes positions as they
// are. Subtracting the padding lets one set of expected numbers serve the web and phone builds.
Point At(const pf::TextField* f) { return {f->x, f->y - DefLib::GetTopPadding()}; }

// Must stay in the namespace of Rect: GoogleTest finds it by argument-dependent lookup and
// otherwise prints raw bytes when a check fails.
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.x << "," << r.y << " " << r.w << "x" << r.h;
}
std::ostream& operator<<(std::ostream& os, const Point& p) { return os << p.x << "," << p.y; }

TEST_F(Layout, FullScreenWindowsAndTheirCloseButton) {
    struct Case {
        pf::Mode mode;
        // Pixels taken off the height; the top edge stays, so 676 becomes 546 for 130.
        int dh;
        Rect rect;
        Point close;
    };
    // The close button is centred at the bottom. Across, it stands at left + 8 + 440 / 2 - 42,
    // which gives 72 + 186 = 258 on the web and 5 + 186 = 191 on phones. Down, it stands 99 above
    // the bottom edge: 12 + 676 - 99 = 589, or 12 + 546 - 99 = 459 for the shortened window.
    const Case cases[] = {
        {pf::Mode::Web, 0, {72, 12, 440, 676}, {258, 589}},
        {pf::Mode::Android, 0, {5, 12, 440, 676}, {191, 589}},
        {pf::Mode::IPhone, 0, {5, 12, 440, 676}, {191, 589}},
        {pf::Mode::Android, 130, {5, 12, 440, 546}, {191, 459}},  // the config screen leaves room below
    };
    for (const Case& c : cases) {
        StartGame(c.mode);
        LayoutWin w;
        w._OpenFullScreen(&sys(), 0, c.dh);
        w.CreateSystemButton(CWin_Base::F_CLOSE_BTN);
        EXPECT_EQ(Final(w), c.rect);
        EXPECT_EQ(At(w.GetButton()->GetWork(CWin_Base::SYSBTN_CLOSE)), c.close);
        // The client area leaves out the button band.
        EXPECT_EQ(w.GetClientHeight(), c.rect.h - 16 - 96);
        Stop();
    }
}

// Sizes are 16 pixels of border, 34 pixels per character (22 in the small font), 36 per line and
// 96 for the button band. A value offset by SIZE_DOT is a finished pixel size and gets none of
// these.
TEST_F(Layout, SizesFromCharactersAndLines) {
    StartGame(pf::Mode::Web);
    LayoutWin w, help(CTextSprite::SMALL_FONT_SIZE);
    EXPECT_EQ(w.GetWidthText(CWin_Base::SIZE_DOT + 300), 300);
    EXPECT_EQ(w.GetWidthText(10), 16 + 34 * 10);
    EXPECT_EQ(help.GetWidthText(10), 16 + 22 * 10);
    // Asking for the band changes nothing here, since a pixel size already stands for the whole
    // window.
    EXPECT_EQ(w.GetHeightText(CWin_Base::SIZE_DOT + 77, true), 77);
    EXPECT_EQ(w.GetHeightText(0), 16);
    // No lines still leaves border and band: 16 + 96 = 112.
    EXPECT_EQ(w.GetHeightText(0, true), 112);
    EXPECT_EQ(w.GetHeightText(3), 16 + 36 * 3);
    EXPECT_EQ(w.GetHeightText(3, true), 16 + 96 + 36 * 3);
    // A close-button window gets the band even when the caller does not ask.
    w.SetFlag(CWin_Base::F_CLOSE_BTN);
    EXPECT_EQ(w.GetHeightText(3, false), 16 + 96 + 36 * 3);

    // Opened by its centre in characters and lines, with the band the flags ask for.
    LayoutWin d;
    // Eight characters give 16 + 34 * 8 = 288, and two lines with the band of the OK flag give 16
    // + 96 + 36 * 2 = 184. Half of each is taken off the centre to get the top left corner.
    d._DefaultOpen(&sys(), 292, 350, 8, 2, CWin_Base::MODE_CENTER, CWin_Base::F_OK_BTN);
    EXPECT_EQ(Final(d), (Rect{292 - 144, 350 - 92, 288, 184}));
    EXPECT_EQ(d.m_nSrcX, 292);
    EXPECT_EQ(d.m_nSrcY, 350);
    LayoutWin lt;
    // Odd sizes show the rounding: m_nSrcX and m_nSrcY hold the centre even for a corner anchor,
    // and halves are cut off, so 10 + 101 / 2 is 60 and 20 + 51 / 2 is 45.
    lt._DefaultOpenPixel(&sys(), 10, 20, 101, 51, CWin_Base::MODE_LT, 0);
    EXPECT_EQ(Final(lt), (Rect{10, 20, 101, 51}));
    EXPECT_EQ(lt.m_nSrcX, 60);
    EXPECT_EQ(lt.m_nSrcY, 45);
}

TEST_F(Layout, TextLinesStandOnTheGridBelowTheBand) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        StartGame(mode);
        LayoutWin w;
        w._DefaultOpenPixel(&sys(), 40, 50, 300, 400, CWin_Base::MODE_LT, 0);
        w._CreateText(3, CTextSprite::ALIGN_CENTER);
        for (int i = 0; i < 3; i++) {
            const pf::TextField* f = w.GetTextField(i);
            EXPECT_EQ(At(f), (Point{48, 58.0 + 36 * i}));
            EXPECT_EQ(f->width, 284);
            EXPECT_EQ(f->height, 52);
            EXPECT_EQ(f->Format().size, 32);
            EXPECT_EQ(f->Format().align, pf::TextAlign::Center);
            EXPECT_FALSE(f->visible);  // until the opening finishes
        }
        // Lines for the scroll buffer stand off-screen, relative to the body.
        LayoutWin s;
        s._DefaultOpenPixel(&sys(), 40, 50, 300, 400, CWin_Base::MODE_LT, 0);
        s._CreateText(2, CTextSprite::ALIGN_LEFT, true);
        EXPECT_EQ(At(s.GetTextField(1)), (Point{10000, 10036}));
        Stop();
    }
}

TEST_F(Layout, ButtonsAndCaptionsFromAnArrangementTable) {
    StartGame(pf::Mode::Web);
    LayoutWin w;
    w.OpenPlain(&sys(), 8, 8);
    using A = CWin_Base::Arrange;
    // Offsets in the last two columns are added to the anchor each kind picks. LT_TEXT counts grid
    // cells of 36 pixels, so 2, 1 becomes 72, 36, while the other text kinds count pixels. The
    // last two rows give their kind as a bare number and land where LT_BUTTON puts a button, plus
    // their own offset.
    const A rows[] = {
        // kind                    id  content                   x                        y
        {CWin_Base::LT_TEXT,       0,  u"grid",                  2,                       1},
        {CWin_Base::LT_TEXTD,      1,  u"pixels",                5,                       6},
        {CWin_Base::LT_TEXTD_C,    2,  u"centre",                -10,                     0},
        {CWin_Base::LT_TEXTD_R,    3,  u"right",                 CWin_Base::TDR_BUTTON,   0},
        {CWin_Base::LT_TEXTD_RB,   4,  u"right bottom",          CWin_Base::TDR_BUTTON,   0},
        {CWin_Base::LT_TEXTD_B,    5,  u"bottom",                CWin_Base::TDL_BUTTON,   3},
        {CWin_Base::LT_TEXTD_CB,   6,  u"centre bottom",         0,                       0},
        {CWin_Base::LT_BUTTON,     0,  CChrPrm::PRM_BTN_OK,      0,                       0},
        {CWin_Base::LT_BUTTON_C,   1,  CChrPrm::PRM_BTN_OK,      0,                       0},
        {CWin_Base::LT_BUTTON_R,   2,  CChrPrm::PRM_BTN_OK,      0,                       0},
        {CWin_Base::LT_BUTTON_RB,  3,  CChrPrm::PRM_BTN_OK,      0,                       CWin_Base::BTB_BUTTON},
        {CWin_Base::LT_BUTTON_B,   4,  CChrPrm::PRM_BTN_OK,      0,                       CWin_Base::BTB_BUTTON},
        {CWin_Base::LT_BUTTON_CB,  5,  CChrPrm::PRM_BTN_CLOSE,   3,                       0},
        {3,                        6,  CChrPrm::PRM_BTN_OK,      1,                       2},
        {14,                       7,  CChrPrm::PRM_BTN_OK,      0,                       0},
    };
    w.SetArrange(rows);
    // Centred lines add half of the full 400 to the body's left edge at 28, not half of the 384
    // wide body. Changing that base would move every centred caption by 8 pixels.
    const Point texts[] = {
        {28 + 72, 38 + 36}, {33, 44}, {28 + 200 - 10, 38}, {20 + 400 - 98, 38}, {20 + 400 - 98, 30 + 300 - 27},
        {33, 30 + 300 - 27 + 3}, {28 + 200, 30 + 300 - 27},
    };
    for (int i = 0; i < 7; i++) EXPECT_EQ(At(w.GetTextField(i)), texts[i]) << "line " << i;
    EXPECT_EQ(w.GetText(4), u"right bottom");
    // Left and top buttons stand 14 pixels inside the window, right and bottom ones 99 before the
    // far edge. BTB_BUTTON lifts a bottom button by 10 more, which the centred close button in
    // slot 5 does without.
    const Point buttons[] = {
        {20 + 14, 30 + 14},           {20 + 8 + 200 - 42, 30 + 14},       {20 + 400 - 99, 30 + 14},
        {20 + 400 - 99, 30 + 300 - 99 - 10}, {20 + 14, 30 + 300 - 99 - 10}, {20 + 8 + 200 - 42 + 3, 30 + 300 - 99},
        {20 + 14 + 1, 30 + 14 + 2},   {20 + 14, 30 + 14},
    };
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(At(w.GetButton()->GetWork(i)), buttons[i]) << "button " << i;
        // Made while the window is opening, every button shows.
        EXPECT_TRUE(w.GetButton()->GetWork(i)->IsShow()) << "button " << i;
    }
    // A caption right of a right-aligned button stands one pixel further right.
    EXPECT_EQ(At(w.GetTextField(3)).x, At(w.GetButton()->GetWork(2)).x + 1);
}

// A sprite of -1 in a row is how a page of a paged window drops its arrow. The slot keeps its
// object, so going back to the first table only has to show it again.
TEST_F(Layout, ARowWithoutASpriteHidesItsSlotAndAnotherTablePutsItBack) {
    StartGame(pf::Mode::Web);
    LayoutWin w;
    w.OpenPlain(&sys(), 2, 1);
    using A = CWin_Base::Arrange;
    const A page1[] = {{CWin_Base::LT_BUTTON_R, 1, CChrPrm::PRM_BTN_RIGHT, 0, 0}};
    const A page2[] = {{CWin_Base::LT_BUTTON_R, 1, -1, 0, 0}};
    w.SetArrange(page1);
    CChrWork* arrow = w.GetButton()->GetWork(1);
    const pf::Clip* clip = arrow->GetClip();
    w.SetArrange(page2);
    EXPECT_FALSE(arrow->IsShow());
    EXPECT_EQ(arrow->GetClip(), clip);  // hidden, not emptied
    w.SetArrange(page1);
    // Looked up again instead of using the earlier pointer, so the check does not depend on the
    // slot keeping the same object.
    EXPECT_TRUE(w.GetButton()->GetWork(1)->IsShow());
}

// FinishOpen comes before SetArrange on purpose. With the two swapped, the button would be made
// while the window is still opening and would show at once, as in the arrangement test above.
TEST_F(Layout, ButtonsMadeOnTheSettleMoveWaitHidden) {
    StartGame(pf::Mode::Web);
    LayoutWin w;
    w._DefaultOpenPixel(&sys(), 20, 30, 400, 300, CWin_Base::MODE_LT, 0);
    w.InitButton(2);
    w.FinishOpen();  // the settle state, as after the third move
    using A = CWin_Base::Arrange;
    const A rows[] = {{CWin_Base::LT_BUTTON, 0, CChrPrm::PRM_BTN_OK, 0, 0}};
    w.SetArrange(rows);
    EXPECT_FALSE(w.GetButton()->GetWork(0)->IsShow());
}

// In the small font a grid cell is 24 pixels both ways: column 12 is 288, column 0.5 is 12 and row
// 1.5 is 36, each added to the body origin at 8, 8. Rounding the cell numbers before multiplying
// would break the second row.
TEST_F(Layout, GridColumnsMayBeFractionsOfTheTextHeight) {
    StartGame(pf::Mode::Web);
    LayoutWin w(CTextSprite::SMALL_FONT_SIZE);
    w._DefaultOpenPixel(&sys(), 0, 0, 400, 300, CWin_Base::MODE_LT, 0);
    w._CreateText(2, CTextSprite::ALIGN_LEFT);
    using A = CWin_Base::Arrange;
    const A rows[] = {
        {CWin_Base::LT_TEXT, 0, u"", 12, 0},
        {CWin_Base::LT_TEXT, 1, u"", 0.5, 1.5},
    };
    w.SetArrange(rows);
    EXPECT_EQ(At(w.GetTextField(0)), (Point{8 + 288, 8}));
    EXPECT_EQ(At(w.GetTextField(1)), (Point{8 + 12, 8 + 36}));
    const CWin_Base::FontSize sizes[] = {{0, 40}, {5, 16}};  // line 5 does not exist
    w.SetFontSizeList(sizes);
    EXPECT_EQ(w.GetTextField(0)->Format().size, 40);
}

// Calls made before InitButton and _CreateText must return without effect, so this order is part
// of the test.
TEST_F(Layout, ButtonIdsAndLinesOutsideTheirTablesAreIgnored) {
    StartGame(pf::Mode::Web);
    LayoutWin w;
    w._DefaultOpenPixel(&sys(), 0, 0, 400, 300, CWin_Base::MODE_LT, 0);
    // No pool yet: nothing is made and no button counts as usable.
    EXPECT_EQ(w.CreateButton(0, 0, CChrPrm::PRM_BTN_OK, 0, 0), nullptr);
    EXPECT_FALSE(w.IsCtrlButton(0));
    w.ShowButton(0, true);
    w.SetLineLength(0, 100);
    w.InitButton(2);
    using A = CWin_Base::Arrange;
    // With two slots, id 2 is the first one past the end and -1 the one before the start. The
    // third row has a valid slot but an unknown sprite, and the fourth names a line for which no
    // field was made.
    const A rows[] = {
        {CWin_Base::LT_BUTTON, 2, CChrPrm::PRM_BTN_OK, 0, 0},
        {CWin_Base::LT_BUTTON, -1, CChrPrm::PRM_BTN_OK, 0, 0},
        {CWin_Base::LT_BUTTON, 0, 999, 0, 0},
        {CWin_Base::LT_TEXTD, 4, u"no line", 0, 0},
    };
    w.SetArrange(rows);
    // The lookups themselves go out of range here too, and must answer null and false.
    for (int id : {-1, 0, 1, 2}) {
        EXPECT_EQ(w.GetButton()->GetWork(id), nullptr) << id;
        EXPECT_FALSE(w.IsCtrlButton(id)) << id;
    }
    // The text is stored by line number even though there is no field to show it.
    EXPECT_EQ(w.GetTextBuf(4), u"no line");
    EXPECT_EQ(w.GetButton()->GetPool().GetCount(), 2);
}

TEST_F(Layout, SeparatorLinesSpanTheBody) {
    StartGame(pf::Mode::Web);
    LayoutWin w;
    w._DefaultOpenPixel(&sys(), 0, 0, 400, 300, CWin_Base::MODE_LT, 0);
    w.InitButton(1);
    // With BTN_ALIGN_SCREEN the position is taken as given, without the 14 pixel inset of the
    // table's left-aligned buttons.
    CChrWork* line = w.CreateButton(0, CWin_Base::BTN_ALIGN_SCREEN, CChrPrm::PRM_LINE, 8, 100);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(At(line), (Point{8, 100}));
    // The argument is the button slot. The line is stretched to the window width less both
    // borders, 400 - 16 = 384.
    w.SetDefaultLineLength(0);
    EXPECT_DOUBLE_EQ(line->GetClip()->Width(), 384);
}

}  // namespace
