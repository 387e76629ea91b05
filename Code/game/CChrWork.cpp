#include "game/CChrWork.h"

#include <algorithm>
#include <cmath>

#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "base/CBaseSystem.h"
#include "base/CChrManage.h"
#include "game/CBChrWork.h"

void CChrWork::Move(CChrManage& pool) {
    if (IsPause()) return;
    switch (m_nAlgo) {
        case 1: Move_001(); break;
        case 3: Move_003(); break;
        case 4: Move_004(); break;
        case 7: Move_007(); break;
        case 8: CursorAnim(); break;
        case 9: Move_009(); break;
        case 10: Move_010(); break;
        case 11: Move_011(pool); break;
        case 12: Move_012(); break;
        case 19: Move_019(); break;
        case 20: Move_020(); break;
        case 21: Move_012(); break;
        case 22: Move_022(); break;
        case 23: Move_023(); break;
        case 24: Move_024(); break;
        case 25: Move_025(); break;
        case 26: Move_026(); break;
        case 27: Move_027(); break;
        case 28: Move_028(); break;
        case 29: Move_029(); break;
        case 30: CursorAnim(); break;
        case 50: Move_050(); break;
        case 51: Move_051(); break;
        case 52: Move_052(); break;
        case 53: Move_053(); break;
        case 100: Move_100(); break;
        default: break;  // 2 and numbers without a behaviour stand still
    }
    Frame();
}

void CChrWork::Bob(bool alongX, int step) {
    m_nCount++;
    double v = std::trunc(alongX ? GetXPos() : GetYPos());
    if (m_nCount >= 8) {
        m_nCount = 0;
        v -= 7 * step;
    } else {
        v += step;
    }
    if (alongX)
        SetPos(v, GetYPos());
    else
        SetPos(GetXPos(), v);
}

void CChrWork::CursorAnim() { Bob(false, -1); }

double CChrWork::ClipAlpha() const { return std::floor(m_nAlpha); }

// A push-button row outside a button pool: pattern 2 for four ticks after a press, else the mode's pattern.
void CChrWork::Move_001() {
    if (m_nMode != static_cast<int>(m_nWork1)) {
        m_nWork1 = m_nMode;
        m_nWork2 = m_nMode;
        if (m_nMode == 2) m_nCount = 4;
    }
    if (m_nCount > 0) {
        m_nCount--;
        SetChrL(2);
    } else {
        SetChrL(static_cast<int>(m_nWork2));
    }
}

// State 1 eases the opacity from work 1 to work 2 over work 3 ticks.
void CChrWork::Move_003() {
    if (m_nMode != 1) return;
    m_nCount--;
    if (m_nCount <= 0) {
        SetAlpha(m_nWork2);
        m_nMode = 0;
        return;
    }
    if (m_nWork3 != 0) SetAlpha(m_nWork1 + (m_nWork2 - m_nWork1) * (m_nWork3 - m_nCount) / m_nWork3);
}

// A 50-tick fade-in.
void CChrWork::Move_004() {
    if (m_nMode != 0) return;
    m_nCount += 2;
    SetAlpha(m_nCount);
    if (m_nCount >= 100) m_nMode = 1;
}

// The staff roll: slides 600 pixels left every 96 ticks, then rests; it waits while the game is in the background.
void CChrWork::Move_007() {
    if (GameLib::IsBackMode()) return;
    const int d = m_nCount < static_cast<int>(std::size(MONS007_TABLE)) ? MONS007_TABLE[m_nCount] : 0;
    m_nCount = (m_nCount + 1) % MONS007_CYCLE;
    SetPos(std::trunc(GetXPos()) - d, GetYPos());
    SetFlag(Def::CHR_TOP);
}

void CChrWork::Move_009() { Bob(false, 1); }

// Fades in over 50 ticks, holds work 1 ticks, fades out over 50 and frees itself.
void CChrWork::Move_010() {
    m_nCount++;
    const double hold = 50 + m_nWork1;
    if (m_nCount < 50)
        SetAlpha(2 * m_nCount);
    else if (m_nCount < hold)
        SetAlpha(100);
    else
        SetAlpha(2 * (100 + m_nWork1 - m_nCount));
    if (m_nCount >= 100 + m_nWork1) Delete();
}

void CChrWork::Move_011(CChrManage& pool) {
    if (pool.m_Sys) SetPos(pool.m_Sys->m_nMouseX, pool.m_Sys->m_nMouseY);
}

// Frees itself after work 1 ticks (behaviours 12 and 21).
void CChrWork::Move_012() {
    m_nCount++;
    if (m_nCount >= m_nWork1) Delete();
}

// Stands at (work 1, work 2) for one tick.
void CChrWork::Move_019() {
    if (m_nCount == 0) {
        SetPos(m_nWork1, m_nWork2);
        m_nCount = 1;
        return;
    }
    Delete();
}

// Pattern 0 in Japanese, 1 in English, followed every tick.
void CChrWork::Move_020() { SetChrL(GameLib::GetLanguage() == Def::LANG_JP ? 0 : 1); }

// Fades in by 5 a tick, holds work 1 ticks, fades out and frees itself.
void CChrWork::Move_022() {
    if (m_nMode == 0) {
        SetAlpha(m_nAlpha + 5);
        if (m_nAlpha >= 100) {
            m_nMode = 1;
            m_nCount = 0;
        }
    } else if (m_nMode == 1) {
        if (++m_nCount >= m_nWork1) m_nMode = 2;
    } else {
        SetAlpha(m_nAlpha - 5);
        if (m_nAlpha <= 0) Delete();
    }
}

// Shrinks in from double size, rests 10 ticks, pulses once more and frees itself.
void CChrWork::Move_023() {
    m_nCount++;
    switch (m_nMode) {
        case 0:
            SetScale(200 - 10 * m_nCount, 200 - 10 * m_nCount);
            SetAlpha(10 * m_nCount);
            break;
        case 1: break;
        case 2:
            SetScale(200 - 20 * m_nCount, 200 - 20 * m_nCount);
            SetAlpha(20 * m_nCount);
            break;
        default: Delete(); return;
    }
    if (m_nCount >= (m_nMode == 2 ? 5 : 10)) {
        m_nMode++;
        m_nCount = 0;
    }
}

void CChrWork::Move_024() {
    const double alpha = ClipAlpha() - 20;
    if (alpha <= 0) {
        Delete();
        return;
    }
    SetAlpha(alpha);
}

void CChrWork::Move_025() { SetChrL((m_nCount++ >> 3) & 1); }

void CChrWork::Move_026() { SetChrL(m_nCount++ % 6); }

void CChrWork::Move_027() { SetAlpha(std::min(100.0, ClipAlpha() + 5)); }

void CChrWork::Move_028() { Bob(true, -1); }

void CChrWork::Move_029() { Bob(true, 1); }

// The hint for turning right follows the inner edge of the right turn area until the party faces 90.
void CChrWork::Move_050() {
    if (GameLib::GetPlayerAngle() == 90) {
        Delete();
        return;
    }
    if (m_nWork1 != 1) SetPos(GameLib::GetRotateArea_RightX() + LiquidLib::GetOffsetX(), 0);
}

// The hint for turning left; once the party faces 0 again, turning is locked for the tutorial.
void CChrWork::Move_051() {
    if (GameLib::GetPlayerAngle() == 0) {
        Delete();
        GameLib::SetSysFlag(Def::SYS_TUT_NO_ROTATE);
        return;
    }
    if (m_nWork1 != 1)
        SetPos(GameLib::GetRotateArea_LeftX() + LiquidLib::GetOffsetX() + GameLib::GetRotateArea_Width(), 0);
}

// The skill hint stays until the first member's skill has been fired.
void CChrWork::Move_052() {
    const CBChrWork* member = GameLib::GetBChrWork(Def::START_PLAYER_BWORK);
    if (member && member->m_nWork1 < member->m_nWork2) {
        Delete();
        return;
    }
    const int x = ((LiquidLib::GetLeftButtonX() + LiquidLib::GetRightButtonX()) >> 1) + 42 + LiquidLib::GetOffsetX();
    const int y =
        ((GAME::GAMEAREA_HEIGHT + LiquidLib::GetGameHeight() - Def::DEF_BUTTON_SIZE - Def::DEF_BUTTON_PADDING) >> 1) -
        20;
    SetPos(x, y);
    CursorAnim();
}

// The last tutorial hint, below the pause button.
void CChrWork::Move_053() {
    SetPos(LiquidLib::GetRightButtonX() + LiquidLib::GetOffsetX() + 42, 140);
    CursorAnim();
}

void CChrWork::Move_100() {
    SetPos(GetXPos() + 10, GetYPos());
    if (GetXPos() > 500) Delete();
}
