#include "base/CButtonManage.h"

#include <gtest/gtest.h>

#include "CChrPrm.h"
#include "Code/window/WindowFixture.h"
#include "MouseLib.h"
#include "game/CChrWork.h"

namespace {

// A button pool stepped once a tick at the window manager's place, as a window does.
class Buttons : public WindowFixture {
protected:
    void StartPool(pf::Mode mode, int count = 6) {
        StartGame(mode);
        // As after the first pointer release, which the title screen makes of its own.
        sys().m_bDragScroll = true;
        btn.Create(&sys(), &layer, count);
        btn.SetMode(CButtonManage::MODE_NORMAL);
    }
    // One tick; the id the pool reports in it.
    int Next() {
        Tick();
        return btn.Frame();
    }
    std::vector<int> Next(int ticks) {
        std::vector<int> out;
        for (int i = 0; i < ticks; i++) out.push_back(Next());
        return out;
    }
    int Pattern(int id) { return btn.GetWork(id)->GetClip()->CurrentFrame() - 1; }
    // A tap on the slot's centre: the press tick, then the release leaves the click for the next tick.
    void TapSlot(int id, double dx = 20, double dy = 20) {
        const CChrWork* c = btn.GetWork(id);
        const double x = c->GetXPos() + dx, y = c->GetYPos() + dy;
        Hover(x, y);
        if (Def::IsPhone())
            TouchDown(x, y + DefLib::GetTopPadding());
        else
            MouseDown();
        Next();
        Release();
    }
    void HoldSlot(int id) {
        const CChrWork* c = btn.GetWork(id);
        Hover(c->GetXPos() + 8, c->GetYPos() + 8);
        Next();
        if (Def::IsPhone())
            TouchDown(c->GetXPos() + 8, c->GetYPos() + 8 + DefLib::GetTopPadding());
        else
            MouseDown();
    }
    // A slot of a kind that no table row has.
    CChrWork* AddKind(int id, int kind, double x, double y) {
        CChrWork* c = btn.Add(id, CChrPrm::PRM_BTN_PLUS, x, y);
        c->m_nAlgo = kind;
        return c;
    }

    CButtonManage btn;
};

const int N = -1;

TEST_F(Buttons, APushIsReportedOnceOnTheThirdTickAfterTheClick) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        StartPool(mode);
        btn.Add(2, CChrPrm::PRM_BTN_OK, 100, 200);
        TapSlot(2);
        std::vector<int> patterns;
        std::vector<int> reports;
        for (int i = 0; i < 6; i++) {
            reports.push_back(Next());
            patterns.push_back(Pattern(2));
        }
        EXPECT_EQ(reports, (std::vector<int>{N, N, N, 2, N, N}));
        // Pressed from the click on; then the hover look while the pointer stays, on the web build only.
        const int hover = Def::IsWeb() ? 1 : 0;
        EXPECT_EQ(patterns, (std::vector<int>{2, 2, 2, 2, hover, hover}));
        EXPECT_FALSE(MouseLib::IsClick());  // the button consumed it
        btn.Release();
        Stop();
    }
}

TEST_F(Buttons, TheClickGoesToTheFirstButtonUnderIt) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
    btn.Add(3, CChrPrm::PRM_BTN_CLOSE, 100, 200);
    TapSlot(0);
    EXPECT_EQ(Next(5), (std::vector<int>{N, N, N, 0, N}));
}

TEST_F(Buttons, OfTwoPressesReportedTogetherTheHigherIdWins) {
    StartPool(pf::Mode::Web);
    btn.Add(1, CChrPrm::PRM_BTN_OK, 100, 200);
    AddKind(4, CButtonManage::ALGO_SCROLL, 170, 200);  // over the push button's right edge
    // The click a tap left on the push button, and a new press over both at once: the push
    // takes the click, the scroll button the hold, on the same tick.
    TapSlot(1);
    Hover(175, 205);
    MouseDown();
    EXPECT_EQ(Next(4), (std::vector<int>{N, N, N, 4}));
}

TEST_F(Buttons, ScrollAndAutoRepeatButtonsReportWhileHeld) {
    StartPool(pf::Mode::Web);
    AddKind(0, CButtonManage::ALGO_SCROLL, 100, 200);
    AddKind(1, CButtonManage::ALGO_DOWN, 300, 200);
    auto heldTicks = [&](int id, int ticks) {
        HoldSlot(id);
        std::vector<int> at;
        for (int t = 1; t <= ticks; t++)
            if (Next() == id) at.push_back(t);
        Release();
        Next();
        return at;
    };
    // Held from tick 1: the scroll button reports on ticks 4, 8, 12 (t + 3, t + 7, t + 11).
    EXPECT_EQ(heldTicks(0, 12), (std::vector<int>{4, 8, 12}));
    // The hold count rises by two a held tick: the 2nd, 14th and 26th, then the 32nd and every 3rd.
    EXPECT_EQ(heldTicks(1, 41), (std::vector<int>{2, 14, 26, 32, 35, 38, 41}));
    // Let go, the count starts again.
    EXPECT_EQ(heldTicks(1, 2), (std::vector<int>{2}));
}

TEST_F(Buttons, RadioButtonsKeepTheSelectionAndReleaseEachOther) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_RAD_NORMAL, 100, 200);
    btn.Add(1, CChrPrm::PRM_RAD_HARD, 250, 200);
    btn.SelectRadio(0);
    EXPECT_EQ(btn.GetSelectRadio(), 0);
    Hover(0, 0);
    Next();
    EXPECT_EQ(Pattern(0), CButtonManage::BUTTON_DOWN);
    TapSlot(1);
    EXPECT_EQ(Next(), N);  // radio buttons report nothing
    EXPECT_EQ(btn.GetSelectRadio(), 1);
    EXPECT_EQ(Pattern(1), CButtonManage::BUTTON_DOWN);
    EXPECT_FALSE(btn.IsDown(0));
    Hover(0, 0);
    Next();
    EXPECT_EQ(Pattern(0), CButtonManage::BUTTON_NORMAL);
    EXPECT_EQ(Pattern(1), CButtonManage::BUTTON_DOWN);
    // Pressing the selected one again keeps it.
    TapSlot(1);
    Next();
    EXPECT_EQ(btn.GetSelectRadio(), 1);
    EXPECT_TRUE(btn.IsDown(1));
}

TEST_F(Buttons, ARadioButtonWithTheSoundFlagPlaysTheSelectSound) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_VOL_RADIO, 100, 200);
    btn.SetRadioGroup(0, 0, true);
    TapSlot(0);
    const size_t before = platform.trace.Lines().size();
    Next();
    bool played = false;
    for (size_t i = before; i < platform.trace.Lines().size(); i++)
        played |= platform.trace.Lines()[i].find("sound 17") != std::string::npos;
    EXPECT_TRUE(played);
}

TEST_F(Buttons, ACheckButtonTogglesAndKeepsItsState) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android}) {
        StartPool(mode);
        btn.Add(0, CChrPrm::PRM_BATTLE_CHK, 100, 200);
        const int hover = Def::IsWeb() ? CButtonManage::BUTTON_FOCUS : CButtonManage::BUTTON_NORMAL;
        TapSlot(0, 8, 8);
        Next();
        EXPECT_TRUE(btn.IsCheck(0));
        Hover(0, 0);
        Next();
        EXPECT_TRUE(btn.IsCheck(0));  // stays down when the pointer leaves
        TapSlot(0, 8, 8);
        Next();
        EXPECT_FALSE(btn.IsCheck(0));
        EXPECT_EQ(Pattern(0), hover);
        btn.Release();
        Stop();
    }
}

TEST_F(Buttons, DisabledOrHiddenButtonsNeitherReactNorChangeTheirLook) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
    btn.Add(1, CChrPrm::PRM_BTN_OK, 300, 200);
    btn.SetDisabled(0);
    btn.SetShow(1, false);
    EXPECT_FALSE(btn.IsUseButton(0));
    EXPECT_FALSE(btn.IsUseButton(1));
    for (int id : {0, 1}) {
        TapSlot(id);
        EXPECT_EQ(Next(4), (std::vector<int>{N, N, N, N}));
        EXPECT_TRUE(MouseLib::IsClick());  // nobody took it
        MouseLib::EndClick();
    }
    EXPECT_EQ(Pattern(0), CButtonManage::BUTTON_DISABLED);
    EXPECT_EQ(Pattern(1), CButtonManage::BUTTON_NORMAL);
}

// A press that was counting down when its button became unusable is dropped: it must not
// fire later, when the button is usable again, without a new tap.
TEST_F(Buttons, APressHeldOnAButtonThatBecameUnusableIsDropped) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_BTN_PLUS, 100, 200);
    struct Case {
        const char* what;
        void (*off)(CButtonManage&);
        void (*on)(CButtonManage&);
    };
    const Case cases[] = {
        {"disabled", [](CButtonManage& b) { b.SetDisabled(0); }, [](CButtonManage& b) { b.SetEnabled(0); }},
        {"hidden", [](CButtonManage& b) { b.SetShow(0, false); }, [](CButtonManage& b) { b.SetShow(0, true); }},
        {"paused", [](CButtonManage& b) { b.SetAllPause(true); }, [](CButtonManage& b) { b.SetAllPause(false); }},
        {"window unusable", [](CButtonManage& b) { b.SetMode(CButtonManage::MODE_NOUSE); },
         [](CButtonManage& b) { b.SetMode(CButtonManage::MODE_NORMAL); }},
    };
    for (const Case& c : cases) {
        TapSlot(0);
        EXPECT_EQ(Next(), N) << c.what;  // pressed
        c.off(btn);
        EXPECT_EQ(Next(3), (std::vector<int>{N, N, N})) << c.what;
        c.on(btn);
        EXPECT_EQ(Next(6), (std::vector<int>(6, N))) << c.what;
        EXPECT_FALSE(btn.IsDown(0)) << c.what;
    }
    // A new tap works as ever.
    TapSlot(0);
    EXPECT_EQ(Next(4), (std::vector<int>{N, N, N, 0}));
}

TEST_F(Buttons, PhonesShowNoHoverLookAndTheWebDoes) {
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::IPhone}) {
        StartPool(mode);
        btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
        Hover(120, 220);
        Next();
        EXPECT_EQ(Pattern(0), Def::IsWeb() ? 1 : 0);
        EXPECT_EQ(btn.GetMousePos(), 0);
        EXPECT_EQ(btn.GetFocusButton(), Def::IsWeb() ? 0 : N);
        Hover(0, 0);
        Next();
        EXPECT_EQ(Pattern(0), 0);
        btn.Release();
        Stop();
    }
}

TEST_F(Buttons, NothingReactsBeforeTheFirstPointerRelease) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
    TapSlot(0);
    sys().m_bDragScroll = false;
    EXPECT_EQ(Next(4), (std::vector<int>{N, N, N, N}));
    EXPECT_EQ(Pattern(0), 0);
    EXPECT_EQ(btn.GetMousePos(), N);
}

TEST_F(Buttons, PhonesWidenTheHitBoxByFivePixels) {
    struct Case {
        pf::Mode mode;
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {pf::Mode::Android, 95, 195, true},  {pf::Mode::Android, 188, 288, true},
        {pf::Mode::Android, 94, 250, false}, {pf::Mode::Android, 189, 250, false},
        {pf::Mode::Web, 100, 200, true},     {pf::Mode::Web, 183, 283, true},
        {pf::Mode::Web, 99, 250, false},     {pf::Mode::Web, 184, 250, false},
    };
    for (const Case& c : cases) {
        StartPool(c.mode);
        btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
        Hover(c.x, c.y);
        Next();
        EXPECT_EQ(btn.GetMousePos() == 0, c.hit) << c.x << "," << c.y;
        btn.Release();
        Stop();
    }
}

TEST_F(Buttons, ModesSetTheOpacityOfEverySlot) {
    StartGame(pf::Mode::Web);
    btn.Create(&sys(), &layer, 3);
    EXPECT_EQ(btn.GetMode(), CButtonManage::MODE_CLOSE);
    CChrWork* b = btn.Add(0, CChrPrm::PRM_BTN_OK, 100, 200);
    EXPECT_DOUBLE_EQ(b->GetClip()->alpha, 1.0);  // a slot filled later takes its row's opacity
    btn.SetMode(CButtonManage::MODE_NOUSE);
    EXPECT_DOUBLE_EQ(b->GetClip()->alpha, 0.4);
    Hover(120, 220);
    Next();
    EXPECT_EQ(btn.GetMousePos(), N);
    btn.SetMode(CButtonManage::MODE_NORMAL);
    EXPECT_DOUBLE_EQ(b->GetClip()->alpha, 1.0);
    btn.SetMode(CButtonManage::MODE_CLOSE);
    EXPECT_DOUBLE_EQ(b->GetClip()->alpha, 0.0);
}

TEST_F(Buttons, IdsOutsideThePoolAreIgnored) {
    StartPool(pf::Mode::Web, 2);
    for (int id : {-1, 2, 1000}) {
        EXPECT_EQ(btn.Add(id, CChrPrm::PRM_BTN_OK, 0, 0), nullptr);
        EXPECT_EQ(btn.GetWork(id), nullptr);
        EXPECT_FALSE(btn.IsUseButton(id));
        btn.SetDisabled(id);
        btn.SetEnabled(id);
        btn.SelectRadio(id);
        btn.SetShow(id, false);
        btn.Delete(id);
        btn.SetRadioGroup(id, 1, true);
        EXPECT_FALSE(btn.IsDown(id));
    }
    EXPECT_EQ(btn.Add(0, -1, 0, 0), nullptr);
    EXPECT_EQ(btn.GetSelectRadio(), N);
    // A slot deleted is forgotten.
    btn.Add(1, CChrPrm::PRM_BTN_OK, 0, 0);
    btn.Delete(1);
    EXPECT_EQ(btn.GetWork(1), nullptr);
    EXPECT_EQ(Next(), N);
}

TEST_F(Buttons, StopAndRestartAllReenableOnlyWhatTheStopDisabled) {
    StartPool(pf::Mode::Web);
    btn.Add(0, CChrPrm::PRM_BTN_OK, 0, 0);
    btn.Add(1, CChrPrm::PRM_BTN_OK, 100, 0);
    btn.Add(2, CChrPrm::PRM_LINE, 0, 100);
    btn.SetDisabled(1);
    btn.AllStop();
    EXPECT_TRUE(btn.IsAllStop());
    EXPECT_TRUE(btn.IsDisabled(0));
    btn.AllRestart();
    EXPECT_FALSE(btn.IsDisabled(0));
    EXPECT_TRUE(btn.IsDisabled(1));
    EXPECT_FALSE(btn.IsDisabled(2));
}

}  // namespace
