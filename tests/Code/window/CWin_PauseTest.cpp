// The pause and ending dialogs on their own: where their buttons and labels stand in
// both languages, the click boxes of the ending dialog, and what a press reports.
#include <gtest/gtest.h>

#include <string>

#include "Code/CoreFixture.h"
#include "DefLib.h"
#include "GameLib.h"
#include "WinLib.h"
#include "base/CButtonManage.h"
#include "game/CChrWork.h"
#include "window/CWin_Pause.h"
#include "window/CWin_Tweet.h"

namespace {

// Runs each dialog by itself over the title screen of the web build. A test makes the window a
// local, hands its address to WinLib::Entry, opens it with the shared system object and lets four
// ticks pass before it measures or presses anything. Tap aims at the position read back from the
// sprite, so presses follow the layout. The answer comes through GetDecide, which clears it on
// reading, while the ending dialog also writes its click boxes into sys(). Each window is ended by
// Delete or Close while still in scope.
class PlayDialogs : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        TickToTitle();
    }
    // The sprite's top-left corner in game-area pixels.
    static std::pair<int, int> Corner(const CWin_Base& win, int id) {
        // A missing button manager or sprite gives (-1, -1), so a layout check fails with a
        // readable pair instead of crashing. Fractions are cut off by the int casts.
        const CChrWork* b = win.GetButton() ? win.GetButton()->GetWork(id) : nullptr;
        return b ? std::pair{int(b->GetXPos()), int(b->GetYPos())} : std::pair{-1, -1};
    }
    static std::pair<int, int> TextAt(const CWin_Base& win, int line) {
        const pf::TextField* f = win.GetTextField(line);
        return f ? std::pair{int(f->x), int(f->y)} : std::pair{-1, -1};
    }
    void Tap(const CWin_Base& win, int id) {
        const auto [x, y] = Corner(win, id);
        // 42 is half of the 84-pixel button width. For a missing button the press would land at
        // (41, 41) and the test would run on.
        Move(x + 42, y + 42);
        MouseDown();
        // The button is held over one tick, so press and release fall in different ticks; six more
        // pass before the caller reads the answer.
        Tick();
        MouseUp();
        Tick(6);
    }
};

TEST_F(PlayDialogs, ThePauseDialogsLayoutInBothLanguages) {
    struct Case {
        int lang;
        const char16_t *resume, *menu;
        int resumeSize;  // "ゲームに戻る" is one size smaller, as wide as its button
    };
    const Case cases[] = {
        {Def::LANG_JP, u"ゲームに戻る", u"メニュー", 14},
        {Def::LANG_EN, u"  Resume  ", u"   Menu   ", 16},
    };
    for (const Case& c : cases) {
        // Set before the window is built and opened, because the labels are expected in this
        // language.
        GameLib::SetLanguage(c.lang);
        CWin_Pause win;
        WinLib::Entry(&win, true);
        win.Open(&sys());
        Tick(4);
        ASSERT_TRUE(win.IsDrawBody());
        // 300 x 120 about the game area's centre (292, 350).
        EXPECT_EQ(win.m_nDstX, 142);
        EXPECT_EQ(win.m_nDstY, 290);
        EXPECT_EQ(win.m_nWinWidth, 300);
        EXPECT_EQ(win.m_nWinHeight, 120);
        // The left button is 14 in from the corner: 142 + 14 = 156 and 290 + 14 = 304. The right
        // one is placed from the far edge: 142 + 8 + 300 - 107 = 343.
        EXPECT_EQ(Corner(win, CWin_Pause::BTN_CLOSE), (std::pair{156, 304}));
        EXPECT_EQ(Corner(win, CWin_Pause::BTN_HOME), (std::pair{343, 304}));
        EXPECT_EQ(win.GetText(CWin_Pause::TEXT_BTN_CLOSE), std::u16string(c.resume));
        EXPECT_EQ(win.GetText(CWin_Pause::TEXT_BTN_HOME), std::u16string(c.menu));
        EXPECT_EQ(TextAt(win, CWin_Pause::TEXT_BTN_CLOSE).second, 290 + 8 + 84);
        // Compares only the distance between the two labels, so their common left offset is not
        // pinned down here.
        EXPECT_EQ(TextAt(win, CWin_Pause::TEXT_BTN_HOME).first - TextAt(win, CWin_Pause::TEXT_BTN_CLOSE).first,
                  300 - CWin_Base::TDR_BUTTON);
        EXPECT_EQ(win.GetTextField(CWin_Pause::TEXT_BTN_CLOSE)->defaultFormat.size, c.resumeSize);
        EXPECT_EQ(win.GetTextField(CWin_Pause::TEXT_BTN_HOME)->defaultFormat.size, 16);
        win.Delete();
    }
}

// Only the two buttons answer, each once; Esc, Enter and Space do nothing.
TEST_F(PlayDialogs, ThePauseDialogAnswersByItsButtonsOnly) {
    CWin_Pause win;
    WinLib::Entry(&win, true);
    win.Open(&sys());
    Tick(4);
    for (int key : {CBaseSystem::KEYCODE_ESC, CBaseSystem::KEYCODE_ENTER, CBaseSystem::KEYCODE_SPACE}) {
        KeyDown(key);
        Tick(2);
        KeyUp(key);
        // Read inside the loop, so that a failure names the key that caused it.
        EXPECT_EQ(win.GetDecide(), CWin_Pause::SELECT_NONE) << key;
    }
    EXPECT_TRUE(win.IsOpened());
    Tap(win, CWin_Pause::BTN_HOME);
    EXPECT_EQ(win.GetDecide(), CWin_Pause::BTN_HOME);
    EXPECT_EQ(win.GetDecide(), CWin_Pause::SELECT_NONE);
    win.Delete();
}

TEST_F(PlayDialogs, TheEndingDialogsLayoutAndLinkBoxes) {
    struct Case {
        int lang;
        const char16_t *tweet, *menu;
    };
    const Case cases[] = {
        {Def::LANG_JP, u" つぶやく ", u"メニュー"},
        {Def::LANG_EN, u"  Tweet   ", u"   Menu   "},
    };
    for (const Case& c : cases) {
        GameLib::SetLanguage(c.lang);
        CWin_Tweet win;
        WinLib::Entry(&win, true);
        win.Open(&sys());
        Tick(4);
        // 440 x 400 about the centre: the corner at (72, 150).
        EXPECT_EQ(win.m_nDstX, 72);
        EXPECT_EQ(win.m_nDstY, 150);
        EXPECT_EQ(Corner(win, CWin_Tweet::BTN_TITLE), (std::pair{72 + 14 + 70, 150 + 14}));
        EXPECT_EQ(Corner(win, CWin_Tweet::BTN_TWEET), (std::pair{72 + 14, 150 + 14 + 80}));
        // The same right-edge rule as the pause dialog's menu button: 72 + 8 + 440 - 107 = 413.
        EXPECT_EQ(Corner(win, CWin_Tweet::BTN_HOME), (std::pair{72 + 8 + 440 - 107, 150 + 14 + 80}));
        EXPECT_EQ(Corner(win, CWin_Tweet::BTN_ADVERTISE), (std::pair{72 + 14 + 5, 150 + 8 + 400 - 107}));
        EXPECT_EQ(win.GetText(CWin_Tweet::TEXT_BTN_TWEET), std::u16string(c.tweet));
        EXPECT_EQ(win.GetText(CWin_Tweet::TEXT_BTN_HOME), std::u16string(c.menu));
        EXPECT_EQ(TextAt(win, CWin_Tweet::TEXT_BTN_TWEET).second, 150 + 8 + 164);
        // The tweet box on the tweet button, the advert box on the banner.
        EXPECT_EQ(sys().m_nTwitterXPos, 86);
        EXPECT_EQ(sys().m_nTwitterYPos, 244);
        EXPECT_EQ(sys().m_nTwitterWidth, 84);
        EXPECT_EQ(sys().m_nAdvertiseXPos, 91);
        EXPECT_EQ(sys().m_nAdvertiseYPos, 451);
        const CChrWork* banner = win.GetButton()->GetWork(CWin_Tweet::BTN_ADVERTISE);
        // The advert box must match the banner sprite's own size, so the expected values are taken
        // from the sprite and not written as numbers.
        EXPECT_EQ(sys().m_nAdvertiseWidth, banner->GetWidth());
        EXPECT_EQ(sys().m_nAdvertiseHeight, banner->GetHeight());
        win.Close();
        // Checked before the next tick: Close itself must empty both boxes, not a later step of
        // the closing.
        EXPECT_EQ(sys().m_nTwitterWidth, 0);
        EXPECT_EQ(sys().m_nAdvertiseWidth, 0);
        Tick(4);
    }
}

// The picture never answers; a tweet press both sends the tweet and is reported.
TEST_F(PlayDialogs, TheEndingDialogsPictureIsNoButton) {
    CWin_Tweet win;
    WinLib::Entry(&win, true);
    win.Open(&sys());
    Tick(4);
    Tap(win, CWin_Tweet::BTN_TITLE);
    EXPECT_EQ(win.GetDecide(), CWin_Tweet::SELECT_NONE);
    // Drops the earlier trace lines, so an "open" entry found below can only come from the tweet
    // press.
    platform.trace.Clear();
    Tap(win, CWin_Tweet::BTN_TWEET);
    EXPECT_EQ(win.GetDecide(), CWin_Tweet::BTN_TWEET);
    bool opened = false;
    for (const std::string& line : platform.trace.Lines()) opened |= line.find(" open ") != std::string::npos;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(win.IsOpened()) << "the dialog stays";
    win.Delete();
}

}  // namespace
