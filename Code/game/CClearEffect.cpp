/*
 * Plays one banner at a time and keeps further modes in a first-in, first-out queue. Start begins
 * or queues a mode, and each Frame call advances the shared phase and step count before drawing
 * from them. The last shrink step goes through End, which begins the next waiting mode or resets
 * everything.
 */
#include "game/CClearEffect.h"

#include "Def.h"
#include "LiquidLib.h"
#include "game/CDrawDisplay.h"
#include "table/AchieveTable.h"

void CClearEffect::Init() {
    m_nMode = MODE_NONE;
    // Waiting banners are dropped too, so a reset in mid-run cancels the whole queue.
    m_anPush.clear();
    m_nAlgo = ALGO_GROW;
    m_nCount = 0;
}

void CClearEffect::Begin(int mode) {
    m_nMode = mode;
    m_nAlgo = ALGO_GROW;
    m_nCount = 0;
}

void CClearEffect::Start(int mode) {
    if (IsActive())
        m_anPush.push_back(mode);
    else
        Begin(mode);
}

void CClearEffect::End() {
    if (m_anPush.empty()) {
        Init();
        return;
    }
    const int next = m_anPush.front();
    m_anPush.pop_front();
    Begin(next);
}

// 16 steps growing, 48 holding, 15 shrinking and an 80th that ends without drawing.
void CClearEffect::Frame(CDrawDisplay& canvas) {
    if (!IsActive()) return;
    m_nCount++;
    const int W = canvas.GetWidth();
    const int half = LiquidLib::GetScreenWidth() >> 1;
    const int L = half - 50;
    // With half = 200, L is 150 and step 4 gives d = 37: the top line covers 0 to 37, the bottom
    // one 113 to 150.
    const int d = L * m_nCount / FRAME_LINE;
    int p = W;
    int topFrom = 0, topTo = L, bottomFrom = 0, bottomTo = L;
    switch (m_nAlgo) {
        case ALGO_GROW:
            p = W * m_nCount / FRAME_LINE;
            topTo = d;
            bottomFrom = L - d;
            // Only the next call sees the new phase; this step still draws full lines and picture.
            if (m_nCount >= FRAME_LINE) m_nAlgo = ALGO_HOLD, m_nCount = 0;
            break;
        case ALGO_HOLD:
            if (m_nCount >= FRAME_FONT) m_nAlgo = ALGO_SHRINK, m_nCount = 0;
            break;
        default:
            if (m_nCount >= FRAME_LINE) {
                End();
                return;
            }
            p = W * (FRAME_LINE - m_nCount) / FRAME_LINE;
            topFrom = d;
            bottomTo = L - d;
            break;
    }
    // Division truncates toward zero, as the placement wants for a negative offset.
    const int ox = -LiquidLib::GetOffsetX() / 2;
    const int x0 = ox + LINE_PADDING;
    canvas.FillRect(x0 + topFrom, TOP_LINE_Y, topTo - topFrom + 1, LINE_HEIGHT, Def::COLOR_WHITE);
    canvas.FillRect(x0 + bottomFrom, BOTTOM_LINE_Y, bottomTo - bottomFrom + 1, LINE_HEIGHT, Def::COLOR_WHITE);
    // Midpoint of the lines: 25 + (half - 50) / 2 is half / 2, so the 50 in L must stay twice
    // LINE_PADDING.
    const int cx = ox + half / 2;
    if (m_nMode < MODE_ACHIEVE) {
        canvas.DrawChr_Line(Def::IMG_BIG_FONT, m_nMode, cx, PICTURE_Y, p);
    } else {
        canvas.DrawChr_Line(Def::IMG_ACHIEVE_FRAME, 0, cx, PICTURE_Y, p);
        canvas.DrawChr_Line(Def::IMG_ICON, AchieveTable::GetIcon(m_nMode - MODE_ACHIEVE), cx, ICON_Y, p);
    }
}
