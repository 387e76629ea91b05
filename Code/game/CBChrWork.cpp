#include "game/CBChrWork.h"

#include "GAME.h"
#include "PlayerLib.h"

namespace {
constexpr int BTLPRM_WHITE_BAT = 40;
constexpr int IMG_WHITE_BAT = 153;
}  // namespace

void CBChrWork::Move(CBChrManage&) {}

void CBChrWork::Frame() {
    if (m_nHPCount > 0) m_nHPCount--;
}

// The stat row's numbers arrive with the stat table; the row, the image and the size are set here.
void CBChrWork::ConvHard_Bat() {
    if (PlayerLib::GetDifficult() != GAME::DF_HARD) return;
    m_nBtlPrm = BTLPRM_WHITE_BAT;
    m_nChrH = IMG_WHITE_BAT;
    m_fHitSize += 2;
}
