/*
 * Builds the title's sprites, menu and version window, shifted right by one base x so that they
 * move together on the web page. Create must run first; Frame then polls the menu, handles a
 * language choice itself and returns the decided id to its caller. The advert's click rectangle
 * follows its sprite: showing the layout sets it, while hiding or releasing the layout clears it.
 */
#include "Scena/CTitle.h"

#include "AdLib.h"
#include "Def.h"
#include "DefLib.h"
#include "GameLib.h"
#include "Main.h"
#include "Scena/CTitleMenu.h"
#include "StrLib.h"
#include "base/CChrManage.h"
#include "window/CWin_Slip.h"

CTitle::CTitle() = default;
CTitle::~CTitle() = default;

// Half of the width beyond the minimum, which centres the layout: 160 extra pixels would shift it
// by 80.
int CTitle::GetBaseX() { return Def::IsWeb() ? (Def::SCR_FULL_WIDTH - Def::SCR_MIN_WIDTH) >> 1 : 0; }

void CTitle::Create(pf::Container* stage, Main* sys, CChrManage* pool) {
    m_Sys = sys;
    // A press held into the title ends here, so its release cannot hang over the menu.
    sys->SetMouseUp();
    sys->ResetMouseButton();
    const int base = GetBaseX();
    m_pTitle = m_pAdvertise = nullptr;
    if (pool) {
        // Old effect sprites go first, so entering the title again does not stack a second logo
        // and advert. Without a pool both pointers stay null, and the code that uses them checks
        // for that.
        pool->Clear2(Def::SEARCH_EFC);
        m_pTitle = pool->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_TITLE, base + LOGO_XPOS, LOGO_YPOS);
        m_pAdvertise =
            pool->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_ADV_TITLE_ORV, base + ADVERTISE_XPOS, ADVERTISE_YPOS);
    }
    SetAdvertize();
    m_Menu = std::make_unique<CTitleMenu>();
    m_Menu->Create(stage, sys, MENU_COUNT, Def::SE_SELECT, CTitleMenu::ALIGN_LEFTTOP);
    CreatItem();
    OpenVersion();
}

void CTitle::CreatItem() {
    if (!m_Menu) return;
    const int lang = GameLib::GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
    for (int id = 0; id < MENU_COUNT; id++) {
        const int* row = ITEM_TABLE[lang][id];
        // Only x takes the base shift; the table's y is used as it stands. Calling this again sets
        // the same ids anew, which is how a language change swaps the pictures.
        m_Menu->SetItem(id, row[IT_PRM], row[IT_X] + GetBaseX(), row[IT_Y]);
    }
}

void CTitle::OpenVersion() {
    if (!m_Sys) return;
    if (!m_winVer) m_winVer = std::make_unique<CWin_Slip>();
    m_winVer->Open(m_Sys, CWin_Base::MODE_LT, Def::WINDOW_PADDING + GetBaseX(), VERWIN_YPOS, VERWIN_W_COUNT,
                   VERWIN_H_COUNT, CWin_Base::ALIGN_CENTER);
    m_Sys->EntryWindow(m_winVer.get());
    m_winVer->SetText(0, StrLib::Utf8ToUtf16(GameLib::GetVersion()));
}

int CTitle::Frame(Main*, CChrManage*) {
    if (!m_Menu) return -1;
    const int id = m_Menu->Frame();
    // The id is still returned after the switch, and the title scene ignores the two language ids.
    if (id == MENU_LANG_JP || id == MENU_LANG_EN) {
        GameLib::SetLanguage(id == MENU_LANG_JP ? Def::LANG_JP : Def::LANG_EN);
        CreatItem();
        AdLib::UpdateAdList();
    }
    return id;
}

void CTitle::Release(CChrManage*) {
    GameLib::ClearUrlButton();
    if (m_Menu) m_Menu->Release();
    m_Menu.reset();
    // Closed but not destroyed, so OpenVersion reuses the object on the next entry.
    if (m_winVer) m_winVer->Close();
    // The pool's clearing removes both sprites.
    m_pTitle = m_pAdvertise = nullptr;
}

void CTitle::SetShow(bool show) {
    if (m_Menu) m_Menu->SetShow(show);
    for (CChrWork* sprite : {m_pTitle, m_pAdvertise})
        if (sprite) sprite->Show(show);
    if (show)
        SetAdvertize();
    else
        GameLib::ClearUrlButton();
}

void CTitle::SetAdvertize() {
    // The sprite belongs to the pool, so a pointer alone is not enough: its slot must still be in
    // use before its box is read.
    if (!m_pAdvertise || !m_pAdvertise->IsUse()) return;
    GameLib::SetAdvertiseButton(static_cast<int>(m_pAdvertise->GetXPos()), static_cast<int>(m_pAdvertise->GetYPos()),
                                m_pAdvertise->GetWidth(), m_pAdvertise->GetHeight());
}
