#include "window/CWinManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Code/window/WindowFixture.h"
#include "Main.h"
#include "MouseLib.h"
#include "WinLib.h"
#include "window/CWin_Slip.h"

namespace {

// A text window that counts its moves and can run an action from inside one.
class CountWin : public CWin_Slip {
public:
    void Open(Main* sys, int x = 100, int y = 100) { CWin_Slip::Open(sys, MODE_LT, x, y, 4, 1, ALIGN_LEFT); }
    void Frame() override {
        moves++;
        if (onMove) onMove();
        CWin_Slip::Frame();
    }
    int moves = 0;
    std::function<void()> onMove;
};

class WinManage : public WindowFixture {
protected:
    CWinManage& manager() { return *sys().m_Window; }
    // Opened and registered between ticks, as a scene does before the pass.
    void OpenPlain(CountWin& w, int x = 100, int y = 100) {
        w.Open(&sys(), x, y);
        WinLib::Entry(&w, false);
    }
    void OpenModal(CountWin& w) {
        WinLib::Entry(&w, true);
        w.Open(&sys(), 200, 300);
    }
    // The trace lines of one kind from the given line on.
    std::vector<std::string> Traced(const std::string& kind, size_t from = 0) {
        std::vector<std::string> out;
        const auto& lines = platform.trace.Lines();
        for (size_t i = from; i < lines.size(); i++)
            if (lines[i].find(" " + kind + " ") != std::string::npos) out.push_back(lines[i].substr(lines[i].find(' ') + 1));
        return out;
    }
};

TEST_F(WinManage, UnderAModalWindowOnlyModalOpeningAndClosingWindowsMoveAndTheOthersComeBackThreeMovesAfterTheClose) {
    StartGame(pf::Mode::Web);
    CountWin panel, late, modal;
    OpenPlain(panel);
    Step(4);
    ASSERT_TRUE(panel.IsOpened());
    OpenPlain(late, 300, 100);
    Step();  // one opening move made: still opening when the modal window comes
    OpenModal(modal);
    EXPECT_TRUE(manager().IsModal());
    EXPECT_TRUE(manager().IsMask());
    EXPECT_FALSE(panel.IsShow());
    EXPECT_FALSE(late.IsShow());
    EXPECT_TRUE(modal.IsShow());

    const int panelMoves = panel.moves;
    Step(6);
    EXPECT_EQ(panel.moves, panelMoves);  // frozen
    EXPECT_TRUE(late.IsOpened());        // kept opening, then stopped
    const int lateMoves = late.moves;
    Step();
    EXPECT_EQ(late.moves, lateMoves);
    EXPECT_TRUE(modal.IsOpened());

    modal.Close();
    Step(2);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_EQ(panel.moves, panelMoves);  // the closing modal window still freezes the others
    Step();  // the third closing move: released at the end of this pass
    EXPECT_FALSE(manager().IsEntry(&modal));
    EXPECT_FALSE(manager().IsModal());
    EXPECT_FALSE(manager().IsMask());
    EXPECT_TRUE(panel.IsShow());
    EXPECT_TRUE(late.IsShow());
    Step();
    EXPECT_EQ(panel.moves, panelMoves + 1);
}

TEST_F(WinManage, EveryModalOpeningTakesACaptureAndTheLastModalReleaseDropsIt) {
    StartGame(pf::Mode::Web);
    CountWin panel, first, second;
    OpenPlain(panel);
    Step(4);
    const size_t from = platform.trace.Lines().size();
    OpenModal(first);
    Step(4);
    OpenModal(second);  // hides the first one with the rest
    EXPECT_FALSE(first.IsShow());
    EXPECT_EQ(manager().m_aModalList.size(), 2u);
    Step(4);
    second.Close();
    Step(3);
    EXPECT_TRUE(manager().IsMask());  // the first modal window is still listed
    EXPECT_FALSE(first.IsShow());
    first.Close();
    Step(3);
    EXPECT_FALSE(manager().IsMask());
    EXPECT_TRUE(panel.IsShow());
    EXPECT_TRUE(first.IsClosed());
    EXPECT_EQ(Traced("capture", from), (std::vector<std::string>{"capture on", "capture on", "capture off"}));
}

// Reopened during its closing moves, a modal window must not leave the modal state on with
// the capture gone and the other windows shown but frozen.
TEST_F(WinManage, AModalWindowReopenedWhileClosingGetsAFreshCaptureAndTheOthersStayHidden) {
    StartGame(pf::Mode::Web);
    CountWin panel, modal;
    OpenPlain(panel);
    Step(4);
    OpenModal(modal);
    Step(4);
    modal.Close();
    Step();
    ASSERT_TRUE(modal.IsClosing());
    const size_t from = platform.trace.Lines().size();
    OpenModal(modal);
    EXPECT_EQ(Traced("capture", from), (std::vector<std::string>{"capture off", "capture on"}));
    EXPECT_TRUE(manager().IsModal());
    EXPECT_TRUE(manager().IsMask());
    EXPECT_TRUE(manager().IsModalWindow(&modal));
    EXPECT_EQ(manager().GetCount(), 2);
    EXPECT_FALSE(panel.IsShow());
    EXPECT_TRUE(modal.IsShow());
    const int panelMoves = panel.moves;
    Step(4);
    EXPECT_TRUE(modal.IsOpened());
    EXPECT_EQ(panel.moves, panelMoves);
    modal.Close();
    Step(3);
    EXPECT_FALSE(manager().IsModal());
    EXPECT_TRUE(panel.IsShow());
    Step();
    EXPECT_EQ(panel.moves, panelMoves + 1);
}

TEST_F(WinManage, AReleaseAskedOutsideThePassIsCarriedOut) {
    StartGame(pf::Mode::Web);
    CountWin panel, modal;
    OpenPlain(panel);
    OpenModal(modal);
    Step(4);
    // Between ticks, as the fade's end removes the place slip.
    modal.Delete();
    EXPECT_FALSE(manager().IsEntry(&modal));
    EXPECT_FALSE(manager().IsModal());
    EXPECT_TRUE(panel.IsShow());
    Step(2);
    EXPECT_EQ(manager().GetCount(), 1);
}

// Each listed window moves once a pass, whatever the windows' own logic registers on the way.
TEST_F(WinManage, WindowsRegisteredFromAWindowsLogicDoNotMakeThePassSkipOrRepeatAMove) {
    StartGame(pf::Mode::Web);
    CountWin a, b, c, d;
    OpenPlain(a, 0, 0);
    OpenPlain(b, 0, 100);
    OpenPlain(c, 0, 200);
    Step(4);
    // b, in its move, raises a (below it) to the top and opens d over everything.
    bool once = true;
    b.onMove = [&] {
        if (!once) return;
        once = false;
        sys().EntryWindow(&a);
        d.Open(&sys(), 0, 300);
        sys().EntryWindow(&d);
    };
    const int ma = a.moves, mb = b.moves, mc = c.moves;
    Step();
    EXPECT_EQ(a.moves, ma + 1);
    EXPECT_EQ(b.moves, mb + 1);
    EXPECT_EQ(c.moves, mc + 1);
    EXPECT_EQ(d.moves, 0);  // first moved on the next pass
    ASSERT_EQ(manager().GetCount(), 4);
    EXPECT_EQ(manager().Get(2), &a);
    EXPECT_EQ(manager().Get(3), &d);
    Step();
    EXPECT_EQ(a.moves, ma + 2);
    EXPECT_EQ(c.moves, mc + 2);
    EXPECT_EQ(d.moves, 1);
}

TEST_F(WinManage, AWindowReopenedInThePassThatEndsItStaysListed) {
    StartGame(pf::Mode::Web);
    CountWin a, b;
    OpenPlain(a, 0, 0);
    OpenPlain(b, 0, 100);
    Step(4);
    // b ends a during its move, then a's owner opens it again from the same logic.
    bool once = true;
    b.onMove = [&] {
        if (!once) return;
        once = false;
        a.Delete();
        a.Open(&sys(), 0, 0);
        sys().EntryWindow(&a);
    };
    Step();
    EXPECT_TRUE(manager().IsEntry(&a));
    Step(4);
    EXPECT_TRUE(a.IsOpened());
}

TEST_F(WinManage, AWindowAskingARedrawWhileFrozenKeepsItsRequest) {
    StartGame(pf::Mode::Web);
    CountWin panel, modal;
    OpenPlain(panel);
    Step(4);
    OpenModal(modal);
    panel.Update();
    Step(4);
    EXPECT_TRUE(panel.IsUpdate());
    modal.Close();
    Step(4);
    EXPECT_FALSE(panel.IsUpdate());
}

TEST_F(WinManage, WindowsWithTheTopFlagAreRaisedInARedrawPass) {
    StartGame(pf::Mode::Web);
    CountWin top, other;
    top.SetFlag(CWin_Base::F_TOP);
    OpenPlain(top);
    OpenPlain(other);
    Step();
    const auto& children = manager().Children();
    const auto at = [&](const CWin_Base* w) { return std::find(children.begin(), children.end(), w) - children.begin(); };
    EXPECT_GT(at(&top), at(&other));
}

TEST_F(WinManage, OpeningAnyWindowEndsThePendingClickAndUsesTheHeldKeys) {
    StartGame(pf::Mode::Web);
    KeyDown(CBaseSystem::KEYCODE_ENTER);
    Step();
    Move(10, 10);
    MouseDown();
    Step();
    MouseUp();
    ASSERT_TRUE(MouseLib::IsClick());
    CountWin w;
    OpenPlain(w);
    EXPECT_FALSE(MouseLib::IsClick());
    EXPECT_FALSE(DefLib::IsEnter());
    KeyUp(CBaseSystem::KEYCODE_ENTER);
    Step();
    KeyDown(CBaseSystem::KEYCODE_ENTER);
    Step();
    EXPECT_TRUE(DefLib::IsEnter());
}

}  // namespace
