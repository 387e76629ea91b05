#pragma once
// A game screen as the play scene will set it up: actors of every kind placed in
// the battle pool, the in-game control window's bitmap buttons registered as a
// 1 x 1 bitmap window, the status values, and the key hints' source. The game
// screen scenario draws it into a PNG and the game pass benchmark times it.
#include <cstdint>
#include <vector>

#include <memory>

#include "Scena/CScena_Game.h"
#include "GAME.h"
#include "Main.h"
#include "PlayerLib.h"
#include "WinLib.h"
#include "base/CBChrManage.h"
#include "base/CBmpButton.h"
#include "game/CDrawDisplay.h"
#include "table/CEnemyTable.h"
#include "window/CWin_GameMenu.h"

namespace gamescreen {

// How many actors of each group to place.
struct Cast {
    int enemies, enemyShots, partyShots, effects;
    int bars;  // enemies showing their HP bar
};
constexpr Cast SCENARIO{18, 24, 14, 6, 5};
constexpr Cast BUSY{90, 100, 60, 45, 20};  // with the party and the vehicle: 300 actors

// Battle pictures: image, patterns, flags.
struct Kind {
    int img, patterns, flags;
};
constexpr Kind ENEMIES[] = {
    // img patterns flags
    {27,  24,      Def::BCHR_SHADOW},  // bats
    {41,  16,      Def::BCHR_SHADOW},
    {60,  24,      Def::BCHR_SHADOW},
    {77,  24,      Def::BCHR_SHADOW},
    {59,  9,       Def::BCHR_SHADOW},
};
constexpr Kind ENEMY_SHOTS[] = {{87, 1, 0}, {45, 36, 0}};
constexpr Kind PARTY_SHOTS[] = {{101, 1, Def::BCHR_ADD}, {45, 36, 0}};
constexpr Kind EFFECTS[] = {{30, 6, Def::BCHR_ADD}, {56, 18, 0}};
constexpr int MEMBERS[] = {49, 50, 51, 53};
constexpr int VEHICLE = 93;
constexpr double CENTRE_X = 135, CENTRE_Y = 155;

// A small deterministic source of positions.
struct Lcg {
    uint32_t s;
    int Next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % uint32_t(n));
    }
};

// A battle sprite row with no behaviour, animation or flags of its own.
constexpr int PLAIN_ROW = 44;

inline CBChrWork* Put(CBChrManage& pool, int slot, int img, int pattern, double x, double y, int flags) {
    CBChrWork* a = pool.NewChr(slot, PLAIN_ROW, x, y, 0);
    if (!a) return nullptr;
    a->m_nChrH = img;
    a->m_nChrV = pattern;
    a->SetFlag(flags);
    return a;
}

// The party of four on its ring around the vehicle, then the cast in their slot ranges.
inline void PlaceActors(CBChrManage& pool, const Cast& cast, uint32_t seed = 7) {
    pool.Clear();
    Lcg rnd{seed};
    Put(pool, Def::START_PMAGIC_BWORK, VEHICLE, 0, CENTRE_X, CENTRE_Y + 8, Def::BCHR_SHADOW);
    const int ring[4][2] = {{0, -12}, {12, 0}, {0, 12}, {-12, 0}};
    for (int i = 0; i < 4; i++)
        Put(pool, Def::START_PLAYER_BWORK + i, MEMBERS[i], 6 * i, CENTRE_X + ring[i][0], CENTRE_Y + ring[i][1],
            Def::BCHR_UEKASANE);
    auto group = [&](int first, int count, const Kind* kinds, int kindCount, int margin) {
        for (int i = 0; i < count; i++) {
            const Kind& k = kinds[i % kindCount];
            double x = margin + rnd.Next(GAME::BACK_SCREEN_WIDTH - 2 * margin);
            double y = margin + rnd.Next(GAME::BACK_SCREEN_HEIGHT - 2 * margin);
            // Nobody lands on the party.
            if (x > CENTRE_X - 40 && x < CENTRE_X + 40 && y > CENTRE_Y - 40 && y < CENTRE_Y + 40) y -= 80;
            Put(pool, first + i, k.img, rnd.Next(k.patterns), x, y, k.flags);
        }
    };
    group(Def::START_ENEMY_BWORK, cast.enemies, ENEMIES, 5, 20);
    group(Def::START_EMAGIC_BWORK, cast.enemyShots, ENEMY_SHOTS, 2, 8);
    group(Def::START_PMAGIC_BWORK + 1, cast.partyShots, PARTY_SHOTS, 2, 8);
    group(Def::START_EFFECT_BWORK, cast.effects, EFFECTS, 2, 16);
    for (int i = 0; i < cast.bars; i++) {
        CBChrWork* a = pool.Get(Def::START_ENEMY_BWORK + i);
        a->m_nMaxHP = 100;
        a->m_nHP = 25 + 15 * (i % 5);
        a->m_nHPCount = GAME::HP_DISP_COUNT;
    }
}

// The in-game control window: the play scene's own 1 x 1 bitmap window (the one the canvas
// reads for the key hints), opened and given the pause button, the two turn buttons, two
// empty tap areas and the four skill buttons, these on a ring of four slots in the panel
// at the foot of the web build's screen.
struct ControlPanel {
    static constexpr int SLOT_XY[4][2] = {{214, 532}, {298, 532}, {298, 616}, {214, 616}};

    explicit ControlPanel(Main& sys) : win(OpenMenu(sys)), set(*win->m_BmpButton) {
        std::vector<CBmpButton::Row> rows = {
            // kind                    image picture x    y
            {CBmpButton::ALGO_BUTTON, 14,   0,      24,  576},  // pause
            {CBmpButton::ALGO_BUTTON, 172,  0,      110, 548},  // turn left
            {CBmpButton::ALGO_BUTTON, 172,  2,      390, 548},  // turn right
            {CBmpButton::ALGO_NONE,   -1,   0,      0,   0},
            {CBmpButton::ALGO_NONE,   -1,   0,      0,   0},
        };
        for (int i = 0; i < 4; i++) rows.push_back({CBmpButton::ALGO_BUTTON, 14, 6 + 2 * i, 0, 0});
        set.Create(rows);
        set.SetSize(3, 0, 0);
        set.SetSize(4, 0, 0);
        Turn(0);
    }
    // Moves the skill buttons round the ring.
    void Turn(int rot) {
        rotPos = win->m_nRotPos = rot & 3;
        for (int i = 0; i < 4; i++) {
            const int k = (CDrawDisplay::PLAYER_LIST[i] + rotPos) & 3;
            set.SetPos(CDrawDisplay::BTN_PL1_SKILL + i, SLOT_XY[k][0], SLOT_XY[k][1]);
        }
    }

    static CWin_GameMenu* OpenMenu(Main& sys) {
        std::unique_ptr<CWin_GameMenu>& menu = sys.m_Scena_Game->m_winMenu;
        if (!menu) menu = std::make_unique<CWin_GameMenu>();
        menu->Open(&sys);
        return menu.get();
    }

    CWin_GameMenu* win;
    CBmpButton& set;
    int rotPos = 0;
};

// The run's numbers the status block shows; a run's start sets them afresh. `ticks` more of
// the attack potion are left for ticks of the play scene still to run before the picture.
inline void SetRunStatus(Main& sys, int ticks = 0) {
    sys.m_nPlayerMaxHP = 120;
    sys.m_nPlayerHP = 84;
    sys.m_nItemGoldFrame = 200;
    sys.m_nItemPowerFrame = 3 + ticks;
    CEnemyTable::SetStage(2);
    static const std::vector<int> stream(120, CEnemyTable::_WAIT);
    CEnemyTable::SetStream(stream);
    CEnemyTable::m_nPtr = 48;
}

// The progress and the run's numbers the status block shows.
inline void SetStatus(Main& sys) {
    PlayerLib::SetByte(GAME::BYTEPRM_JK_COUNT, 4);
    PlayerLib::AddGold(1234567);
    SetRunStatus(sys);
}

}  // namespace gamescreen
