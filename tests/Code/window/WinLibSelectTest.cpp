// The selection list through the window facade: made on first use, reopened
// from scratch, and safe to ask before it was ever made.
#include <gtest/gtest.h>

#include "Code/window/WindowFixture.h"
#include "Main.h"
#include "WinLib.h"
#include "event/CSelObject.h"
#include "window/CWinManage.h"
#include "window/CWin_Select.h"

namespace {

class SelectFacade : public WindowFixture {
protected:
    static CSelObject Rows(int n) {
        CSelObject rows;
        for (int i = 0; i < n; i++) rows.Add(u"ROW " + std::u16string(1, char16_t(u'A' + i)), 10 + i);
        return rows;
    }
    void WaitOpen() {
        for (int i = 0; i < 8 && !WinLib::IsOpenSelect(); i++) Step();
    }
};

TEST_F(SelectFacade, AnswersClosedAndNothingBeforeTheListWasEverMade) {
    StartGame(pf::Mode::Web);
    EXPECT_FALSE(WinLib::IsOpenSelect());
    EXPECT_TRUE(WinLib::IsCloseSelect());
    EXPECT_EQ(WinLib::GetDecide(), -1);
    EXPECT_EQ(WinLib::GetSelect(), -1);
    WinLib::SetSelectScroll();
    WinLib::CloseSelect();
    WinLib::SetSelectFocus(true);
    WinLib::SetSelectUse(false);
    WinLib::SetSelectAddText(u"x", 0, 0, 0, 20);
    Step();
    EXPECT_EQ(sys().m_Window->GetCount(), 0);
}

TEST_F(SelectFacade, OpensPollsClosesAndReopensFromScratch) {
    StartGame(pf::Mode::Web);
    WinLib::OpenSelect(Rows(3), 100, 100, 3, false, false, false, true, 20);
    WaitOpen();
    ASSERT_TRUE(WinLib::IsOpenSelect());
    EXPECT_EQ(WinLib::GetSelect(), 0);  // the web page starts on the first row
    sys().m_winSelect->Decide(2);
    EXPECT_EQ(WinLib::GetDecide(), 2);
    EXPECT_EQ(WinLib::GetDecide(), -1);  // read once

    // A new opening starts over at once, with the new rows and no decision.
    CWin_Select* first = sys().m_winSelect.get();
    WinLib::OpenSelect(Rows(5), 100, 100, 5, false, false, false, true, 20);
    EXPECT_EQ(sys().m_winSelect.get(), first);
    WaitOpen();
    EXPECT_TRUE(WinLib::IsOpenSelect());
    EXPECT_EQ(sys().m_Window->GetCount(), 1);

    WinLib::SetSelectUse(false);
    EXPECT_TRUE(sys().m_winSelect->IsNoUse());
    WinLib::CloseSelect();
    for (int i = 0; i < 6 && !WinLib::IsCloseSelect(); i++) Step();
    EXPECT_TRUE(WinLib::IsCloseSelect());
    EXPECT_FALSE(WinLib::IsOpenSelect());
}

}  // namespace
