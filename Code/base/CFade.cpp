#include "base/CFade.h"

#include <algorithm>

#include "LiquidLib.h"
#include "WinLib.h"
#include "game/CChrWork.h"
#include "platform/Display.h"

CFade::CFade() = default;
CFade::~CFade() = default;

void CFade::Create(pf::Container* parent, int prmNo) {
    m_pParent = parent;
    m_nPrmNo = prmNo;
}

void CFade::FadeIn(int n) {
    m_nMode = FADE_IN;
    m_nCount = n;
    m_nMax = n;
    NewFilter();
    Exe();
}

// The first step shows the overlay at full cover; the (n + 1)-th removes it.
void CFade::FadeOut(int n) {
    m_nMode = FADE_OUT;
    m_nCount = n + 1;
    m_nMax = n;
    NewFilter();
    Exe();
}

void CFade::None() {
    m_nMode = FADE_NONE;
    DeleteFilter();
}

void CFade::Hide() {
    m_nMode = FADE_HIDE;
    NewFilter();
}

void CFade::Exe() {
    if (!m_Filter) return;
    DispTop();
    if (m_nMode == FADE_IN) {
        if (--m_nCount <= 0) {
            m_nMode = FADE_NONE;
            m_Filter->SetAlpha(100);
            WinLib::DeletePlace();
        } else {
            m_Filter->SetAlpha((m_nMax - m_nCount) * 100.0 / m_nMax);
        }
    } else if (m_nMode == FADE_OUT) {
        if (--m_nCount <= 0) {
            m_nMode = FADE_NONE;
            DeleteFilter();
        } else {
            m_Filter->SetAlpha(m_nCount * 100.0 / m_nMax);
        }
    }
}

void CFade::DispTop() {
    if (m_Filter) m_Filter->DispTop();
}

// An overlay that exists is reused at whatever opacity it has.
void CFade::NewFilter() {
    if (!m_Filter) {
        m_Filter = std::make_unique<CChrWork>();
        m_Filter->Create(m_pParent, m_nPrmNo);
        Cover();
    }
    m_Filter->Show(true);
}

void CFade::DeleteFilter() {
    if (m_Filter) m_Filter->Delete();
    m_Filter.reset();
}

void CFade::Cover() {
    const int left = std::min(0, LiquidLib::GetOffsetX());
    const int right = std::max(LiquidLib::GetScreenWidth(), LiquidLib::GetOffsetX() + LiquidLib::GetModelScreenWidth());
    const int bottom = std::max(LiquidLib::GetScreenHeight(), LiquidLib::GetDotHeight());
    // The slot's y is counted below the advert band: -band puts the overlay at the top of the stage.
    m_Filter->SetPos(left, -LiquidLib::GetAdHeight());
    const pf::Clip* clip = m_Filter->GetClip();
    if (!clip) return;
    const double w = clip->Width(), h = clip->Height();
    if (w > 0 && h > 0) m_Filter->SetScale(std::max(100.0, (right - left) * 100.0 / w), std::max(100.0, bottom * 100.0 / h));
}
