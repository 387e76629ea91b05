#include "window/CWin_Base.h"

#include <gtest/gtest.h>

#include "CChrPrm.h"
#include "MouseLib.h"
#include "Code/window/WindowFixture.h"
#include "base/CBmpButton.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"

namespace {

// A window with two text lines, an OK button in slot 0 and a close button in slot 1,
// whose logic counts confirms, cancels and clicks while it is fully open.
class TestWin : public CWin_Base {
public:
    static constexpr int BTN_OK = 0, BTN_CLOSE = 1;

    void Open(Main* sys, int x, int y, int w, int h, int anchor = MODE_LT, int flags = 0) {
        _DefaultOpenPixel(sys, x, y, w, h, anchor, flags);
        InitButton(2);
        _CreateText(2, ALIGN_LEFT);
        SetText(0, u"first");
        CreateOKButton(BTN_OK, F_OK_BTN);
        CreateCloseButton(BTN_CLOSE, F_OK_BTN);
    }
    void Frame() override {
        drawBody.push_back(IsDrawBody());
        if (!IsDrawBody()) return;
        if (testClick && IsClick(true)) clicks++;
        if (IsOK(BTN_OK)) oks++;
        if (IsCancel(BTN_CLOSE)) cancels++;
    }
    void Draw() override { drew += DrawFrame(m_Graphics); }

    std::vector<bool> drawBody;
    bool testClick = false;
    int oks = 0, cancels = 0, clicks = 0, drew = 0;
};

class WinBase : public WindowFixture {
protected:
    // Opened and registered in the tick, before the pass: the pass makes the first move.
    void OpenAndMove(TestWin& w, int x, int y, int width, int height) {
        Tick();
        w.Open(&sys(), x, y, width, height);
        driver.Entry(w);
        driver.Frame();
    }
    // Two fully open windows, b registered above a.
    void OpenTwoSideBySide(TestWin& a, TestWin& b) {
        OpenAndMove(a, 10, 10, 200, 200);
        b.Open(&sys(), 220, 10, 200, 200);
        driver.Entry(b);
        Step(4);
    }
};

struct MoveRow {
    int mode, x, y, w, h;
    double alpha;
    bool texts, drawBody;
};

TEST_F(WinBase, OpensInThreeMovesAndSettlesBeforeItsLogicRuns) {
    StartGame(pf::Mode::Web);
    TestWin w;
    // Final rectangle 100, 200, 301 x 151: it grows out of its centre (250, 275).
    const MoveRow table[] = {
        {CWin_Base::MODE_OPEN, 200, 250, 100, 50, 0.16, false, false},
        {CWin_Base::MODE_OPEN, 150, 225, 200, 100, 0.33, false, false},
        {CWin_Base::MODE_OPEN_NEXT, 100, 200, 301, 151, 1.0, true, false},
        {CWin_Base::MODE_MESS, 100, 200, 301, 151, 1.0, true, true},
    };
    OpenAndMove(w, 100, 200, 301, 151);
    for (size_t i = 0; i < std::size(table); i++) {
        if (i > 0) Step();
        const MoveRow& m = table[i];
        EXPECT_EQ(w.m_nMode, m.mode) << "move " << i + 1;
        EXPECT_EQ(w.m_nPosX, m.x) << "move " << i + 1;
        EXPECT_EQ(w.m_nPosY, m.y) << "move " << i + 1;
        EXPECT_EQ(w.m_nWidth, m.w) << "move " << i + 1;
        EXPECT_EQ(w.m_nHeight, m.h) << "move " << i + 1;
        EXPECT_DOUBLE_EQ(w.alpha, m.alpha) << "move " << i + 1;
        EXPECT_EQ(w.GetTextField(0)->visible, m.texts) << "move " << i + 1;
        EXPECT_EQ(w.drawBody.back(), m.drawBody) << "move " << i + 1;
        // The buttons stand at their final place and full opacity from the first move.
        EXPECT_DOUBLE_EQ(w.GetButton()->GetWork(TestWin::BTN_OK)->GetClip()->alpha, 1.0);
    }
    EXPECT_EQ(w.GetButton()->GetMode(), CButtonManage::MODE_NORMAL);
}

TEST_F(WinBase, SettleTickIsNeitherOpenNorClosed) {
    StartGame(pf::Mode::Web);
    TestWin w;
    OpenAndMove(w, 100, 200, 300, 150);
    Step(2);
    ASSERT_EQ(w.m_nMode, CWin_Base::MODE_OPEN_NEXT);
    EXPECT_FALSE(w.IsOpen());
    EXPECT_FALSE(w.IsClose());
    EXPECT_TRUE(w.IsOpening());
}

TEST_F(WinBase, ClosesInThreeMovesWithoutItsTextsAndButtons) {
    StartGame(pf::Mode::Web);
    TestWin w;
    OpenAndMove(w, 100, 200, 301, 151);
    Step(3);
    w._Close();
    EXPECT_TRUE(w.IsClose());
    EXPECT_EQ(w.GetTextField(0), nullptr);
    EXPECT_EQ(w.GetButton(), nullptr);
    const MoveRow table[] = {
        {CWin_Base::MODE_CLOSE, 150, 225, 200, 100, 1.0, false, false},
        {CWin_Base::MODE_CLOSE, 200, 250, 100, 50, 1.0, false, false},
    };
    for (const MoveRow& m : table) {
        Step();
        EXPECT_EQ(w.m_nMode, m.mode);
        EXPECT_EQ(w.m_nPosX, m.x);
        EXPECT_EQ(w.m_nPosY, m.y);
        EXPECT_EQ(w.m_nWidth, m.w);
        EXPECT_EQ(w.m_nHeight, m.h);
        EXPECT_DOUBLE_EQ(w.alpha, m.alpha);
        EXPECT_TRUE(driver.IsEntry(w));
    }
    Step();
    EXPECT_TRUE(w.IsClosed());
    EXPECT_FALSE(driver.IsEntry(w));
    EXPECT_EQ(w.GetManage(), nullptr);
    EXPECT_TRUE(w.GetGraphics().rects.empty());
    w._Close();  // a closed window ignores it
    EXPECT_TRUE(w.IsClosed());
}

// A window closed while still opening closes from the size and opacity it reached:
// it never grows on its way out and takes as many moves to close as it had made.
TEST_F(WinBase, AWindowClosedWhileOpeningShrinksFromWhereItWas) {
    StartGame(pf::Mode::Web);
    struct Case {
        int movesOpen;
        double alpha;
        std::vector<int> widthsAfterClose;  // one per closing move before it is gone
    };
    const Case cases[] = {
        {1, 0.16, {}},
        {2, 0.33, {100}},
        {3, 1.0, {200, 100}},  // on the settle tick it is full size and closes as usual
    };
    for (const Case& c : cases) {
        TestWin w;
        OpenAndMove(w, 100, 200, 301, 151);
        Step(c.movesOpen - 1);
        const int width = w.m_nWidth;
        w._Close();
        EXPECT_EQ(w.m_nWidth, width);
        for (int expected : c.widthsAfterClose) {
            Step();
            EXPECT_EQ(w.m_nMode, CWin_Base::MODE_CLOSE) << c.movesOpen;
            EXPECT_EQ(w.m_nWidth, expected) << c.movesOpen;
            EXPECT_LE(w.m_nWidth, width) << c.movesOpen;
            EXPECT_DOUBLE_EQ(w.alpha, c.alpha) << c.movesOpen;
        }
        Step();
        EXPECT_TRUE(w.IsClosed()) << c.movesOpen;
        EXPECT_FALSE(driver.IsEntry(w)) << c.movesOpen;
        EXPECT_DOUBLE_EQ(w.alpha, c.alpha) << c.movesOpen;
    }
}

TEST_F(WinBase, AWindowReopenedWhileClosingStartsAgainFromNothing) {
    StartGame(pf::Mode::Web);
    TestWin w;
    OpenAndMove(w, 100, 200, 301, 151);
    Step(3);
    w._Close();
    Step();
    w.Open(&sys(), 100, 200, 301, 151);
    driver.Entry(w);
    EXPECT_EQ(w.m_nMode, CWin_Base::MODE_OPEN);
    EXPECT_EQ(w.m_nWidth, 0);
    Step(4);
    EXPECT_TRUE(w.IsOpened());
    EXPECT_NE(w.GetTextField(1), nullptr);
}

TEST_F(WinBase, AMoveWithoutASystemObjectDoesNothing) {
    TestWin w;
    EXPECT_FALSE(w._Move());
    EXPECT_TRUE(w.drawBody.empty());
}

TEST_F(WinBase, FocusAndControlAcrossTwoWindows) {
    StartGame(pf::Mode::Web);
    TestWin a, b;
    OpenTwoSideBySide(a, b);
    // Ordinary windows keep the focus given at registration.
    EXPECT_TRUE(a.IsControl());
    EXPECT_TRUE(b.IsControl());

    a.SetUse(false);
    Step();
    EXPECT_FALSE(a.IsControl());
    EXPECT_FALSE(a.IsFocus());
    EXPECT_EQ(a.GetTextField(0)->Format().color, 0x3F3F3Fu);
    EXPECT_DOUBLE_EQ(a.GetButton()->GetWork(0)->GetClip()->alpha, 0.4);
    EXPECT_TRUE(b.IsControl());
    a.SetUse(true);
    EXPECT_FALSE(a.IsControl());  // use alone gives no focus back
    a.SetFocus();
    EXPECT_TRUE(a.IsControl());

    // Among input dialogs only the topmost keeps focus, until it starts closing.
    a.SetFlag(CWin_Base::F_INPUT);
    b.SetFlag(CWin_Base::F_INPUT);
    Step();
    EXPECT_FALSE(a.IsControl());
    EXPECT_TRUE(b.IsControl());
    EXPECT_EQ(a.GetTextField(0)->Format().color, 0x3F3F3Fu);
    EXPECT_EQ(b.GetTextField(0)->Format().color, 0xFFFFFFu);
    b._Close();
    Step();
    EXPECT_TRUE(a.IsControl());
    EXPECT_FALSE(b.IsControl());
    EXPECT_EQ(a.GetTextField(0)->Format().color, 0xFFFFFFu);
}

TEST_F(WinBase, TextColoursDimWithoutFocusUnlessTheWindowKeepsThem) {
    StartGame(pf::Mode::Web);
    struct Case {
        int flags;
        uint32_t unfocused;
    };
    const Case cases[] = {
        {0, 0x3F0000},
        {CWin_Base::F_NOCHG_COLOR, 0xFF0000},
        {CWin_Base::F_FIX_TEXT, 0xFF0000},
    };
    for (const Case& c : cases) {
        TestWin w;
        w.SetFlag(c.flags);
        // Made before registration, the texts show dimmed or kept ...
        w.Open(&sys(), 10, 10, 200, 200);
        w.SetFontColor(1, 0xFFFF0000);
        EXPECT_EQ(w.GetTextField(1)->Format().color, c.unfocused) << c.flags;
        // ... and in their own colour once registration gives focus.
        driver.Entry(w);
        EXPECT_EQ(w.GetTextField(1)->Format().color, 0xFF0000u) << c.flags;
        w.SetFontColor(CTextSprite::ALL_LINE, 0xFF00FF00);
        EXPECT_EQ(w.GetTextField(0)->Format().color, 0x00FF00u) << c.flags;
        w.SetFontColor(7, 0xFF0000FF);  // no such line: ignored
        driver.Release(w);
    }
}

TEST_F(WinBase, TheVectorFrameRedrawsOnlyWhenItsRectangleChanges) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        StartGame(mode);
        TestWin w;
        OpenAndMove(w, 100, 200, 300, 150);
        Step(3);
        ASSERT_EQ(w.GetGraphics().rects.size(), 1u);
        const pf::Shape::RectCmd r = w.GetGraphics().rects[0];
        EXPECT_EQ(r.x, 102);
        EXPECT_EQ(r.y, 202 + DefLib::GetTopPadding());
        EXPECT_EQ(r.w, 296);
        EXPECT_EQ(r.h, 146);
        EXPECT_EQ(r.strokeWidth, 4);
        EXPECT_EQ(r.strokeRgb, CTextSprite::NORMAL_FRAME_COLOR);
        EXPECT_EQ(r.fillRgb, CTextSprite::NORMAL_BACK_COLOR);
        EXPECT_DOUBLE_EQ(r.fillAlpha, 0.9);
        EXPECT_FALSE(w.DrawFrame(w.GetGraphics()));  // unchanged
        // Losing control dims the frame: the focus change forces the redraw.
        w.ResetFocus();
        EXPECT_TRUE(w.DrawFrame(w.GetGraphics()));
        EXPECT_EQ(w.GetGraphics().rects[0].strokeRgb, CTextSprite::NOUSE_FRAME_COLOR);
        EXPECT_EQ(w.GetGraphics().rects[0].fillRgb, CTextSprite::NOUSE_BACK_COLOR);
        w.SetFlag(CWin_Base::F_NO_BG);
        w.Update();
        EXPECT_TRUE(w.DrawFrame(w.GetGraphics()));
        EXPECT_FALSE(w.GetGraphics().rects[0].fill);
        for (int flag : {CWin_Base::F_NO_FRAME, CWin_Base::F_BMPFRAME}) {
            w.SetFlag(flag);
            w.Update();
            EXPECT_FALSE(w.DrawFrame(w.GetGraphics()));
            w.ResetFlag(flag);
        }
        driver.Release(w);
        Stop();
    }
}

TEST_F(WinBase, EscTakenByOneWindowIsNotSeenByTheNext) {
    StartGame(pf::Mode::Web);
    TestWin a, b;
    OpenTwoSideBySide(a, b);
    PressKey(CBaseSystem::KEYCODE_ESC);
    EXPECT_EQ(a.cancels + b.cancels, 1);
    EXPECT_EQ(a.cancels, 1);  // the lower window moves first
}

TEST_F(WinBase, OpeningEndsThePendingClickAndSetsHeldKeysAside) {
    StartGame(pf::Mode::Web);
    KeyDown(CBaseSystem::KEYCODE_ENTER);
    Hover(300, 300);
    Step();
    MouseDown();
    MouseUp();
    TestWin w;
    w.Open(&sys(), 10, 10, 200, 200);
    EXPECT_FALSE(MouseLib::IsClick());
    driver.Entry(w);
    Step(4);
    EXPECT_EQ(w.oks, 0);  // the Enter held since before the opening is not a confirm
    KeyUp(CBaseSystem::KEYCODE_ENTER);
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(w.oks, 1);
}

TEST_F(WinBase, ABitmapFramedWindowIsInTheBitmapLayerUntilItHasClosed) {
    StartGame(pf::Mode::Web);
    TestWin w;
    Tick();
    w.Open(&sys(), 100, 200, 301, 151);
    w.SetBmpWindow();
    driver.Entry(w);
    driver.Frame();
    CBmpWinManage& layer = sys().m_BmpWin;
    EXPECT_TRUE(layer.IsExist(&w));
    EXPECT_EQ(w.GetBmpRect(), (CBmpWindow::BmpRect{200, 250, 100, 50}));  // the animated rectangle
    Step(3);
    EXPECT_TRUE(w.GetGraphics().rects.empty());  // the layer draws the frame, not the window
    layer.Updated();
    w.SetShow(false);
    EXPECT_TRUE(layer.IsUpdate());
    w.SetShow(true);
    w._Close();
    Step(3);
    EXPECT_FALSE(layer.IsExist(&w));
    EXPECT_TRUE(w.GetFlag(CWin_Base::F_BMPFRAME));  // the flag carries over to the next opening
    w.Open(&sys(), 100, 200, 301, 151);
    w.ResetBmpWindow();
    EXPECT_FALSE(w.GetFlag(CWin_Base::F_BMPFRAME));
}

TEST_F(WinBase, BitmapButtonsAreThePushedButtonOfTheWindow) {
    StartGame(pf::Mode::Web);
    TestWin w;
    // Index 2, past the ids the window's own logic reads for its OK and close buttons.
    const CBmpButton::Row rows[] = {
        {CBmpButton::ALGO_NONE, -1, 0, 0, 0},
        {CBmpButton::ALGO_NONE, -1, 0, 0, 0},
        {CBmpButton::ALGO_BUTTON, 14, 0, 400, 500},
    };
    w.m_BmpButton = std::make_unique<CBmpButton>();
    w.m_BmpButton->Create(rows);
    OpenAndMove(w, 10, 10, 200, 200);
    Step(3);
    Tap(420, 520);
    std::vector<int> pushed;
    for (int i = 0; i < 3; i++) {
        Step();
        pushed.push_back(w.GetPushButton());
    }
    // Seen on one poll, reported on the next.
    EXPECT_EQ(pushed, (std::vector<int>{-1, 2, -1}));
    EXPECT_EQ(w.GetBmpPushButton(), -1);
    EXPECT_EQ(w.GetBmpButton(), w.m_BmpButton.get());
}

// Confirm, cancel and click from keys and the pointer on every build.
class WinInput : public WinBase, public ::testing::WithParamInterface<pf::Mode> {
protected:
    void SetUp() override {
        StartGame(GetParam());
        OpenAndMove(w, 50, 100, 350, 300);
        Step(3);
    }
    // The centre of a button slot.
    void TapButton(int slot) {
        CChrWork* b = w.GetButton()->GetWork(slot);
        Tap(b->GetXPos() + 42, b->GetYPos() + 42);
    }
    TestWin w;
};

TEST_P(WinInput, KeysConfirmAndCancelOnTheWebBuildOnly) {
    const int expected = Def::IsWeb() ? 1 : 0;
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(w.oks, expected);
    PressKey(CBaseSystem::KEYCODE_SPACE);
    EXPECT_EQ(w.oks, 2 * expected);
    PressKey(CBaseSystem::KEYCODE_ESC);
    EXPECT_EQ(w.cancels, expected);
}

TEST_P(WinInput, ButtonsConfirmAndCancelOnEveryBuild) {
    TapButton(TestWin::BTN_OK);
    Step(3);
    EXPECT_EQ(w.oks, 0);
    Step();
    EXPECT_EQ(w.oks, 1);
    TapButton(TestWin::BTN_CLOSE);
    Step(4);
    EXPECT_EQ(w.cancels, 1);
    EXPECT_EQ(w.oks, 1);
    EXPECT_EQ(w.GetPushButton(), CWin_Base::PUSHBUTTON_NONE);
}

TEST_P(WinInput, KeysDoNotStandForAnUnusableOKButtonButEscStillCancels) {
    w.GetButton()->SetDisabled(TestWin::BTN_OK);
    w.GetButton()->SetDisabled(TestWin::BTN_CLOSE);
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(w.oks, 0);
    EXPECT_FALSE(w.IsCtrlButton(TestWin::BTN_OK));
    PressKey(CBaseSystem::KEYCODE_ESC);
    EXPECT_EQ(w.cancels, Def::IsWeb() ? 1 : 0);
    w.GetButton()->SetEnabled(TestWin::BTN_OK);
    w.ShowButton(TestWin::BTN_OK, false);
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(w.oks, 0);
}

TEST_P(WinInput, AClickAnywhereIsAClickAndTheManagerIsToldToEndIt) {
    w.testClick = true;
    Tap(20, 600);  // outside the window and its buttons
    Step();
    EXPECT_EQ(w.clicks, 1);
    EXPECT_TRUE(DefLib::GetFlag(Def::SYS_WIN_CLEARMOUSE));
    MouseLib::EndClick();  // as the manager does after a pass with a redraw
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_EQ(w.clicks, Def::IsWeb() ? 2 : 1);
}

TEST_P(WinInput, NoInputCountsOutsideControl) {
    w.ResetFocus();
    w.testClick = true;
    PressKey(CBaseSystem::KEYCODE_ENTER);
    PressKey(CBaseSystem::KEYCODE_ESC);
    TapButton(TestWin::BTN_OK);
    Step(4);
    EXPECT_EQ(w.oks + w.cancels, 0);
    EXPECT_EQ(w.clicks, 0);
    EXPECT_FALSE(w.IsOK());
    EXPECT_FALSE(w.IsCancel());
    EXPECT_FALSE(w.IsClickAll());
}

TEST_P(WinInput, AHiddenWindowRunsNoButtonsAndNoLogic) {
    TapButton(TestWin::BTN_OK);
    Step();  // the button takes the click and starts its countdown
    w.SetShow(false);
    EXPECT_FALSE(w.visible);
    Step(6);
    EXPECT_FALSE(w.drawBody.back());
    EXPECT_EQ(w.oks, 0);
    w.SetShow(true);
    Step(4);
    // The press it saw before it was hidden is dropped, not reported now.
    EXPECT_EQ(w.oks, 0);
    EXPECT_TRUE(w.drawBody.back());
}

std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    const char* names[] = {"Web", "Android", "IPhone"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, WinInput, ::testing::Values(pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone),
                         ModeName);

}  // namespace
