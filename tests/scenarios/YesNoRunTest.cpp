// A yes/no question over another window on the headless host: the web build
// answers it by key, a phone build by a tap on its yes button. The trace shows
// the capture, the dialog and the return; a PNG is written at each stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DefLib.h"
#include "Main.h"
#include "UTF8.h"
#include "WinLib.h"
#include "base/CBmpWallLq.h"
#include "base/CButtonManage.h"
#include "entry/Entry.h"
#include "game/CChrWork.h"
#include "platform/Platform.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "window/CWinManage.h"
#include "window/CWin_Slip.h"
#include "window/CWin_SysYesNo.h"
#include "support/GameRun.h"

namespace {

class YesNoRun : public ::testing::TestWithParam<pf::Mode> {
protected:
    void SetUp() override {
        host = StartGameToTitle(GetParam());
        // The title's fade from black runs out first.
        while (lumora::EntryMain()->m_Fade->IsFade() && host->Tick() < 200) host->Step();
        LeaveTitleForQuietScene(*lumora::EntryMain());
    }
    void TearDown() override { lumora::ResetEntry(); }

    std::string Shot(const std::string& stage) {
        const std::string name = "yesno_" + std::string(Def::IsWeb() ? "web" : "android") + "_" + stage + ".png";
        const std::string file = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(pf::HeadlessHost::WritePng(host->Frame(), file));
        return file;
    }
    // The trace lines of the window kit from the given line on, without their ticks.
    std::vector<std::string> KitLines(size_t from) {
        std::vector<std::string> out;
        const auto& lines = pf::Get().trace.Lines();
        for (size_t i = from; i < lines.size(); i++) {
            const std::string rest = lines[i].substr(lines[i].find(' ') + 1);
            if (rest.rfind("window ", 0) == 0 || rest.rfind("capture ", 0) == 0) out.push_back(rest);
        }
        return out;
    }
    // Counts the pixels of a focused window's fill (0.9 over the dark title) inside a window's
    // final rectangle on the screen.
    int CountFill(const pf::Bitmap& frame, const CWin_Base& w) {
        int n = 0;
        const int top = DefLib::GetTopPadding();
        for (int y = w.m_nDstY + top; y < w.m_nDstY + top + w.GetFrameHeight() && y < frame.Height(); y++)
            for (int x = std::max(0, w.m_nDstX); x < w.m_nDstX + w.GetFrameWidth() && x < frame.Width(); x++)
            {
                const uint32_t c = frame.GetPixel(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                n += r < 0x10 && g >= 0x30 && g <= 0x48 && b >= 0x68 && b <= 0x80;
            }
        return n;
    }

    std::unique_ptr<pf::HeadlessHost> host;
};

TEST_P(YesNoRun, AQuestionOverAnotherWindowIsAnsweredAndTheWindowComesBack) {
    Main& sys = *lumora::EntryMain();
    CWinManage& manager = *sys.m_Window;
    // The other window: a text window in the upper part of the game area.
    CWin_Slip note;
    note.Open(&sys, CWin_Base::MODE_LT, 20, 20, 8, 2, CWin_Base::ALIGN_LEFT);
    sys.EntryWindow(&note);
    note.SetText(0, u"メモ NOTE");
    note.SetText(1, u"under it");
    host->Step(5);
    ASSERT_TRUE(note.IsOpened());
    Shot("1_before");
    EXPECT_GT(CountFill(host->Frame(), note), 1000);

    const size_t from = pf::Get().trace.Lines().size();
    // Outlined: nothing in this build sets the canvas to its double scale yet, which a
    // frame drawn into the canvas needs to stand where the dialog is.
    WinLib::OpenYesNoWindow(UTF8::DELETE_MESSAGE[GetParam() == pf::Mode::Web ? 1 : 0]);
    CWin_SysYesNo& dialog = *sys.m_winYesNo;
    host->Step(4);
    ASSERT_TRUE(dialog.IsOpened());
    EXPECT_TRUE(manager.IsMask());
    EXPECT_TRUE(sys.m_WallPaper.IsCapture());
    EXPECT_FALSE(note.IsShow());
    const pf::Bitmap asking = host->Frame();
    Shot("2_question");
    EXPECT_EQ(CountFill(asking, note), 0);  // hidden under the capture
    EXPECT_GT(CountFill(asking, dialog), 10000);

    if (Def::IsWeb()) {
        host->Press(CBaseSystem::KEYCODE_ENTER);
        host->Step(2);
    } else {
        const CChrWork* yes = dialog.GetButton()->GetWork(CWin_SysYesNo::BTN_OK);
        host->Tap(yes->GetXPos() + yes->GetWidth() / 2, yes->GetYPos() + yes->GetHeight() / 2 + DefLib::GetTopPadding());
        for (int i = 0; i < 8 && WinLib::GetYesNoWindowButton() == -1; i++) host->Step();
    }
    // The owner's poll: the answer, then the close.
    ASSERT_EQ(WinLib::GetYesNoWindowButton(), CWin_SysYesNo::RES_OK);
    WinLib::CloseYesNoWindow();
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), -1);
    host->Step(2);
    EXPECT_FALSE(note.IsShow());  // still frozen while the dialog shrinks
    host->Step();
    EXPECT_TRUE(note.IsShow());
    EXPECT_FALSE(sys.m_WallPaper.IsCapture());
    EXPECT_FALSE(manager.IsEntry(&dialog));
    host->Step();
    const pf::Bitmap after = host->Frame();
    Shot("3_after");
    EXPECT_GT(CountFill(after, note), 1000);
    EXPECT_EQ(CountFill(after, dialog), 0);

    EXPECT_EQ(KitLines(from), (std::vector<std::string>{"capture on", "window CWin_SysYesNo open",
                                                        "window CWin_SysYesNo close", "capture off"}));
}

std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    return info.param == pf::Mode::Web ? "WebByKey" : "AndroidByTap";
}

INSTANTIATE_TEST_SUITE_P(WebAndPhone, YesNoRun, ::testing::Values(pf::Mode::Web, pf::Mode::Android), ModeName);

}  // namespace
