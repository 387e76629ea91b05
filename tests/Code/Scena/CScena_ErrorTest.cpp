/*
 * Drives the whole game to its title, sets a stop message and enters the error scene, then checks
 * the window that scene owns: its place, its texts, and its opening and closing.
 */
#include "Scena/CScena_Error.h"

#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "Scena/CScenaManage.h"
#include "UTF8.h"
#include "window/CWinManage.h"
#include "window/CWin_Slip.h"

namespace {

class ScenaError : public CoreFixture {};

// The error window shows the heading, the stop message and the address, and closes on leaving.
TEST_F(ScenaError, TheErrorWindowShowsTheStopMessageAndClosesWhenTheSceneIsLeft) {
    Start(pf::Mode::Web);
    TickToTitle();
    sys().m_strStopMessage = "bad id";
    sys().m_strStopAddress = "CreateWork";
    sys().m_Scena->Start(Def::SCENA_ERROR);
    CWin_Slip& win = *sys().m_Scena_Error->m_winError;
    EXPECT_TRUE(sys().m_Window->IsEntry(&win));
    EXPECT_EQ(win.m_nDstX, 8);
    EXPECT_EQ(win.m_nDstY, 16);
    EXPECT_EQ(win.GetText(0), UTF8::ERROR_STOP);
    EXPECT_EQ(win.GetText(1), u"bad id");
    EXPECT_EQ(win.GetText(2), u"CreateWork");
    Tick(4);
    EXPECT_TRUE(win.IsOpened());
    sys().m_Scena->Start(Def::SCENA_TITLE);
    // No Tick comes between, so leaving the scene must begin the closing inside the Start call
    // itself.
    EXPECT_TRUE(win.IsClosing());
}

}  // namespace
