// Story events as a player meets them: the stage's stream asks for the event, the
// event window plays its script one command a tick, taps (or keys) end its waits,
// and the run goes on with the party the event brought, saved once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CBChrPrm.h"
#include "CChrPrm.h"
#include "Code/CoreFixture.h"
#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "PlayerLib.h"
#include "Scena/CScena_Game.h"
#include "Scena/CScenaManage.h"
#include "base/CBChrManage.h"
#include "base/CChrManage.h"
#include "game/CBChrWork.h"
#include "game/CChrWork.h"
#include "game/CUserData.h"
#include "platform/Assets.h"
#include "platform/Display.h"
#include "table/AchieveTable.h"
#include "table/EventTable.h"
#include "window/CWin_Event.h"

namespace {

using G = CScena_Game;

class StoryEvent : public CoreFixture {
protected:
    // The game after its load, in a run of `stage` as the stage select starts it.
    void StartRun(int stage, pf::Mode mode = pf::Mode::Web) {
        Start(mode, 450, 800, 1, lumora::PlayStart{stage, false});
        TickToTitle();
    }
    G& game() { return *sys().m_Scena_Game; }
    CWin_Event& win() { return *game().m_winEvent; }

    // Ticks the run until the play scene has handed over to the event window.
    void TickToEvent() {
        for (int i = 0; i < 600 && game().GetMode() != G::MODE_EVENT; i++) Tick();
        ASSERT_EQ(game().GetMode(), G::MODE_EVENT);
    }
    // Ticks through the window's opening until the script has taken its first step: event tick 1.
    void TickToScript() {
        for (int i = 0; i < 10 && EventTable::GetPtr() == 0; i++) Tick();
        ASSERT_GT(EventTable::GetPtr(), 0);
        t = 1;
    }
    // Ticks on to event tick `to`.
    void TickTo(int to) {
        ASSERT_GE(to, t);
        Tick(to - t);
        t = to;
    }
    // A tap in the middle of the scene, pressed and released before the next tick.
    void Tap() {
        Move(LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight() - 50 + DefLib::GetTopPadding());
        MouseDown();
        MouseUp();
    }
    void Press(int code) {
        KeyDown(code);
        KeyUp(code);
    }
    // Taps each wait away until the play scene is back in battle.
    void TapThrough() {
        for (int i = 0; i < 400 && game().GetMode() == G::MODE_EVENT; i++) {
            Tap();
            Tick();
        }
        ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    }

    const CBChrWork* Actor(int slot) {
        const CBChrWork* actor = GameLib::GetBChrWork(slot);
        return actor && actor->IsUse() ? actor : nullptr;
    }
    int ActorCount() {
        int n = 0;
        for (int slot = 0; slot < Def::MAX_BCHAR; slot++) n += Actor(slot) != nullptr;
        return n;
    }
    int EffectSpriteCount() {
        int n = 0;
        for (int slot = Def::CHRCLEAR_START; slot <= Def::CHRCLEAR_END; slot++) n += sys().m_Char->Get(slot)->IsUse();
        return n;
    }
    const CChrWork* Board(int board) { return win().GetSlip(board); }
    // Whether the board shows the clip of that screen sprite row.
    static bool IsBoardOf(const CChrWork* board, int prm) {
        return board && board->GetClip() &&
               board->GetClip()->Symbol()->name == DefLib::GetClipSymbolName(CChrPrm::DATA_LIST[prm][CChrPrm::P_CHRNO]);
    }
    // The trace lines (without their ticks) written at platform tick `tick`.
    std::vector<std::string> TraceAt(int tick) {
        std::vector<std::string> out;
        const std::string prefix = std::to_string(tick) + " ";
        for (const std::string& line : platform.trace.Lines())
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        return out;
    }
    bool TracedNow(const std::string& line) {
        const std::vector<std::string> now = TraceAt(platform.tick);
        return std::find(now.begin(), now.end(), line) != now.end();
    }
    bool Traced(const std::string& line) {
        const auto& lines = platform.trace.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.substr(l.find(' ') + 1) == line; });
    }
    CUserData StoredUser() {
        CUserData user;
        user.SetFileNo(0);
        user.LoadCookie();
        return user;
    }

    int t = 0;  // event tick: 1 is the script's first step
};

struct Joining {
    int event, stage, flag;
    int newcomerPattern;  // of image 76, the newcomer's first figure
    int board;            // the second text board
    int memberImage;      // the new member's figure: that member's image, pattern 9
    int party;
};
const Joining kJoinings[] = {
    // event stage flag                        newcomer board                 member party
    {1,     1,    EventFlag::FLAG_STAGE1_END,  0,       CChrPrm::PRM_SLIP_2,  55,    2},
    {2,     3,    EventFlag::FLAG_STAGE3_END,  1,       CChrPrm::PRM_SLIP_3,  125,   3},
    {3,     6,    EventFlag::FLAG_STAGE6_END,  2,       CChrPrm::PRM_SLIP_4,  90,    4},
};

class JoiningEvent : public StoryEvent, public ::testing::WithParamInterface<Joining> {};

// Every step of a joining scene at its tick; taps made before a wait began never end it.
TEST_P(JoiningEvent, RunsOnItsTimelineTickByTick) {
    const Joining& c = GetParam();
    StartRun(c.stage);
    ASSERT_TRUE(GameLib::CreateEfcCChrWork(CChrPrm::PRM_TITLE, 10, 10));
    TickToEvent();
    EXPECT_TRUE(Traced("event " + std::to_string(c.event)));
    EXPECT_EQ(ActorCount(), 0) << "the battle is cleared when the event starts";
    EXPECT_EQ(EffectSpriteCount(), 0);
    const int partyBefore = PlayerLib::GetJKCount();

    Tap();  // during the opening
    TickToScript();
    ASSERT_TRUE(Actor(0));
    EXPECT_EQ(Actor(0)->GetDisplayChrH(), 51);
    EXPECT_EQ(Actor(0)->GetDisplayChrL(), 21);
    EXPECT_EQ(Actor(0)->m_nXPos, 105);
    EXPECT_EQ(Actor(0)->m_nYPos, 130);
    EXPECT_FALSE(Actor(1));
    TickTo(2);
    ASSERT_TRUE(Actor(1));
    EXPECT_EQ(Actor(1)->GetDisplayChrH(), 76);
    EXPECT_EQ(Actor(1)->GetDisplayChrL(), c.newcomerPattern);
    EXPECT_EQ(Actor(1)->m_nXPos, 55);
    EXPECT_EQ(Actor(1)->m_nYPos, 115);
    TickTo(3);
    EXPECT_EQ(EventTable::GetFrame(), 24);
    TickTo(9);
    Tap();  // during the first pause
    TickTo(27);
    EXPECT_EQ(EventTable::GetFrame(), 0);
    EXPECT_FALSE(Board(0));
    TickTo(28);
    ASSERT_TRUE(Board(0));
    EXPECT_TRUE(IsBoardOf(Board(0), CChrPrm::PRM_SLIP_1));
    EXPECT_TRUE(TracedNow("sound 17"));
    EXPECT_FALSE(EventTable::IsWait());
    TickTo(29);
    EXPECT_TRUE(EventTable::IsWait());
    TickTo(40);
    EXPECT_TRUE(EventTable::IsWait()) << "the earlier taps were dropped when the wait began";
    EXPECT_FALSE(Board(1));

    Tap();
    TickTo(41);
    EXPECT_FALSE(EventTable::IsWait());
    EXPECT_FALSE(Board(1)) << "the command after a wait runs on the next tick";
    TickTo(42);
    ASSERT_TRUE(Board(1));
    EXPECT_TRUE(IsBoardOf(Board(1), c.board));
    TickTo(43);
    EXPECT_TRUE(EventTable::IsWait());

    Tap();
    TickTo(45);
    EXPECT_FALSE(Board(0));
    EXPECT_TRUE(Board(1));
    TickTo(46);
    EXPECT_FALSE(Board(1));
    TickTo(47);
    EXPECT_EQ(EventTable::GetFrame(), 24);
    TickTo(71);
    EXPECT_FALSE(Actor(2));
    TickTo(72);
    ASSERT_TRUE(Actor(2)) << "the white burst";
    EXPECT_EQ(Actor(2)->m_nPrmNo, CBChrPrm::PRM_WHITE_EXPL);
    EXPECT_EQ(Actor(2)->m_nXPos, 55);
    EXPECT_EQ(Actor(2)->m_nYPos, 105);
    EXPECT_TRUE(TracedNow("sound 18"));
    TickTo(73);
    EXPECT_EQ(EventTable::GetFrame(), 4);
    TickTo(77);
    EXPECT_EQ(Actor(1)->GetDisplayChrH(), 76) << "still the first figure";
    TickTo(78);
    ASSERT_TRUE(Actor(1));
    EXPECT_EQ(Actor(1)->GetDisplayChrH(), c.memberImage);
    EXPECT_EQ(Actor(1)->GetDisplayChrL(), 9);
    TickTo(79);
    EXPECT_TRUE(EventTable::IsWait());
    EXPECT_EQ(PlayerLib::GetJKCount(), partyBefore);
    EXPECT_FALSE(PlayerLib::GetFlag(c.flag)) << "an event cut short here is shown again";

    Tap();
    ASSERT_TRUE(GameLib::CreateEfcCChrWork(CChrPrm::PRM_TITLE, 10, 10));
    TickTo(81);
    EXPECT_EQ(PlayerLib::GetJKCount(), c.party);
    EXPECT_TRUE(TracedNow("party " + std::to_string(c.party)));
    EXPECT_FALSE(PlayerLib::GetFlag(c.flag));
    TickTo(82);
    EXPECT_TRUE(PlayerLib::GetFlag(c.flag));
    EXPECT_TRUE(win().IsClose());
    EXPECT_EQ(ActorCount(), 0) << "the battle is cleared when the event ends";
    EXPECT_EQ(EffectSpriteCount(), 0);
    EXPECT_FALSE(Board(0));
    EXPECT_FALSE(win().GetScreenWork()) << "the canvas went with the window";

    // Back in battle with the whole party, saved.
    for (int i = 0; i < 10 && game().GetMode() == G::MODE_EVENT; i++) Tick();
    ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    for (int i = 0; i < c.party; i++) {
        ASSERT_TRUE(Actor(i)) << i;
        EXPECT_EQ(Actor(i)->m_nPrmNo, G::PLAYER_BPRM_TABLE[i]) << i;
    }
    EXPECT_EQ(StoredUser().GetByte(GAME::BYTEPRM_JK_COUNT), c.party);
    EXPECT_TRUE(StoredUser().GetFlag(c.flag));
}

INSTANTIATE_TEST_SUITE_P(Events, JoiningEvent, ::testing::ValuesIn(kJoinings),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// The boards' places are the phone layout's, moved right by half the web layout's extra width;
// each shows its language's picture from the tick it is made.
TEST_F(StoryEvent, TheBoardsStandByTheLayoutAndSpeakTheLanguage) {
    struct Case {
        pf::Mode mode;
        int lang;
        double x0, y0, x1, y1;
        int picture;
    };
    const Case cases[] = {
        // mode               lang           board 0      board 1     picture
        {pf::Mode::Web,       Def::LANG_EN,  302, 175,    67, 140,    1},
        {pf::Mode::Web,       Def::LANG_JP,  302, 175,    67, 140,    0},
        {pf::Mode::Android,   Def::LANG_EN,  235, 175,     0, 140,    1},
        {pf::Mode::IPhone,    Def::LANG_JP,  235, 175,     0, 140,    0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << " lang " << c.lang);
        StartRun(1, c.mode);
        GameLib::SetLanguage(c.lang);
        TickToEvent();
        TickToScript();
        // The window stands centred, 50 above the middle; the canvas at its left edge, 14 below its top.
        EXPECT_EQ(win().m_nDstX, LiquidLib::GetCenterWidth() - 200);
        EXPECT_EQ(win().m_nDstY, LiquidLib::GetCenterHeight() - 50 - 200);
        ASSERT_TRUE(win().GetScreen());
        EXPECT_EQ(win().GetScreenWork()->GetXPos(), win().m_nDstX);
        EXPECT_EQ(win().GetScreenWork()->GetYPos(), win().m_nDstY + 14);
        EXPECT_EQ(win().GetScreen()->GetWidth(), 195);
        EXPECT_EQ(win().GetScreen()->scaleX, 2);
        TickTo(28);
        ASSERT_TRUE(Board(0));
        EXPECT_EQ(Board(0)->GetXPos(), c.x0);
        EXPECT_EQ(Board(0)->GetYPos(), c.y0);
        EXPECT_EQ(Board(0)->GetChrL(), c.picture);
        TickTo(30);
        Tap();
        TickTo(32);
        ASSERT_TRUE(Board(1));
        EXPECT_EQ(Board(1)->GetXPos(), c.x1);
        EXPECT_EQ(Board(1)->GetYPos(), c.y1);
        EXPECT_EQ(Board(1)->GetChrL(), c.picture);
        Stop();
    }
}

// Any key the platform delivers ends a wait, registered for the web build's controls or not;
// one pressed before the wait began does not.
TEST_F(StoryEvent, AnyKeyEndsAWaitOnEveryBuild) {
    const int Q = 81;
    for (pf::Mode mode : {pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone}) {
        for (int key : {Q, int(CBaseSystem::KEYCODE_ESC)}) {
            SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << " key " << key);
            StartRun(1, mode);
            TickToEvent();
            TickToScript();
            TickTo(10);
            Press(key);
            TickTo(35);
            EXPECT_TRUE(EventTable::IsWait());
            EXPECT_FALSE(Board(1)) << "still the first wait";
            Press(key);
            TickTo(36);
            EXPECT_FALSE(EventTable::IsWait());
            TickTo(37);
            EXPECT_TRUE(Board(1));
            EXPECT_EQ(game().GetMode(), G::MODE_EVENT) << "Esc is no pause here";
            Stop();
        }
    }
}

// Seen once, the first event is stored with the party it brought and never comes again.
TEST_F(StoryEvent, AfterTheFirstEventTheRecordHoldsTwoMembersAndStageOneShowsNoEvent) {
    StartRun(1);
    // Seen the tutorial too: a run lost later leads to the menu, not into the tutorial's own event.
    PlayerLib::SetFlag(EventFlag::FLAG_TUTORIAL);
    TickToEvent();
    TapThrough();
    const CUserData stored = StoredUser();
    EXPECT_EQ(stored.GetByte(GAME::BYTEPRM_JK_COUNT), 2);
    EXPECT_TRUE(stored.GetFlag(EventFlag::FLAG_STAGE1_END));
    EXPECT_FALSE(stored.GetFlag(EventFlag::FLAG_STAGE3_END));

    // A later run of stage index 1, from the stored record.
    Stop();
    Start(pf::Mode::Web, 450, 800, 1, lumora::PlayStart{1, false});
    TickToTitle();
    platform.trace.Clear();
    // Past the tick the event would open on, while the party still stands.
    for (int i = 0; i < 100; i++) {
        Tick();
        ASSERT_NE(game().GetMode(), G::MODE_EVENT) << "tick " << i;
    }
    EXPECT_FALSE(Traced("event 1"));
    EXPECT_EQ(PlayerLib::GetJKCount(), 2);
    EXPECT_TRUE(Actor(1)) << "the second member plays";
}

TEST_F(StoryEvent, AfterTheThirdEventFourMembersAndThePartyAchievement) {
    StartRun(6);
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 3);
    TickToEvent();
    EXPECT_FALSE(AchieveTable::IsComplete(GAME::ACHI_PARTY));
    TapThrough();
    EXPECT_EQ(PlayerLib::GetJKCount(), 4);
    EXPECT_TRUE(AchieveTable::IsComplete(GAME::ACHI_PARTY));
    EXPECT_TRUE(Traced("achieve " + std::to_string(GAME::ACHI_PARTY)));
    for (int i = 0; i < 4; i++) EXPECT_TRUE(Actor(i)) << i;
    EXPECT_EQ(StoredUser().GetByte(GAME::BYTEPRM_JK_COUNT), 4);
}

// The tutorial's introduction: the party and one board, ended by the first tap after it.
TEST_F(StoryEvent, TheTutorialIntroductionEndsOnTheFirstTapAfterItsBoard) {
    StartRun(GAME::TUTORIAL_STAGE);
    TickToEvent();
    EXPECT_TRUE(Traced("event 4"));
    TickToScript();
    EXPECT_TRUE(Actor(0));
    TickTo(2);
    EXPECT_EQ(EventTable::GetFrame(), 24);
    TickTo(26);
    EXPECT_FALSE(Board(0));
    TickTo(27);
    ASSERT_TRUE(Board(0));
    EXPECT_TRUE(IsBoardOf(Board(0), CChrPrm::PRM_SLIP_1));
    TickTo(40);
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL));
    Tap();
    TickTo(42);
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::FLAG_TUTORIAL));
    EXPECT_TRUE(win().IsClose());
    EXPECT_EQ(ActorCount(), 0);
    for (int i = 0; i < 10 && game().GetMode() == G::MODE_EVENT; i++) Tick();
    ASSERT_EQ(game().GetMode(), G::MODE_MAIN);
    EXPECT_EQ(PlayerLib::GetJKCount(), 1) << "no one joins";
    EXPECT_TRUE(StoredUser().GetFlag(EventFlag::FLAG_TUTORIAL));
}

// A number with no script ends at once; a script is read as _END past its last value.
TEST_F(StoryEvent, AnEventWithoutAScriptEndsAtOnce) {
    StartRun(0);
    for (int event : {-1, 5, 1000}) {
        EventTable::Start(event);
        EXPECT_TRUE(EventTable::ExecCode()) << event;
        EXPECT_TRUE(EventTable::ExecCode()) << event;
    }
    EXPECT_EQ(EventTable::GetScript(-1).size(), 0u);
    for (int event = 0; event < EventTable::EVENT_COUNT; event++) {
        const std::size_t last = EventTable::GetScript(event).size();
        EXPECT_GT(last, 0u) << event;
        EXPECT_NE(EventTable::GetScript(event).back(), EventTable::_END) << "needs no explicit end " << event;
    }
}

}  // namespace
