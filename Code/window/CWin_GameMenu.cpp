#include "window/CWin_GameMenu.h"

#include <algorithm>
#include <vector>

#include "Def.h"
#include "GAME.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "PlayerLib.h"
#include "base/CBmpButton.h"

namespace {
// The ring's centre and its four places (top-left corners of the skill buttons), clockwise.
struct Ring {
    int cx, cy;
};
Ring RingCentre() {
    const int l = LiquidLib::GetLeftButtonX(), r = LiquidLib::GetRightButtonX();
    const int a = GAME::GAMEAREA_HEIGHT;
    const int b = LiquidLib::GetGameHeight() - Def::DEF_BUTTON_SIZE - Def::DEF_BUTTON_PADDING;
    return {(l + r) >> 1, ((a + b) >> 1) + 6};
}
}  // namespace

CWin_GameMenu::CWin_GameMenu() {
    m_BmpButton = std::make_unique<CBmpButton>();
    BmpBtn_Create();
}

int CWin_GameMenu::PartySize() { return std::clamp(PlayerLib::GetJKCount(), 1, GAME::MAX_JK); }

void CWin_GameMenu::Open(Main* sys) {
    m_nActMode = ACTMODE_NONE;
    m_nActCount = 0;
    m_anActList.clear();
    m_nDecide = SELECT_NONE;
    m_nRotPos = 0;
    _DefaultOpenPixel(sys, WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_NO_FRAME);
    SetBmpWindow();
    BmpBtn_Create();
    SetSkillButtonPos(0, 0);
}

int CWin_GameMenu::GetDecide() {
    const int decide = m_nDecide;
    m_nDecide = SELECT_NONE;
    return decide;
}

// The locks are set again every tick: a disabled bitmap button is normal again after each poll.
void CWin_GameMenu::Frame() {
    if (!IsDrawBody()) return;
    if (GameLib::GetSysFlag(Def::SYS_TUT_NO_CLOSE))
        m_BmpButton->SetDisabled(BTN_MENU);
    else
        m_BmpButton->SetEnabled(BTN_MENU);
    for (int id : {BTN_ROT_L, BTN_ROT_R}) {
        if (GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE))
            m_BmpButton->SetDisabled(id);
        else
            m_BmpButton->SetEnabled(id);
    }
    const int push = GetPushButton();
    if (push >= 0 && push < BTN_COUNT) m_nDecide = push;
    RoteteAction();
}

void CWin_GameMenu::SetRotete(int mode) {
    if (PartySize() == 1) return;
    if (mode == ACTMODE_LEFT || mode == ACTMODE_RIGHT) m_anActList.push_back(mode);
}

void CWin_GameMenu::BmpBtn_Create() {
    const bool phone = Def::IsPhone();
    const int l = LiquidLib::GetLeftButtonX(), r = LiquidLib::GetRightButtonX();
    const int top = GAME::GAMEAREA_HEIGHT + 2;
    const int tapKind = phone ? CBmpButton::ALGO_BUTTON : CBmpButton::ALGO_NONE;
    const int tapLeftX = phone ? GameLib::GetRotateArea_LeftX() : -1, tapRightX = phone ? GameLib::GetRotateArea_RightX() : -1;
    const int tapY = phone ? 0 : -1;
    const int members = PartySize();
    const Ring ring = RingCentre();
    std::vector<CBmpButton::Row> rows = {
        // kind                    image          pattern              x         y
        {CBmpButton::ALGO_BUTTON, IMG_BTN_CHRH,  IMG_BTN_CLOSE_CHRL,  r,        10},
        {CBmpButton::ALGO_BUTTON, IMG_LBTN_CHRH, IMG_LBTN_LEFT_CHRL,  l - 8,    top},
        {CBmpButton::ALGO_BUTTON, IMG_LBTN_CHRH, IMG_LBTN_RIGHT_CHRL, r + 8,    top},
        {tapKind,                 -1,            -1,                  tapLeftX, tapY},
        {tapKind,                 -1,            -1,                  tapRightX, tapY},
    };
    // Built where a rebuild's buttons first stand; a lone button in the ring's middle.
    const int dx = Def::DEF_BUTTON_SIZE + Def::DEF_BUTTON_PADDING - 8;
    const int dy = ((Def::DEF_BUTTON_SIZE + Def::DEF_BUTTON_PADDING) >> 1) - 6;
    const Point start[4] = {{ring.cx, ring.cy - dy}, {ring.cx + dx, ring.cy}, {ring.cx - dx, ring.cy},
                            {ring.cx, ring.cy + dy}};
    for (int i = 0; i < members; i++) {
        const Point p = members == 1 ? Point{ring.cx, ring.cy} : start[i];
        rows.push_back({CBmpButton::ALGO_BUTTON, IMG_BTN_CHRH, IMG_BTN_SKILL1_CHRL + 2 * i, p.x, p.y});
    }
    m_BmpButton->Create(rows);
    CreateRotPosTable();
    if (phone) {
        const int w = GameLib::GetRotateArea_Width(), h = 2 * GAME::BACK_SCREEN_HEIGHT;
        m_BmpButton->SetSize(BTN_SCR_L, w, h);
        m_BmpButton->SetSize(BTN_SCR_R, w, h);
    } else {
        m_BmpButton->SetSize(BTN_SCR_L, 0, 0);
        m_BmpButton->SetSize(BTN_SCR_R, 0, 0);
    }
    const int m = phone ? Def::DEF_BUTTON_PADDING : 0;
    m_BmpButton->SetPadding(BTN_MENU, -m, -m, m, m);
    // The turn buttons reach a button's height further down, to the screen's foot.
    m_BmpButton->SetPadding(BTN_ROT_L, -m, -m, m, m + Def::DEF_BUTTON_SIZE);
    m_BmpButton->SetPadding(BTN_ROT_R, -m, -m, m, m + Def::DEF_BUTTON_SIZE);
    // After a story event the buttons go to the ring of the kept turn step, where the turn
    // animation and the key hints expect them.
    if (members > 1) SetSkillButtonPos(0, m_nRotPos);
}

void CWin_GameMenu::CreateRotPosTable() {
    const Ring ring = RingCentre();
    const int dx = Def::DEF_BUTTON_SIZE + Def::DEF_BUTTON_PADDING - 8;
    const int dy = ((Def::DEF_BUTTON_SIZE + Def::DEF_BUTTON_PADDING) >> 1) - 6;
    const Point place[4] = {{ring.cx, ring.cy - dy}, {ring.cx + dx, ring.cy - 16}, {ring.cx, ring.cy + dy},
                            {ring.cx - dx, ring.cy + 16}};
    // Step s stands s quarters of the way to the next place clockwise, cut to whole pixels.
    for (int s = 0; s < 4; s++)
        for (int p = 0; p < 4; p++) {
            const Point& a = place[p];
            const Point& b = place[(p + 1) & 3];
            m_anRotPosTable[s][p] = {(a.x * (4 - s) + b.x * s) / 4, (a.y * (4 - s) + b.y * s) / 4};
        }
}

void CWin_GameMenu::SetSkillGauge(int member, int value) {
    if (member < 0 || member >= GAME::MAX_JK) return;
    m_BmpButton->SetGauge(BTN_PL1_SKILL + member, value);
}

bool CWin_GameMenu::IsMaxGauge(int member) const {
    return member >= 0 && member < GAME::MAX_JK && m_BmpButton->IsMaxGauge(BTN_PL1_SKILL + member);
}

void CWin_GameMenu::RoteteAction() {
    switch (m_nActMode) {
        case ACTMODE_NONE:
            // Taking the request moves nothing yet.
            if (m_anActList.empty()) break;
            m_nActMode = m_anActList.front();
            m_anActList.pop_front();
            m_nActCount = 0;
            break;
        case ACTMODE_RIGHT: RotateRight(); break;
        case ACTMODE_LEFT: RotateLeft(); break;
        default: m_nActMode = ACTMODE_NONE; break;
    }
}

// Each button goes from its place p to p + 1 in four quarter steps.
void CWin_GameMenu::RotateRight() {
    m_nActCount++;
    if (m_nActCount < 4) {
        SetSkillButtonPos(m_nActCount, m_nRotPos);
        return;
    }
    m_nActMode = ACTMODE_NONE;
    m_nRotPos = (m_nRotPos + 1) & 3;
    SetSkillButtonPos(0, m_nRotPos);
}

// Each button goes from its place p back to p - 1: the step turns first, then the way runs backwards.
void CWin_GameMenu::RotateLeft() {
    m_nActCount++;
    if (m_nActCount == 1) m_nRotPos = (m_nRotPos + 3) & 3;
    if (m_nActCount < 4) {
        SetSkillButtonPos(4 - m_nActCount, m_nRotPos);
        return;
    }
    m_nActMode = ACTMODE_NONE;
    SetSkillButtonPos(0, m_nRotPos);
}

void CWin_GameMenu::SetSkillButtonPos(int step, int rot) {
    const int members = std::min(PartySize(), m_BmpButton->GetCount() - BTN_PL1_SKILL);
    for (int i = 0; i < members; i++) {
        const Point p = GetRotPos(step, rot + BUTTON_LIST[i]);
        m_BmpButton->SetPos(BTN_PL1_SKILL + i, p.x, p.y);
    }
}
