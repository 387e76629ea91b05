/*
 * Passes page work to the advert view held by the system object, on phone builds only, and does
 * nothing when that view is missing. Init has to come first, since every path to the view or the
 * sprite pool goes through the stored system pointer. The view calls back into ShowChrPrm at each
 * page turn, to put up the offline picture or take it down.
 */
#include "AdLib.h"

#include "AdView_Mobile/AdList.h"
#include "AdView_Mobile/CAdView.h"
#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "LiquidLib.h"
#include "Main.h"

namespace {
CAdView* View(Main* sys) { return sys ? sys->m_AdView : nullptr; }
}  // namespace

void AdLib::Init(Main* sys) {
    m_Sys = sys;
    m_bDisp = false;
}

void AdLib::Create() {
    CAdView* view = View(m_Sys);
    if (!view || !Def::IsPhone()) return;
    view->Create(m_Sys->m_Parent, 0, 0, Def::GAME_WIDTH, Def::AD_HEIGHT, AdList::GetList());
}

void AdLib::Frame() {
    if (CAdView* view = View(m_Sys); view && Def::IsPhone()) view->Frame();
    // Only a web build on which On has raised the flag goes on to draw the picture here.
    if (!Def::IsWeb() || !m_bDisp || !m_Sys || !m_Sys->m_Char) return;
    CChrWork* picture = m_Sys->m_Char->Get(Def::CHRWORK_ADVERTISE);
    if (picture && picture->IsUse()) picture->DispTop();
}

void AdLib::Update(int slot) {
    if (CAdView* view = View(m_Sys); view && Def::IsPhone()) view->Update(slot);
}

void AdLib::UpdateAdList() {
    if (CAdView* view = View(m_Sys); view && Def::IsPhone()) view->CreateAdList(AdList::GetList());
}

void AdLib::On() {
    if constexpr (Def::ADVERTISE_MODE) m_bDisp = true;
}

bool AdLib::IsNetEnabled() {
    CAdView* view = View(m_Sys);
    return view && view->IsNetEnabled();
}

void AdLib::ShowChrPrm(bool show) {
    if (!m_Sys || !m_Sys->m_Char) return;
    if (show) {
        m_Sys->m_Char->NewChr(Def::CHRWORK_ADVERTISE, CChrPrm::PRM_OFF_ADVERTISE, 0, -LiquidLib::GetAdHeight());
        GameLib::SetTopAdvertiseButton(0, -DefLib::GetTopPadding(), Def::SCR_MIN_WIDTH, Def::AD_HEIGHT);
    } else {
        m_Sys->m_Char->ClearWork(Def::CHRWORK_ADVERTISE);
        // The click rectangle shrinks to nothing together with the picture, so the band no longer
        // takes clicks.
        GameLib::SetTopAdvertiseButton(0, 0, 0, 0);
    }
}
