// The window kit on the headless host: a full-screen window with Japanese and
// English texts and a button of every kind is opened over the title, tapped
// through, written to window_kit_web.png or window_kit_android.png and closed.
#include <gtest/gtest.h>

#include <string>

#include "CChrPrm.h"
#include "Code/window/WinDriver.h"
#include "DefLib.h"
#include "Main.h"
#include "UTF8.h"
#include "base/CButtonManage.h"
#include "entry/Entry.h"
#include "game/CChrWork.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "window/CWin_Base.h"
#include "support/GameRun.h"

namespace {

// Every button kind, with a caption under each, and texts in both languages.
class DemoWin : public CWin_Base {
public:
    // The values double as button slots and as indexes into reports, so BTN_COUNT has to stay
    // last: it sizes both the button set and the counters.
    enum { BTN_OK, BTN_CLOSE, BTN_NORMAL, BTN_HARD, BTN_CHECK, BTN_SCROLL, BTN_REPEAT, BTN_COUNT };
    enum { TEXT_JP_TITLE, TEXT_JP_1, TEXT_JP_2, TEXT_EN_1, TEXT_EN_2, TEXT_STATUS, TEXT_CAP_OK, TEXT_CAP_CLOSE, TEXT_COUNT };

    // The button and text slots are created first, because the table passed to SetArrange and the
    // setters after it address them by these ids.
    void Open(Main* sys) {
        _OpenFullScreen(sys);
        InitButton(BTN_COUNT);
        _CreateText(TEXT_COUNT, ALIGN_LEFT);
        static constexpr Arrange ROWS[] = {
            // kind          id              content                    x               y
            {LT_TEXT,        TEXT_JP_TITLE,  u"★ウィンドウの見本",       0,              0},
            {LT_TEXT,        TEXT_JP_1,      u"",                       0,              1},
            {LT_TEXT,        TEXT_JP_2,      u"",                       0,              2},
            {LT_TEXT,        TEXT_EN_1,      u"",                       0,              4},
            {LT_TEXT,        TEXT_EN_2,      u"",                       0,              5},
            {LT_TEXT,        TEXT_STATUS,    u"",                       0,              7},
            {LT_BUTTON,      BTN_NORMAL,     CChrPrm::PRM_RAD_NORMAL,   0,              330},
            {LT_BUTTON,      BTN_HARD,       CChrPrm::PRM_RAD_HARD,     120,            330},
            {LT_BUTTON,      BTN_CHECK,      CChrPrm::PRM_BATTLE_CHK,   250,            338},
            {LT_BUTTON,      BTN_SCROLL,     CChrPrm::PRM_GMENU_LEFT,   290,            338},
            {LT_BUTTON,      BTN_REPEAT,     CChrPrm::PRM_BTN_PLUS,     330,            300},
            {LT_BUTTON_B,    BTN_OK,         CChrPrm::PRM_BTN_OK,       0,              BTB_BUTTON},
            {LT_BUTTON_RB,   BTN_CLOSE,      CChrPrm::PRM_BTN_CLOSE,    0,              BTB_BUTTON},
            {LT_TEXTD_B,     TEXT_CAP_OK,    u"決定 OK",                TDL_BUTTON,     0},
            {LT_TEXTD_RB,    TEXT_CAP_CLOSE, u"Close",                  TDR_BUTTON,     0},
        };
        SetArrange(ROWS);
        static constexpr FontSize SIZES[] = {{TEXT_CAP_OK, MENU_FONT_SIZE}, {TEXT_CAP_CLOSE, MENU_FONT_SIZE}};
        SetFontSizeList(SIZES);
        // The first index of the UTF8 tables picks the language, 0 for the Japanese slots and 1
        // for the English ones.
        SetText(TEXT_JP_1, UTF8::DELETE_MESSAGE[0][0]);
        SetText(TEXT_JP_2, UTF8::DELETE_MESSAGE[0][2]);
        SetText(TEXT_EN_1, UTF8::SAVE_ERROR[1][0]);
        SetText(TEXT_EN_2, UTF8::DELETE_MESSAGE[1][0]);
        SetFontColor(TEXT_JP_TITLE, 0xFFFFFF00);
        m_Button->GetWork(BTN_REPEAT)->m_nAlgo = CButtonManage::ALGO_DOWN;  // no table row has this kind
        m_Button->SelectRadio(BTN_NORMAL);
    }
    // A push is counted before it is acted on, so the push that closes the window is in reports
    // too. The return after _Close keeps the OK branch from running in the same frame.
    void Frame() override {
        if (!IsDrawBody()) return;
        const int pushed = GetPushButton();
        // A negative value means no push this frame and must not reach the array.
        if (pushed >= 0) reports[pushed]++;
        if (IsCancel(BTN_CLOSE)) {
            _Close();
            return;
        }
        if (IsOK(BTN_OK)) SetText(TEXT_STATUS, u"OK: 決定しました");
    }
    void Draw() override { DrawFrame(m_Graphics); }

    int reports[BTN_COUNT] = {};
};

class WindowKitRun : public ::testing::TestWithParam<pf::Mode> {
protected:
    // The host has to exist before the layer can join its stage, and StartGameToTitle creates it.
    void SetUp() override {
        host = StartGameToTitle(GetParam());
        host->platform().stage.AddChild(&layer);
    }
    // The stage holds a pointer to layer, a member that is destroyed before host, so it is taken
    // off here while both are alive. ResetEntry then ends the game before the host goes.
    void TearDown() override {
        host->platform().stage.RemoveChild(&layer);
        lumora::ResetEntry();
    }
    // The host's tick comes first, so the driver's frame sees the input of that tick. The test's
    // window is run by this driver, so a bare host->Step() would leave it standing still.
    void Step(int n = 1) {
        for (int i = 0; i < n; i++) {
            host->Step();
            driver.Frame();
        }
    }
    // A tap on the centre of a button; the button takes the click on the second step.
    void TapButton(int slot) {
        const CChrWork* b = win.GetButton()->GetWork(slot);
        // Button positions leave out the top padding of the screen, while the host takes stage
        // coordinates, so it is added to y.
        host->Tap(b->GetXPos() + b->GetWidth() / 2, b->GetYPos() + b->GetHeight() / 2 + DefLib::GetTopPadding());
        Step(2);
    }
    // Holds a button for the given ticks. The pointer is moved there a tick ahead of the press,
    // and one more tick after the release delivers it, so a hold of 8 takes 10 steps in all.
    void HoldButton(int slot, int ticks) {
        const CChrWork* b = win.GetButton()->GetWork(slot);
        const double x = b->GetXPos() + b->GetWidth() / 2;
        const double y = b->GetYPos() + b->GetHeight() / 2 + DefLib::GetTopPadding();
        host->Move(x, y);
        Step();
        pf::ScriptEvent down;
        down.tick = host->Tick();
        down.kind = pf::ScriptEvent::Kind::Down;
        down.x = x;
        down.y = y;
        host->Inject(down);
        Step(ticks);
        // Copying the press keeps the position, so the release lands on the same button.
        pf::ScriptEvent up = down;
        up.tick = host->Tick();
        up.kind = pf::ScriptEvent::Kind::Up;
        host->Inject(up);
        Step();
    }

    std::unique_ptr<pf::HeadlessHost> host;
    pf::Container layer;
    // Bound to layer by reference, so it has to be declared after it.
    WinDriver driver{layer};
    DemoWin win;
};

TEST_P(WindowKitRun, OpenTapThroughAndCloseAWindowOfEveryButtonKind) {
    Main& sys = *lumora::EntryMain();
    win.Open(&sys);
    driver.Entry(win);
    Step(4);
    ASSERT_TRUE(win.IsOpened());

    // Open selected BTN_NORMAL, so this tap has to move the radio selection.
    TapButton(DemoWin::BTN_HARD);
    EXPECT_EQ(win.GetButton()->GetSelectRadio(), DemoWin::BTN_HARD);
    TapButton(DemoWin::BTN_CHECK);
    EXPECT_TRUE(win.GetButton()->IsCheck(DemoWin::BTN_CHECK));
    TapButton(DemoWin::BTN_OK);
    // With the two steps inside TapButton this makes five ticks from tap to report, the same count
    // the close button needs below.
    Step(3);
    EXPECT_EQ(win.reports[DemoWin::BTN_OK], 1);
    EXPECT_EQ(win.GetText(DemoWin::TEXT_STATUS), u"OK: 決定しました");
    // The expected counts are exact and depend on the hold lengths: 8 ticks give two reports here,
    // 14 give two for BTN_REPEAT. Change a length and its count together.
    HoldButton(DemoWin::BTN_SCROLL, 8);
    EXPECT_EQ(win.reports[DemoWin::BTN_SCROLL], 2);
    HoldButton(DemoWin::BTN_REPEAT, 14);
    EXPECT_EQ(win.reports[DemoWin::BTN_REPEAT], 2);
    // Radio and check buttons change their state without being reported as pushes, although two of
    // them were tapped above. Counters never go below zero, so a zero sum means each is zero.
    EXPECT_EQ(win.reports[DemoWin::BTN_NORMAL] + win.reports[DemoWin::BTN_HARD] + win.reports[DemoWin::BTN_CHECK], 0);

    const pf::Bitmap frame = host->Frame();
    // The mode is part of the name, so the second run does not overwrite the picture of the first.
    const std::string name = std::string("window_kit_") + (Def::IsWeb() ? "web" : "android") + ".png";
    ASSERT_TRUE(pf::HeadlessHost::WritePng(frame, name));
    ::testing::Test::RecordProperty("picture", name);
    // The yellow title line and the white texts show, in full colour since the window has focus.
    const pf::TextField* title = win.GetTextField(DemoWin::TEXT_JP_TITLE);
    int yellow = 0, white = 0;
    for (int y = 0; y < frame.Height(); y++)
        for (int x = 0; x < frame.Width(); x++) {
            // The mask drops alpha, so the title colour 0xFFFFFF00 compares as 0xFFFF00.
            const uint32_t c = frame.GetPixel(x, y) & 0xFFFFFF;
            // Each comparison adds 0 or 1. Yellow counts only in the rows of the title field,
            // white anywhere in the frame.
            yellow += c == 0xFFFF00 && y >= title->y && y < title->y + title->height;
            white += c == 0xFFFFFF;
        }
    EXPECT_GT(yellow, 200);
    EXPECT_GT(white, 2000);

    TapButton(DemoWin::BTN_CLOSE);
    Step(2);
    // Four ticks after the tap the push is not yet reported, so the window still counts as open.
    EXPECT_TRUE(win.IsOpened());
    Step();  // the third tick after the click reports the close button
    EXPECT_TRUE(win.IsClose());
    // IsClose holds from the tick of the report, IsClosed only once the closing has run out, and
    // by then the driver has dropped the window from its list.
    Step(3);
    EXPECT_TRUE(win.IsClosed());
    EXPECT_TRUE(driver.list.empty());
}

// Becomes the suffix of the test name, which must be unique and may hold only letters, digits and
// underscores.
std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    return info.param == pf::Mode::Web ? "Web" : "Android";
}

INSTANTIATE_TEST_SUITE_P(WebAndPhone, WindowKitRun, ::testing::Values(pf::Mode::Web, pf::Mode::Android), ModeName);

}  // namespace
