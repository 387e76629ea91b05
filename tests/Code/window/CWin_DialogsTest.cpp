// The stock dialogs through the window facade on the running game: sizes from
// their texts, the yes/no answer's lifetime, keys on the web build only and
// the pointer on every build, focus among input dialogs, the text window's timer.
#include <gtest/gtest.h>

#include <string>

#include "Code/window/WindowFixture.h"
#include "LiquidLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "UTF8.h"
#include "WinLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "window/CWinManage.h"
#include "window/CWin_Box.h"
#include "window/CWin_Slip.h"
#include "window/CWin_SysYesNo.h"

namespace {

std::string ModeName(pf::Mode mode) { return mode == pf::Mode::Web ? "web" : "android"; }

// Drives the windows through WinLib as game code does, and reaches into the system object only to
// look at the results.
class Dialogs : public WindowFixture {
protected:
    // The shared dialog is made on demand, so call this only after OpenYesNoWindowBmp has run in
    // the current game. The same holds for box() and CreateModalSlip.
    CWin_SysYesNo& yesNo() { return *sys().m_winYesNo; }
    CWin_Box& box() { return *sys().m_winModalBox; }
    // Taps the middle of the button from its real size, so it works for any slot that holds one.
    // The tap only starts the press; the window reports it some moves later, so callers must step
    // on.
    void TapButton(CWin_Base& w, int slot) {
        const CChrWork* b = w.GetButton()->GetWork(slot);
        Tap(b->GetXPos() + b->GetWidth() / 2, b->GetYPos() + b->GetHeight() / 2);
    }
    // Ticks until the yes/no dialog answers, at most `limit`; the answer or -1.
    int WaitAnswer(int limit = 6) {
        // The answer is read before each tick, so one that is already there costs no time. Six
        // ticks are enough for a button, which reports on the fourth move, and a result of -1
        // means that the whole limit passed in silence.
        for (int i = 0; i < limit && WinLib::GetYesNoWindowButton() == -1; i++) Step();
        return WinLib::GetYesNoWindowButton();
    }
};

// One expected size; yesNo selects both the facade call and the window that is measured.
struct SizeRow {
    const char* use;
    bool yesNo;
    const UTF8::Lines* lines;
    int width, height;
};

// All sizes follow the character and line rule with the button band. The Japanese erase question
// is 16 + 34 * 9 = 322 wide and 16 + 96 + 36 * 5 = 292 high; the English save error is 16 + 34 *
// 16 = 560 wide. A change to a text that alters its widest line or its line count has to be
// followed in this table.
TEST_F(Dialogs, SizesFromTheirTextsInBothLanguages) {
    const SizeRow rows[] = {
        // use                   yes/no  lines                          W    H
        {"erase, Japanese",      true,   &UTF8::DELETE_MESSAGE[0],      322, 292},
        {"erase, English",       true,   &UTF8::DELETE_MESSAGE[1],      424, 256},
        {"failed load, Japanese", true,  &UTF8::LOAD_ERROR[0],          356, 544},
        {"failed load, English", true,   &UTF8::LOAD_ERROR[1],          424, 508},
        {"to the title, Japanese", true, &UTF8::CONFIG_TITLE_CHECK_JP,  356, 256},
        {"to the title, English", true,  &UTF8::CONFIG_TITLE_CHECK_EN,  424, 256},
        {"failed save, Japanese", false, &UTF8::SAVE_ERROR[0],          356, 220},
        {"failed save, English", false,  &UTF8::SAVE_ERROR[1],          560, 256},
    };
    StartGame(pf::Mode::Web);
    for (const SizeRow& row : rows) {
        if (row.yesNo) {
            WinLib::OpenYesNoWindowBmp(*row.lines);
            EXPECT_EQ(yesNo().GetFrameWidth(), row.width) << row.use;
            EXPECT_EQ(yesNo().GetFrameHeight(), row.height) << row.use;
            WinLib::CloseYesNoWindow();
        } else {
            WinLib::CreateModalSlip(*row.lines);
            EXPECT_EQ(box().GetFrameWidth(), row.width) << row.use;
            EXPECT_EQ(box().GetFrameHeight(), row.height) << row.use;
            box().Close();
        }
        // Gives the dialog just closed time to leave before the next row opens it again; closing
        // takes three moves at most.
        Step(4);
    }
    // Opened directly with characters and lines and no button, so no band is added: 16 + 34 * 6 =
    // 220 by 16 + 36 = 52, and 16 + 34 * 20 = 696 by 16 + 36 * 10 = 376.
    CWin_Slip version, error;
    version.Open(&sys(), CWin_Base::MODE_LT, 12, 360, 6, 1, CWin_Base::ALIGN_CENTER);
    error.Open(&sys(), CWin_Base::MODE_LT, 8, 16, 20, 10, CWin_Base::ALIGN_LEFT);
    EXPECT_EQ(version.GetFrameWidth(), 220);
    EXPECT_EQ(version.GetFrameHeight(), 52);
    EXPECT_EQ(error.GetFrameWidth(), 696);
    EXPECT_EQ(error.GetFrameHeight(), 376);
}

// The English save-error box would be 560 pixels wide on a 450-pixel phone screen.
TEST_F(Dialogs, TheMessageBoxFitsThePhoneScreenAndBothDialogsAreCentredOnTheGameArea) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        StartGame(mode);
        WinLib::CreateModalSlip(UTF8::SAVE_ERROR[1]);
        WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[0]);
        Step(4);
        // Read after StartGame because the centre of the game area depends on the build.
        const int cx = LiquidLib::GetCenterWidth(), cy = LiquidLib::GetCenterHeight();
        // The casts give both pointers the one type that the braced list needs.
        for (CWin_Base* w : {static_cast<CWin_Base*>(&box()), static_cast<CWin_Base*>(&yesNo())}) {
            EXPECT_EQ(w->m_nDstX + w->GetFrameWidth() / 2, cx) << ModeName(mode);
            EXPECT_EQ(w->m_nDstY + w->GetFrameHeight() / 2, cy) << ModeName(mode);
        }
        EXPECT_LE(box().GetFrameWidth(), sys().m_nDotWidth) << ModeName(mode);
        // On the phone the box is cut to whole characters: twelve give 16 + 34 * 12 = 424, while
        // thirteen would give 458 and pass the 450 pixel screen.
        EXPECT_EQ(box().GetFrameWidth(), Def::IsWeb() ? 560 : 424) << ModeName(mode);
        Stop();
    }
}

// Callers poll for the answer, so it must survive any number of reads and ticks. Answering does
// not close the dialog; only the caller's CloseYesNoWindow does, and that also resets the answer
// to -1.
TEST_F(Dialogs, TheYesNoAnswerIsKeptUntilCloseAndClearedAtOnce) {
    StartGame(pf::Mode::Web);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);  // never made
    WinLib::CloseYesNoWindow();                     // safe
    WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[0]);
    Step(4);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);
    PressKey(CBaseSystem::KEYCODE_ESC);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), 1);
    // Neither the earlier read nor five more ticks use the answer up.
    Step(5);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), 1);
    PressKey(CBaseSystem::KEYCODE_SPACE);  // a later answer while open replaces it
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), 0);
    WinLib::CloseYesNoWindow();
    // Already cleared while the dialog is still shrinking, so a caller that polls during the
    // closing cannot take the old answer twice.
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);
    EXPECT_TRUE(yesNo().IsClosing());
    Step(3);
    EXPECT_FALSE(sys().m_Window->IsEntry(&yesNo()));
    WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[0]);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);
}

// One way of answering on one build. The button counts only when key is 0, and an answer of -1
// means that the input must be ignored.
struct InputRow {
    pf::Mode mode;
    int key;  // 0: a tap on the button instead
    int button;
    int answer;
};

// Answer 0 is yes, from Enter, Space or the OK button, and 1 is no, from Esc or the close button.
// The phone rows with keys expect -1, so WaitAnswer runs its full six ticks there.
TEST_F(Dialogs, KeysAnswerOnTheWebBuildOnlyAndThePointerOnEveryBuild) {
    const InputRow rows[] = {
        // mode             key                          button                    answer
        {pf::Mode::Web,     CBaseSystem::KEYCODE_ENTER,  0,                        0},
        {pf::Mode::Web,     CBaseSystem::KEYCODE_SPACE,  0,                        0},
        {pf::Mode::Web,     CBaseSystem::KEYCODE_ESC,    0,                        1},
        {pf::Mode::Web,     0,                           CWin_SysYesNo::BTN_OK,    0},
        {pf::Mode::Web,     0,                           CWin_SysYesNo::BTN_CLOSE, 1},
        {pf::Mode::Android, CBaseSystem::KEYCODE_ENTER,  0,                        -1},
        {pf::Mode::Android, CBaseSystem::KEYCODE_ESC,    0,                        -1},
        {pf::Mode::Android, 0,                           CWin_SysYesNo::BTN_OK,    0},
        {pf::Mode::Android, 0,                           CWin_SysYesNo::BTN_CLOSE, 1},
        {pf::Mode::IPhone,  CBaseSystem::KEYCODE_SPACE,  0,                        -1},
        {pf::Mode::IPhone,  0,                           CWin_SysYesNo::BTN_OK,    0},
    };
    for (const InputRow& row : rows) {
        StartGame(row.mode);
        WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[1]);
        // The dialog reads input from its fourth move on, once the opening and the settle move are
        // over.
        Step(4);
        if (row.key)
            PressKey(row.key);
        else
            TapButton(yesNo(), row.button);
        EXPECT_EQ(WaitAnswer(), row.answer) << ModeName(row.mode) << " key " << row.key << " button " << row.button;
        // Every row gets a new game, so no answer or key state is carried into the next one.
        Stop();
    }
}

TEST_F(Dialogs, TheMessageBoxClosesOnKeysOnlyOnTheWebBuildAndOnItsButtonEverywhere) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        StartGame(mode);
        WinLib::CreateModalSlip(UTF8::SAVE_ERROR[0]);
        EXPECT_FALSE(WinLib::IsCloseSlip());
        Step(4);
        PressKey(CBaseSystem::KEYCODE_ENTER);
        EXPECT_EQ(WinLib::IsCloseSlip(), Def::IsWeb()) << ModeName(mode);
        // On the web the key has already started the closing, so only the phone build still has an
        // open box whose button can be tapped.
        if (!Def::IsWeb()) {
            TapButton(box(), CWin_Base::SYSBTN_CLOSE);
            Step(3);
            EXPECT_FALSE(WinLib::IsCloseSlip());
            Step();  // the button reports the tap on the fourth move after its press
            EXPECT_TRUE(WinLib::IsCloseSlip()) << ModeName(mode);
        }
        EXPECT_TRUE(box().IsClosing());
        // Three moves take a fully open box away, and the mask has to go with it.
        Step(3);
        EXPECT_FALSE(sys().m_Window->IsEntry(&box()));
        EXPECT_FALSE(sys().m_Window->IsMask());
        Stop();
    }
}

// A key held from before the opening is used; one pressed during the opening and still down counts.
TEST_F(Dialogs, AKeyHeldAcrossTheOpeningIsNotTakenButOnePressedDuringItIs) {
    StartGame(pf::Mode::Web);
    KeyDown(CBaseSystem::KEYCODE_ENTER);
    // The tick lets the game see the key as down before the box opens; that is what marks it as an
    // old press.
    Step();
    WinLib::CreateModalSlip(UTF8::SAVE_ERROR[0]);
    // Longer than the four moves the box needs before it reads keys, so a wrongly accepted Enter
    // would show here.
    Step(6);
    EXPECT_FALSE(WinLib::IsCloseSlip());
    KeyUp(CBaseSystem::KEYCODE_ENTER);
    Step();
    WinLib::CloseYesNoWindow();
    box().Close();
    Step(3);
    WinLib::CreateModalSlip(UTF8::SAVE_ERROR[0]);
    // After this first move the box is still growing. Space goes down now and stays down, and the
    // fourth move, the first to run the box's logic, takes it.
    Step();
    KeyDown(CBaseSystem::KEYCODE_SPACE);
    Step(3);
    EXPECT_TRUE(WinLib::IsCloseSlip());
}

// The order of registration decides which box is on top, so upper must be entered after lower.
// Control passes down only on the tick after upper starts to close, hence the step before the
// second key.
TEST_F(Dialogs, OnlyTheTopmostInputDialogHasControlUntilItStartsClosing) {
    StartGame(pf::Mode::Web);
    CWin_Box lower, upper;
    WinLib::Entry(&lower, false);
    lower.Open(&sys(), UTF8::SAVE_ERROR[0], 200, 200);
    WinLib::Entry(&upper, false);
    upper.Open(&sys(), UTF8::SAVE_ERROR[1], 300, 400);
    Step(4);
    EXPECT_TRUE(upper.IsControl());
    EXPECT_FALSE(lower.IsControl());
    PressKey(CBaseSystem::KEYCODE_ENTER);
    EXPECT_TRUE(upper.IsClosing());
    EXPECT_TRUE(lower.IsOpened());  // the key went to the upper one only
    Step();
    EXPECT_TRUE(lower.IsControl());
    PressKey(CBaseSystem::KEYCODE_ESC);
    EXPECT_TRUE(lower.IsClosing());
}

// The three opening moves do not use up the timer. It is first counted when the window's logic
// runs, on move four, and a timer of 1 ends right there.
TEST_F(Dialogs, ATextWindowWithTimerOneClosesOnItsFourthMove) {
    StartGame(pf::Mode::Web);
    WinLib::OpenSlip(u"v1.0.1", 300, 1);
    CWin_Slip& slip = *sys().m_winPlace;
    Step(3);
    EXPECT_FALSE(slip.IsClose());
    Step();
    EXPECT_TRUE(slip.IsClosing());
}

// No dialog is opened first, so each call meets a window that does not exist. The close queries
// must then answer true, or code waiting for a message to go away would wait for ever.
TEST_F(Dialogs, TheFacadeIsSafeForSharedWindowsNeverMade) {
    StartGame(pf::Mode::Web);
    EXPECT_TRUE(WinLib::IsCloseSlip());
    EXPECT_TRUE(WinLib::IsCloseModalSlip());
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);
    WinLib::CloseYesNoWindow();
    WinLib::CloseSlip();
    WinLib::DeletePlace();
    Step();
    EXPECT_EQ(sys().m_Window->GetCount(), 0);
}

// Opened with a timer and a fixed centre, 20 characters wide. DeletePlace skips the closing moves:
// after two ticks the slip is still opening, yet it is closed and out of the manager without
// another step.
TEST_F(Dialogs, ThePlaceSlipOpensAtItsPlaceAndIsRemovedAtOnce) {
    StartGame(pf::Mode::Web);
    WinLib::OpenPlace(u"STAGE 1");
    CWin_Slip& slip = *sys().m_winPlace;
    EXPECT_EQ(slip.GetTimer(), WinLib::PLACE_TIME);
    EXPECT_EQ(slip.m_nDstX + slip.GetFrameWidth() / 2, WinLib::PLACE_XPOS);
    EXPECT_EQ(slip.GetFrameWidth(), 16 + 34 * 20);
    Step(2);
    WinLib::DeletePlace();
    EXPECT_TRUE(slip.IsClosed());
    EXPECT_FALSE(sys().m_Window->IsEntry(&slip));
}

TEST_F(Dialogs, TheTraceNamesEachWindowThatOpensAndCloses) {
    StartGame(pf::Mode::Web);
    // Drops what starting the game has logged, so only the dialogs below are compared.
    platform.trace.Clear();
    WinLib::OpenYesNoWindowBmp(UTF8::DELETE_MESSAGE[0]);
    Step(4);
    // No tick follows, so the expected close line must be written when the closing begins and not
    // when the window is gone.
    WinLib::CloseYesNoWindow();
    WinLib::CreateModalSlip(UTF8::SAVE_ERROR[0]);
    std::vector<std::string> windows;
    // Keeps only the window lines and cuts each one after its first space, so the comparison does
    // not depend on the leading field.
    for (const std::string& line : platform.trace.Lines())
        if (line.find(" window ") != std::string::npos) windows.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(windows, (std::vector<std::string>{"window CWin_SysYesNo open", "window CWin_SysYesNo close",
                                                 "window CWin_Box open"}));
}

}  // namespace
