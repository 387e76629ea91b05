// The spawn commands of the stage schedule: what each makes, where, heading where, with
// which fields, in each difficulty; guardians, the crystal core, cubes, potion carriers,
// covered cores and obstacle spawners, and what a full pool range leaves out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/CoreFixture.h"
#include "Def.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "PlayerLib.h"
#include "base/CBChrManage.h"
#include "table/CEnemyTable.h"

namespace {

using T = CEnemyTable;
constexpr int NONE = -1;     // no parent
constexpr int ANY = -2;      // parent not checked
constexpr int BOSS = 0;      // the first actor made

// One expected actor. The work fields and `alpha` are compared only when set, so a row can stop
// early or put `{}` in a place it does not check, as the wisp rows do to reach `alpha`. `parent`
// counts along the same slot order as the expected list: in the crystal core's rows the first
// actor names actor 1 as its parent and actor 1 names actor 0.
struct Made {
    int row, x, y, heading;
    std::optional<double> w1 = {}, w2 = {}, w3 = {}, w4 = {};
    std::optional<int> alpha = {};
    int parent = ANY;  // index among the actors made, NONE or ANY
};

// Each test plays short command streams through `Run`, which leaves the pool holding only what
// that one tick made, and then compares the pool with a list of `Made`.
class Spawns : public CoreFixture {
protected:
    void SetUp() override { Start(pf::Mode::Web); }
    // The stage is set through a static call and is not tied to this fixture, so it is put back to
    // 0 before the base tears down; otherwise the stage of the last `Run` could reach a later
    // test.
    void TearDown() override {
        T::SetStage(0);
        CoreFixture::TearDown();
    }
    // Runs the commands on stage `stage` for one tick, with a wait after them.
    void Run(std::vector<int> stream, bool hard, int stage = 0) {
        // Set on every run because the setting stays in the player's record: a normal run after a
        // hard one would otherwise still spawn the hard variants.
        PlayerLib::SetDifficult(hard ? GAME::DF_HARD : GAME::DF_NORMAL);
        // Emptied before the stream plays, so leftovers of an earlier run neither count as made
        // nor take up slots. This also means that a test which wants occupied slots must fill them
        // after `Run`, not before.
        GameLib::ClearAllBChrWork();
        T::SetStage(stage);
        stream.push_back(T::_WAIT);
        // Kept in a member because it outlives this call: the cube test goes on calling
        // `T::Frame()` after `Run` has returned, and the commands must still exist then.
        m_Stream = stream;
        T::SetStream(m_Stream);
        T::Frame();
    }
    // The actors in use from the enemy range on, in slot order.
    std::vector<CBChrWork*> MadeActors() {
        std::vector<CBChrWork*> made;
        // The scan crosses both the enemy range and the bullet range, since obstacle spawners sit
        // in the latter. Slot order makes the indexes in `Made::parent` repeatable: a boss made
        // before its guardians comes out as index 0.
        for (int i = Def::START_ENEMY_BWORK; i <= Def::END_EMAGIC_BWORK; i++)
            if (GameLib::GetBChrWork(i)->IsUse()) made.push_back(GameLib::GetBChrWork(i));
        return made;
    }
    void Expect(const std::string& name, const std::vector<Made>& expect) {
        const std::vector<CBChrWork*> made = MadeActors();
        // Stops this comparison on a wrong count, because the loop below indexes both lists with
        // the same `i` and `made[e.parent]` relies on the full list. It leaves only `Expect`; the
        // calling test goes on to its next case.
        ASSERT_EQ(made.size(), expect.size()) << name;
        for (size_t i = 0; i < made.size(); i++) {
            const CBChrWork& a = *made[i];
            const Made& e = expect[i];
            const std::string at = name + " #" + std::to_string(i);
            EXPECT_EQ(a.m_nPrmNo, e.row) << at;
            EXPECT_EQ(a.GetXPos(), e.x) << at;
            EXPECT_EQ(a.GetYPos(), e.y) << at;
            EXPECT_EQ(a.m_nVect, e.heading) << at;
            // Generic in `want` because the work fields are optional doubles and `alpha` is an
            // optional int; an empty one checks nothing.
            auto field = [&](const auto& want, double got, const char* what) {
                if (want) {
                    EXPECT_EQ(got, *want) << at << what;
                }
            };
            field(e.w1, a.m_nWork1, " w1");
            field(e.w2, a.m_nWork2, " w2");
            field(e.w3, a.m_nWork3, " w3");
            field(e.w4, a.m_nWork4, " w4");
            field(e.alpha, a.m_nAlpha, " alpha");
            if (e.parent != ANY) {
                // Compares the pointer itself, so a guardian tied to another actor of the same row
                // would fail. `NONE` demands a null parent, unlike `ANY`, which skips the check.
                EXPECT_EQ(a.m_pParent, e.parent == NONE ? nullptr : made[e.parent]) << at << " parent";
            }
        }
    }

    std::vector<int> m_Stream;
};

// Guardians of a boss at (x, y): two of row 105 circling it from 0 and 180 degrees.
std::vector<Made> WithGuards(Made boss, int step = -8) {
    // Both guardians start on the boss's own position, with the start angle in w1 and the step in
    // w2. The parent is fixed to index 0, so this fits only a boss that is made first; the
    // guardians of a large core behind a covered core hang on index 1 and are written out in the
    // table.
    return {boss, {105, boss.x, boss.y, 0, 0, step, {}, {}, {}, BOSS},
            {105, boss.x, boss.y, 0, 180, step, {}, {}, {}, BOSS}};
}

// The expected places fit a circle around (135, 140) with 0 degrees at the top, turning clockwise,
// and fractions cut toward zero. The bat at 45 degrees and radius 200 gives 135 + 141.4 = 276 and
// 140 - 141.4 = -1; the pig at radius 250 gives 311 and -36. Sideways offsets shift that cut point
// at right angles to the heading: the mine at 60 moves (-41, -36) by 42.4 each way to (1, -78).
TEST_F(Spawns, EachCommandInBothDifficulties) {
    struct Case {
        const char* name;
        std::vector<int> stream;
        std::vector<Made> normal, hard;
    };
    // Bosses used in both columns, with and without guardians. Most actors that come straight in
    // head opposite their angle, 315 giving 135, while those on a curve start at right angles to
    // it: Vagulion at 315 heads 315 + 90 = 405, that is 45.
    const Made vagulion{14, -41, -36, 45, 315, 200, 1};
    const Made crysis{31, -41, -36, 135};
    const Made disk{35, -41, -36, 135, 315, 250};
    const Made witch{49, -41, -36, 135};
    const Made comb{40, 311, -36, 225};
    const Made hardCrysis{100, 311, -36, 225};
    // An empty column is a check too: the command must make nothing in that difficulty, as with
    // the hard commands in normal mode and `_COVR` and `_COAL` in hard mode. The last number of a
    // command is its delay; the paired commands use 0 so that both run in the single tick `Run`
    // plays.
    const Case cases[] = {
        // name         stream                               normal                                   hard
        {"tutorial bat", {T::_BATT, 315, 0},                 {{5, -6, -1, 135, 1}},                   {{5, -6, -1, 135, 1}}},
        {"bat",          {T::_BAT1, 45, 0},                  {{5, 276, -1, 225}},                     {{5, 276, -1, 225}}},
        {"spiral bat",   {T::_BAT2, 90, 0},                  {{9, 335, 140, 180, 90, 200, 2}},        {{9, 335, 140, 180, 90, 200, 2}}},
        {"tutorial mirror", {T::_MIRT, 0},                   {{10, -6, -1, 45, 315, 200, 1, 1}},      {{10, -6, -1, 45, 315, 200, 1, 1}}},
        {"left mirror",  {T::_MIRL, 0},                      {{10, -6, -1, 45, 315, 200, 1, 0}},      {{10, -6, -1, 45, 315, 200, 1, 0}}},
        {"right mirror", {T::_MIRR, 0},                      {{10, 276, -1, 135, 45, 200, -1, 0}},    {{10, 276, -1, 135, 45, 200, -1, 0}}},
        {"left mirror turning back", {T::_MILL, 0},          {{10, -6, -1, 45, 315, 200, -1, 0}},     {{10, -6, -1, 45, 315, 200, -1, 0}}},
        {"pig",          {T::_BUTA, 45, 0},                  {{38, 311, -36, 225}},                   {{88, 311, -36, 225}}},
        {"hard pig",     {T::_HBUT, 45, 0},                  {},                                      {{88, 311, -36, 225}}},
        {"inner Patara", {T::_PATC, 0, 0},                   {{12, 135, -70, 90, 0, 210, 0}},         {{12, 135, -70, 90, 0, 210, 0}}},
        {"fourth Patara", {T::_PATLL, 180, 0},               {{12, 135, 395, 270, 180, 255, 3}},      {{12, 135, 395, 270, 180, 255, 3}}},
        {"outer Patara", {T::_PATRR, 0, 0},                  {{12, 135, -130, 90, 0, 270, 4}},        {{12, 135, -130, 90, 0, 270, 4}}},
        {"Vagulion",     {T::_BAZU, 315, 0},                 {vagulion},                              WithGuards(vagulion)},
        {"honeycomb",    {T::_COMB, 45, 0},                  {comb},                                  WithGuards(comb)},
        {"Crysis",       {T::_CRYS, 0},                      {crysis},                                WithGuards(crysis)},
        {"hard Crysis",  {T::_HCRS, 0},                      {},                                      WithGuards(hardCrysis)},
        {"flying disk",  {T::_UFO, 0},                       {disk},                                  WithGuards(disk)},
        {"witch",        {T::_MAJO, 0},                      {witch},                                 WithGuards(witch)},
        {"front fighter", {T::_FTR1, -80, 0},                {{22, -97, 20, 135}},                    {{99, -97, 20, 135}}},
        {"hard front fighter", {T::_HFT1, 40, 0},            {},                                      {{99, -12, -64, 135}}},
        {"angled fighter", {T::_FTR2, 310, 0},               {{26, -56, -20, 130, 0}},                {{101, -56, -20, 130, 1}}},
        {"hard angled fighter", {T::_HFT2, 130, 0},          {},                                      {{101, 326, 300, 310, 1}}},
        {"gel",          {T::_GERU, 0},                      {{52, -41, -36, 135, 0}},                {{106, -41, -36, 135, 1}}},
        {"mine",         {T::_MINE, 60, 4, 0},               {{42, 1, -78, 135, 0}},                  {{42, 1, -78, 135, 0}}},
        {"hard mine",    {T::_HMIN, -50, 2, 0},              {},                                      {{42, -76, 0, 135, 0}}},
        {"bonfire",      {T::_HMN4, -70, 3, 0},              {},                                      {{103, -90, 13, 135, 1}}},
        {"front sunfish", {T::_MAND, 0, 0},                  {{61, -41, -36, 135}},                   {{61, -41, -36, 135}}},
        {"right sunfish", {T::_MANL, 40, 0},                 {{62, 304, 27, 225}},                    {{62, 304, 27, 225}}},
        {"hard right sunfish", {T::_HMNL, 40, 0},            {},                                      {{62, 304, 27, 225}}},
        {"hard front sunfish", {T::_HMND, -40, 0},           {},                                      {{61, -69, -7, 135}}},
        {"turtle",       {T::_KAME, 0},                      {{63, -41, -36, 135, 315, 250}},         {{63, -41, -36, 135, 315, 250}}},
        {"right turtle", {T::_KAMR, 0},                      {{83, 311, -36, 225, 45, 250}},          {{83, 311, -36, 225, 45, 250}}},
        {"hard right turtle", {T::_HKMR, 0},                 {},                                      {{83, 311, -36, 225, 45, 250}}},
        {"wisp",         {T::_WISP, 360, 220, 4},            {{69, 135, 0, 220, {}, {}, {}, {}, 0}},  {{69, 135, 0, 220, {}, {}, {}, {}, 0}}},
        {"hard wisp",    {T::_HWSP, 90, 210, 0},             {},                                      {{69, 275, 140, 210, {}, {}, {}, {}, 0}}},
        {"demon",        {T::_HAKM, 0},                      {},                                      {{95, 135, 140, 0, {}, {}, {}, {}, 0}}},
        {"Hevens Door",  {T::_HVNS, 90, 0},                  {},                                      {{96, 385, 140, 270}}},
        {"twin sword",   {T::_DOBL, 135, 24},                {{67, 301, 306, 315}},                   {{67, 301, 306, 315}}},
        {"twin sword from the top-left", {T::_DOBL, 315, 4}, {{67, -41, -36, 135}},                   {{67, -41, -36, 135}}},
        {"twin sword from below", {T::_DOBL, 180, 0},        {{67, 135, 370, 0}},                     {{67, 135, 370, 0}}},
        {"missile",      {T::_MSIL, 315, 0},                 {{73, -41, -36, 135}},                   {{73, -41, -36, 135}}},
        {"hard missile", {T::_HMSL, 45, 0},                  {},                                      {{73, 311, -36, 225}}},
        {"Khonsclard",   {T::_CONS, -50, 180, 0},            {{78, -76, 0, 180}},                     {{78, -76, 0, 180}}},
        {"hard Khonsclard", {T::_HCNS, 50, 90, 0},           {},                                      {{78, -5, -71, 90}}},
        {"asteroids from the front", {T::_AST1, 0},          {{18, -41, -36, 0}},                     {{18, -41, -36, 0}}},
        {"asteroids from the right", {T::_AST2, 0},          {{68, 276, -1, 0}},                      {{68, 276, -1, 0}}},
        {"floating blocks", {T::_LAPU, 0},                   {{20, 55, -50, 0, 0}},                   {{20, 55, -50, 0, 0}}},
        {"floating blocks with cores", {T::_LAPL, 0},        {{20, 55, -50, 0, 1}},                   {{20, 55, -50, 0, 1}}},
        {"covered core with its large core", {T::_COVR, 60, 0, T::_COAL, 0, 330, 0},
         {{81, 351, 14, 60, {}, 60, 250, 24}, {34, 135, -110, 0, 330, 0, 250, {}, {}, BOSS}},
         {}},
        {"hard covered core", {T::_HCVR, 287, 0, T::_HCAL, 345, 30, 0},
         {},
         {{81, -104, 66, 287, {}, 287, 250, 24}, {34, 70, -101, 345, 30, 345, 250, {}, {}, BOSS},
          {105, 70, -101, 0, 0, 6, {}, {}, {}, 1}, {105, 70, -101, 0, 180, 6, {}, {}, {}, 1}}},
        {"large core at angle 0 turns the other way", {T::_HCVR, 73, 0, T::_HCAL, 0, 330, 0},
         {},
         {{81, 374, 66, 73}, {34, 135, -110, 0, 330, 0, 250, {}, {}, BOSS},
          {105, 135, -110, 0, 0, -6, {}, {}, {}, 1}, {105, 135, -110, 0, 180, -6, {}, {}, {}, 1}}},
        {"large core with no covered core", {T::_COAL, 180, 330, 0}, {{34, 135, 390, 180, 330, 180, 250, {}, {}, NONE}}, {}},
        {"crystal core", {T::_HCRC, 0},
         {},
         {{110, -41, -36, 135, {}, {}, {}, {}, {}, 1}, {112, -41, -36, 0, {}, {}, {}, {}, 0, BOSS},
          {111, -41, -36, 0, -12, -1, {}, {}, {}, BOSS}, {111, -41, -36, 0, -34, -1, {}, {}, {}, BOSS},
          {111, -41, -36, 0, 12, 1, {}, {}, {}, BOSS}, {111, -41, -36, 0, 34, 1, {}, {}, {}, BOSS}}},
    };
    for (const Case& c : cases) {
        for (bool hard : {false, true}) {
            // The cases also check that runs do not leak into each other: the large core without a
            // covered core follows a hard run that made one, and still must have no parent.
            Run(c.stream, hard);
            Expect(std::string(c.name) + (hard ? " hard" : " normal"), hard ? c.hard : c.normal);
        }
    }
}

TEST_F(Spawns, HardModeTurnsOnlyTheSpawnedBatsWhite) {
    for (bool hard : {false, true}) {
        // All delays are 0, so the three bats appear in one tick and in stream order: indexes 0
        // and 1 are the spawned bats, 2 is the tutorial one.
        Run({T::_BAT1, 315, 0, T::_BAT2, 0, 0, T::_BATT, 45, 0}, hard);
        const auto made = MadeActors();
        ASSERT_EQ(made.size(), 3u);
        // Comparing the test for 40 with `hard` checks both ways at once: the value must be 40 in
        // hard mode and must not be 40 in normal mode.
        for (int i : {0, 1}) EXPECT_EQ(made[i]->m_nBtlPrm == 40, hard) << i;
        EXPECT_NE(made[2]->m_nBtlPrm, 40) << "the tutorial bat stays as it is";
    }
}

TEST_F(Spawns, TheCubeOnceForEachStage) {
    // The last argument is the stage index, which also picks the flag set further down:
    // `FLAG_CUBE_START + 3` belongs to stage 3.
    Run({T::_CUBE, 50, 0}, false, 3);
    Expect("cube", {{55, -5, -71, 135, {}, 12, {}, {}, 50}});
    const auto made = MadeActors();
    EXPECT_EQ(made[0]->GetHP(), 40);
    EXPECT_EQ(made[0]->GetMaxHP(), 40);
    Run({T::_CUBE, 50, 0}, true, 11);
    EXPECT_EQ(MadeActors()[0]->GetHP(), 700);

    // Destroyed once, it never comes back, but its delay still holds the schedule up.
    PlayerLib::SetFlag(EventFlag::FLAG_CUBE_START + 3);
    Run({T::_CUBE, 50, 45, T::_BAT1, 0, 0}, false, 3);
    EXPECT_TRUE(MadeActors().empty());
    // `Run` has already played the tick that read the cube command and set the delay of 45. These
    // 45 calls use the delay up, and the bat's command is read only on the next one, the 46th
    // after `Run`.
    for (int tick = 1; tick < 46; tick++) T::Frame();
    EXPECT_TRUE(MadeActors().empty());
    T::Frame();
    EXPECT_EQ(MadeActors().size(), 1u) << "on its 46th tick";
}

TEST_F(Spawns, PotionCarriersFollowThePotionDraw) {
    // A new record draws no potion.
    Run({T::_ITEM, 40, 0}, false);
    EXPECT_TRUE(MadeActors().empty());
    // Member 0's potion level 9 gives its kind (heal) a weight of 18 of 100.
    PlayerLib::SetByte(GAME::BYTEPRM_PL1_POTION_LV, 9);
    int carriers = 0;
    // The draw is random, so it is repeated. `Run` resets the actors and the difficulty but not
    // the potion level, which therefore holds for all 40 rounds. At 18 in 100 about 7 carriers are
    // to be expected.
    for (int i = 0; i < 40; i++) {
        Run({T::_ITEM, 40, 0}, false);
        for (CBChrWork* a : MadeActors()) {
            carriers++;
            EXPECT_EQ(a->m_nPrmNo, 74);
            EXPECT_EQ(a->GetXPos(), -12);
            EXPECT_EQ(a->GetYPos(), -64);
            EXPECT_EQ(a->m_nVect, 135);
            // The kind is held twice, in `m_nChrV` and in `m_nWork1`, and both must agree with the
            // draw.
            EXPECT_EQ(a->m_nChrV, GAME::POTION_HP);
            EXPECT_EQ(a->m_nWork1, GAME::POTION_HP);
            EXPECT_EQ(a->m_nWork2, 24);
            EXPECT_EQ(a->m_nAlpha, 50);
        }
    }
    // Only the bounds are checked, since the exact count varies. With independent draws, 40 misses
    // in a row have a chance of 0.82 to the 40th power, about 1 in 2800.
    EXPECT_GT(carriers, 0);
    EXPECT_LT(carriers, 40);
}

TEST_F(Spawns, AFullRangeMakesNothingButKeepsTheDelay) {
    PlayerLib::SetDifficult(GAME::DF_HARD);
    // Every enemy slot taken: the boss, its guardians, the covered core all fail.
    auto fill = [](int first, int last) {
        for (int i = first; i <= last; i++) GameLib::NewBChrWork(i, 0, 0, 0, 0);
    };
    // No commands of its own: it serves to empty the pool and set hard mode and the stage before
    // the slots are filled.
    Run({}, true, 6);
    fill(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK);
    // Set up by hand from here on, as `Run` would clear the filled slots again. `_BAZU` has delay
    // 0, so `_HCVR` is reached in the same tick.
    m_Stream = {T::_BAZU, 315, 0, T::_HCVR, 0, 5, T::_WAIT};
    T::SetStream(m_Stream);
    T::Frame();
    // A large core takes its parent from the covered core, so a failed spawn must leave no pointer
    // behind.
    EXPECT_EQ(T::m_pCoverd, nullptr);
    // The 5 comes from `_HCVR`, which made nothing: a full range must not shift the timing of the
    // commands after it.
    EXPECT_EQ(T::m_nFrame, 5);
    // The same for an obstacle spawner in the bullet range.
    fill(Def::START_EMAGIC_BWORK, Def::END_EMAGIC_BWORK);
    // The enemy range is still full from above; the spawner belongs to the bullet range, which has
    // only now been filled as well.
    m_Stream = {T::_AST1, 0, T::_WAIT};
    T::SetStream(m_Stream);
    T::Frame();
    EXPECT_EQ(T::m_pAsteroid, nullptr);

    // A guardian pair needs two free slots; the boss takes the second to last one.
    GameLib::ClearAllBChrWork();
    // Leaves exactly two slots free, one fewer than Crysis and its two guardians need in hard
    // mode.
    fill(Def::START_ENEMY_BWORK, Def::END_ENEMY_BWORK - 2);
    m_Stream = {T::_CRYS, 0, T::_WAIT};
    T::SetStream(m_Stream);
    T::Frame();
    EXPECT_EQ(GameLib::GetBChrWork(Def::END_ENEMY_BWORK - 1)->m_nPrmNo, 31);
    EXPECT_EQ(GameLib::GetBChrWork(Def::END_ENEMY_BWORK)->m_nPrmNo, 105);
    // Start angle 0 marks it as the first of the pair. The second, from 180 degrees, found no
    // slot, and the first stays without it.
    EXPECT_EQ(GameLib::GetBChrWork(Def::END_ENEMY_BWORK)->m_nWork1, 0);
}

}  // namespace
