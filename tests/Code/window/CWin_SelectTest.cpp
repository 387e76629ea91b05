// The selection list on each build: its rows, the highlight by keys, pointer and
// touch, scrolling by keys and by dragging, and the decision with its label.
#include "window/CWin_Select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/window/WindowFixture.h"
#include "DefLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "base/CButtonManage.h"

namespace {

constexpr int LIST_X = 20, LIST_Y = 40;
constexpr int SIZE = CTextSprite::SELECT_FONT_SIZE_1, PITCH = SIZE + CTextSprite::TEXT_PADDING;

const char* Name(pf::Mode mode) {
    switch (mode) {
        case pf::Mode::Web: return "web";
        case pf::Mode::Android: return "android";
        default: return "iphone";
    }
}

CSelObject Rows(int count) {
    CSelObject rows;
    for (int i = 0; i < count; i++) rows.Add(u"row " + std::u16string(1, char16_t(u'0' + i)), 100 + i);
    return rows;
}

class SelectList : public WindowFixture {
protected:
    // Starts the game and registers the arrow keys, which no screen of this game registers.
    void StartList(pf::Mode mode) {
        StartGame(mode);
        if (Def::IsWeb()) {
            sys().m_Key->Add(CBaseSystem::KEYCODE_UP);
            sys().m_Key->Add(CBaseSystem::KEYCODE_DOWN);
        }
    }
    // Opened and registered in a tick before the pass, then moved until its logic has run once.
    void OpenList(const CSelObject& rows, int visible, bool scroll, bool closeButton = false) {
        Tick();
        list.Open(&sys(), rows, LIST_X, LIST_Y, visible, scroll, closeButton, false, 6, SIZE, 0);
        driver.Entry(list);
        driver.Frame();
        Step(3);
        ASSERT_TRUE(list.IsDrawBody());
    }
    // Ends the list and the game between the cases of a table; the list leaves the driver too,
    // since a deletion outside a pass is not carried out by the next one.
    void EndList() {
        list.Delete();
        driver.Release(list);
        Stop();
    }
    // A point inside row r as the list stands now, in game-area units.
    double RowX() const { return list.GetBodyXPos() + 40; }
    double RowY(int r) const { return list.GetBodyYPos() + r * PITCH + PITCH / 2 - list.m_nScrollPos; }
    // A press on row r that moves 20 units to the right, out of the list, before its release.
    void PressRowAndLeave(int r) {
        const double x = list.GetBodyXPos() + list.GetClientWidth() - 5, y = RowY(r);
        Hold(x, y);
        Step();
        Hover(x + 20, y);
        Step();
        Release();
        Step();
    }
    // The highlight's top in list coordinates, or -1 without one.
    double HighlightTop() const {
        const auto& rects = list.GetSelectShape().rects;
        if (rects.empty()) return -1;
        return rects[0].y - DefLib::GetTopPadding() - list.GetBodyYPos();
    }

    CWin_Select list;
};

TEST_F(SelectList, WebOpensOnTheFirstRowAndTheKeysMoveAndDecide) {
    StartList(pf::Mode::Web);
    OpenList(Rows(5), 5, false);
    EXPECT_EQ(list.GetSelect(), 0);
    PressKey(CBaseSystem::KEYCODE_DOWN);
    PressKey(CBaseSystem::KEYCODE_DOWN);
    EXPECT_EQ(list.GetSelect(), 2);
    EXPECT_DOUBLE_EQ(HighlightTop(), 2 * PITCH);
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(list.GetDecide(), 2);
    EXPECT_EQ(list.GetDecide(), -1);
    // The highlight is clamped to the rows at both ends.
    for (int i = 0; i < 4; i++) PressKey(CBaseSystem::KEYCODE_DOWN);
    EXPECT_EQ(list.GetSelect(), 4);
    for (int i = 0; i < 6; i++) PressKey(CBaseSystem::KEYCODE_UP);
    EXPECT_EQ(list.GetSelect(), 0);
    PressKey(CBaseSystem::KEYCODE_SPACE);
    EXPECT_EQ(list.GetLabel(), 100);
    EXPECT_EQ(list.GetLabel(), -1);
}

TEST_F(SelectList, PhonesOpenWithNothingHighlightedAndTheKeysDoNothing) {
    for (pf::Mode mode : {pf::Mode::Android, pf::Mode::IPhone}) {
        StartList(mode);
        OpenList(Rows(5), 5, false);
        EXPECT_EQ(list.GetSelect(), -1) << Name(mode);
        PressKey(CBaseSystem::KEYCODE_DOWN);
        PressKey(CBaseSystem::KEYCODE_ENTER);
        EXPECT_EQ(list.GetSelect(), -1) << Name(mode);
        EXPECT_EQ(list.GetDecide(), -1) << Name(mode);
        EXPECT_TRUE(list.GetSelectShape().rects.empty()) << Name(mode);
        EndList();
    }
}

// 10 rows, 4 visible, text size 52: pitch 56 and a scroll maximum of 336. The keys pull
// the list just far enough that the highlighted row is in view.
TEST_F(SelectList, TheKeysScrollTheRowIntoView) {
    StartList(pf::Mode::Web);
    OpenList(Rows(10), 4, true);
    ASSERT_EQ(list.m_nScrollMax, 336);
    ASSERT_TRUE(list.m_bSScrollBar);
    struct Row {
        int key, select;
        double scroll;
    };
    const int down = CBaseSystem::KEYCODE_DOWN, up = CBaseSystem::KEYCODE_UP;
    const Row table[] = {
        {down, 1, 0}, {down, 2, 0}, {down, 3, 0}, {down, 4, 56}, {down, 5, 112},
        {up, 4, 112}, {up, 3, 112}, {up, 2, 112}, {up, 1, 56},   {up, 0, 0},
    };
    for (const Row& r : table) {
        PressKey(r.key);
        EXPECT_EQ(list.GetSelect(), r.select);
        EXPECT_DOUBLE_EQ(list.m_nScrollPos, r.scroll) << "row " << r.select;
        // The highlight stands where its row shows.
        EXPECT_DOUBLE_EQ(HighlightTop(), r.select * PITCH - r.scroll) << "row " << r.select;
    }
}

// The text buffer shows the rows at the scroll offset: scrolled to the end, the first
// row has left it and the last one has come in.
TEST_F(SelectList, TheTextBufferFollowsTheScroll) {
    StartList(pf::Mode::Web);
    constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
    CSelObject rows;
    for (int i = 0; i < 6; i++) rows.Add(u"MMMM", i, i == 0 ? RED : i == 5 ? BLUE : GREEN);
    OpenList(rows, 2, true);
    auto seen = [this](uint32_t colour) {
        const pf::Bitmap& buf = list.GetScrollBitmap();
        for (int y = 0; y < buf.Height(); y++)
            for (int x = 0; x < buf.Width(); x++) {
                const uint32_t c = buf.GetPixel(x, y);
                if ((c >> 24) > 128 && (c & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
            }
        return false;
    };
    ASSERT_EQ(list.GetScrollBitmap().Height(), 2 * PITCH);
    EXPECT_TRUE(seen(RED));
    EXPECT_FALSE(seen(BLUE));
    for (int i = 0; i < 5; i++) PressKey(CBaseSystem::KEYCODE_DOWN);
    ASSERT_DOUBLE_EQ(list.m_nScrollPos, 4 * PITCH);
    EXPECT_FALSE(seen(RED));
    EXPECT_TRUE(seen(BLUE));
}

TEST_F(SelectList, WebPointerTakesTheHighlightOnlyWhenItMoves) {
    StartList(pf::Mode::Web);
    OpenList(Rows(5), 5, false);
    Hover(RowX(), RowY(2));
    Step();
    EXPECT_EQ(list.GetSelect(), 2);
    // After a key press a resting pointer leaves the highlight where the keys put it.
    PressKey(CBaseSystem::KEYCODE_DOWN);
    Step(3);
    EXPECT_EQ(list.GetSelect(), 3);
    Hover(RowX(), RowY(1));
    Step();
    EXPECT_EQ(list.GetSelect(), 1);
    // Without the keys the highlight follows the pointer off the list.
    Hover(LIST_X - 10, RowY(1));
    Step();
    EXPECT_EQ(list.GetSelect(), -1);
    EXPECT_TRUE(list.GetSelectShape().rects.empty());
    // Enter decides nothing without a highlight.
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(list.GetDecide(), -1);
}

// On the web page a pointer resting over the list when it opens takes the highlight,
// unless the keys were the last input.
TEST_F(SelectList, APointerRestingAtOpeningCountsAsAMoveUnlessTheKeysWereInUse) {
    for (bool keys : {false, true}) {
        StartList(pf::Mode::Web);
        Hover(LIST_X + 48, LIST_Y + 8 + 2 * PITCH + 10);  // over row 2 of the list to come
        Step();
        if (keys)
            DefLib::SetLastCtrl_Key();
        else
            DefLib::SetLastCtrl_Mouse();
        OpenList(Rows(5), 5, false);
        EXPECT_EQ(list.GetSelect(), keys ? 0 : 2) << (keys ? "keys" : "pointer");
        EndList();
    }
}

TEST_F(SelectList, ATapDecidesItsRowOnEveryBuild) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartList(mode);
        OpenList(Rows(5), 5, false);
        Tap(RowX(), RowY(3));
        Step();
        EXPECT_EQ(list.GetLabel(), 103) << Name(mode);
        EXPECT_EQ(list.GetDecide(), -1) << Name(mode);
        // The click was used up by the list.
        EXPECT_FALSE(MouseLib::IsClick()) << Name(mode);
        EndList();
    }
}

// A press that begins on a row and ends just off the list: the web page and Android want
// the click on a row; an iPhone decides the touched row wherever the touch ends.
TEST_F(SelectList, APressThatEndsOffTheListDecidesOnlyOnIPhone) {
    struct Case {
        pf::Mode mode;
        int decide;
    };
    const Case cases[] = {{pf::Mode::Web, -1}, {pf::Mode::Android, -1}, {pf::Mode::IPhone, 3}};
    for (const Case& c : cases) {
        StartList(c.mode);
        OpenList(Rows(5), 5, false);
        PressRowAndLeave(3);
        EXPECT_EQ(list.GetDecide(), c.decide) << Name(c.mode);
        if (Def::IsPhone()) {
            EXPECT_EQ(list.m_nFirstSelect, -1) << Name(c.mode);
        }
        EndList();
    }
}

// A drag scrolls the list by the pointer's upward movement and runs on after the release,
// slowing down; it makes no click, so nothing is decided, and a phone forgets the touched row.
TEST_F(SelectList, ADragScrollsWithMomentumAndDecidesNothing) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartList(mode);
        OpenList(Rows(10), 4, true);
        const double x = RowX(), y = RowY(3);
        Hold(x, y);
        Step();
        if (Def::IsPhone()) {
            EXPECT_EQ(list.m_nFirstSelect, 3) << Name(mode);
        }
        Hover(x, y - 30);  // far enough to become a drag, which moves nothing yet
        Step();
        EXPECT_DOUBLE_EQ(list.m_nScrollPos, 0) << Name(mode);
        Hover(x, y - 60);
        Step();
        EXPECT_DOUBLE_EQ(list.m_nScrollPos, 30) << Name(mode);
        Release();
        Step();
        EXPECT_DOUBLE_EQ(list.m_nScrollPos, 30 + 27) << Name(mode);
        EXPECT_EQ(list.m_nFirstSelect, -1) << Name(mode);
        Step(40);
        const double rest = list.m_nScrollPos;
        EXPECT_GT(rest, 200) << Name(mode);
        EXPECT_LT(rest, list.m_nScrollMax) << Name(mode);
        Step(3);
        EXPECT_DOUBLE_EQ(list.m_nScrollPos, rest) << Name(mode);
        EXPECT_EQ(list.GetDecide(), -1) << Name(mode);
        EndList();
    }
}

TEST_F(SelectList, ALongDragStopsAtTheEndOfTheList) {
    StartList(pf::Mode::Android);
    OpenList(Rows(10), 4, true);
    const double x = RowX(), y = RowY(3);
    Hold(x, y);
    Step();
    for (int dy = 30; dy <= 300; dy += 30) {
        Hover(x, y - dy);
        Step();
    }
    Release();
    Step(30);
    EXPECT_DOUBLE_EQ(list.m_nScrollPos, list.m_nScrollMax);
    // A tap on a row still decides the row under the finger after scrolling.
    Tap(RowX(), RowY(8));
    Step();
    EXPECT_EQ(list.GetDecide(), 8);
}

// The list with no rows highlights nothing and decides nothing, where it would have read
// row 0 of an empty model.
TEST_F(SelectList, AListWithoutRowsHighlightsAndDecidesNothing) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartList(mode);
        OpenList(Rows(0), 3, true);
        EXPECT_EQ(list.GetSelect(), -1) << Name(mode);
        PressKey(CBaseSystem::KEYCODE_DOWN);
        PressKey(CBaseSystem::KEYCODE_ENTER);
        Tap(RowX(), RowY(0));
        Step();
        EXPECT_EQ(list.GetSelect(), -1) << Name(mode);
        EXPECT_TRUE(list.GetSelectShape().rects.empty()) << Name(mode);
        EXPECT_EQ(list.GetLabel(), -1) << Name(mode);
        EXPECT_EQ(list.GetDecide(), -1) << Name(mode);
        // Replacing the rows with none again reads nothing either.
        list.UpdateList(Rows(0));
        Step();
        EXPECT_EQ(list.GetSelect(), -1) << Name(mode);
        EndList();
    }
}

TEST_F(SelectList, RowNumbersOutsideTheListAreIgnored) {
    StartList(pf::Mode::Web);
    OpenList(Rows(3), 3, false);
    for (int row : {-1, 3, 99}) {
        list.Decide(row);
        EXPECT_EQ(list.GetDecide(), -1) << row;
    }
    list.Decide(2);
    EXPECT_EQ(list.GetLabel(), 102);
    // Only the extra lines that were made take a text.
    list.SetAddText(u"more", 0, 0, 0, 20);
    EXPECT_FALSE(list.GetTextBuf(3).has_value());
}

TEST_F(SelectList, ExtraLinesStandWhereTheyAreSet) {
    StartList(pf::Mode::Android);
    Tick();
    list.Open(&sys(), Rows(2), LIST_X, LIST_Y, 2, false, false, false, 6, SIZE, 1);
    driver.Entry(list);
    list.SetAddText(u"note", 0, 30, 300, 20);
    const pf::TextField* line = list.GetTextField(2);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Text(), u"note");
    EXPECT_DOUBLE_EQ(line->x, 30);
    EXPECT_DOUBLE_EQ(line->y, 300 + DefLib::GetTopPadding());
    EXPECT_EQ(list.GetFormat(2)->size, 20);
    EXPECT_EQ(list.GetFormat(0)->size, SIZE);
}

TEST_F(SelectList, SizeAndSideBarPerBuild) {
    struct Case {
        pf::Mode mode;
        bool scroll;
        int width, barX, rowWidth;
    };
    // 6 characters at size 52: 16 + 54 x 6 + 8 = 348; the web page adds 24 for scrolling.
    const Case cases[] = {
        {pf::Mode::Web, false, 348, LIST_X + 348 - 44 - 3, 348 - 16},
        {pf::Mode::Web, true, 372, LIST_X + 372 - 44 - 3, 372 - 16 - 44},
        {pf::Mode::Android, true, 348, LIST_X + 348 - 7 - 3, 348 - 16 - 7},
        {pf::Mode::IPhone, false, 348, LIST_X + 348 - 7 - 3, 348 - 16},
    };
    for (const Case& c : cases) {
        StartList(c.mode);
        OpenList(Rows(10), 4, c.scroll);
        EXPECT_EQ(list.m_nWinWidth, c.width) << Name(c.mode);
        EXPECT_EQ(list.m_nWinHeight, 16 + 4 * PITCH) << Name(c.mode);
        EXPECT_EQ(list.m_nSScrollBarXPos, c.barX) << Name(c.mode);
        EXPECT_EQ(list.m_nSScrollBarYPos, LIST_Y + 4) << Name(c.mode);
        EXPECT_EQ(list.m_bSScrollBar, c.scroll) << Name(c.mode);
        if (c.scroll) {
            EXPECT_EQ(list.m_nSScrollBarHeight, 4 * PITCH + 6) << Name(c.mode);
        }
        ASSERT_EQ(list.m_aRectTable.size(), 10u);
        EXPECT_DOUBLE_EQ(list.m_aRectTable[9].y, 9 * PITCH) << Name(c.mode);
        EXPECT_DOUBLE_EQ(list.m_aRectTable[9].w, c.rowWidth) << Name(c.mode);
        // The arrows that mark more rows come only with scrolling.
        EXPECT_EQ(list.GetButton()->GetWork(CWin_Base::SYSBTN_UP) != nullptr, c.scroll) << Name(c.mode);
        list.Close();
        EXPECT_FALSE(list.m_bSScrollBar);
        EndList();
    }
}

TEST_F(SelectList, WidthComesFromTheRowsWhenNotGiven) {
    StartList(pf::Mode::Web);
    CSelObject rows;
    rows.Add(u"abcde", 0);  // 5 half-width characters: 3 full-width
    rows.Add(u"\u3042\u3044", 1);
    Tick();
    list.Open(&sys(), rows, LIST_X, LIST_Y, 2, false, true, false, 0, SIZE, 0);
    EXPECT_EQ(list.m_nWinWidth, 16 + 54 * 3 + 8);
    // The close button adds its band below the rows.
    EXPECT_EQ(list.m_nWinHeight, 16 + 96 + 2 * PITCH);
}

TEST_F(SelectList, EscClosesAListWithACloseButtonOnly) {
    for (bool closeButton : {false, true}) {
        StartList(pf::Mode::Web);
        OpenList(Rows(3), 3, false, closeButton);
        PressKey(CBaseSystem::KEYCODE_ESC);
        EXPECT_EQ(list.IsClose(), closeButton);
        if (closeButton) {
            EXPECT_TRUE(list.GetSelectShape().rects.empty());
            EXPECT_EQ(list.GetDecide(), -1);
        }
        EndList();
    }
}

TEST_F(SelectList, TheHighlightDimsWithoutControl) {
    StartList(pf::Mode::Web);
    OpenList(Rows(3), 3, false);
    ASSERT_EQ(list.GetSelectShape().rects.size(), 1u);
    EXPECT_EQ(list.GetSelectShape().rects[0].fillRgb, 0x0080FFu);
    // 5 pixels narrower than its row.
    EXPECT_DOUBLE_EQ(list.GetSelectShape().rects[0].w, list.m_aRectTable[0].w - 5);
    list.ResetFocus();
    Step();
    ASSERT_EQ(list.GetSelectShape().rects.size(), 1u);
    EXPECT_EQ(list.GetSelectShape().rects[0].fillRgb, 0x004088u);
    // Without control the keys do nothing.
    PressKey(CBaseSystem::KEYCODE_DOWN);
    EXPECT_EQ(list.GetSelect(), 0);
}

TEST_F(SelectList, UpdateListShowsTheNewRowsFromTheTop) {
    StartList(pf::Mode::Web);
    OpenList(Rows(10), 4, true);
    for (int i = 0; i < 6; i++) PressKey(CBaseSystem::KEYCODE_DOWN);
    ASSERT_GT(list.m_nScrollPos, 0);
    CSelObject other;
    other.Add(u"alpha", 7, 0xFFFF0000);
    other.Add(u"beta", 8);
    list.UpdateList(other);
    EXPECT_EQ(list.GetSelect(), 0);
    EXPECT_DOUBLE_EQ(list.m_nScrollPos, 0);
    EXPECT_DOUBLE_EQ(list.m_nScrollMax, 0);
    ASSERT_EQ(list.GetLineCount(), 2);
    EXPECT_EQ(list.GetText(0), u"alpha");
    EXPECT_TRUE(list.GetTextField(1)->visible);
    EXPECT_EQ(list.GetFormat(0)->color, 0xFF0000u);
    EXPECT_EQ(list.m_aRectTable.size(), 2u);
    PressKey(CBaseSystem::KEYCODE_DOWN);
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(list.GetLabel(), 8);
}

}  // namespace
