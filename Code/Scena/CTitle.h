#pragma once
// The title's layout: the logo, the advert picture, the five menu items of the
// language in force and the version window.
#include <memory>

#include "CChrPrm.h"

namespace pf {
class Container;
}
class Main;
class CChrManage;
class CChrWork;
class CTitleMenu;
class CWin_Slip;

class CTitle {
public:
    static constexpr int MENU_START = 0;
    static constexpr int MENU_CREDIT = 1;
    static constexpr int MENU_ERASE = 2;
    static constexpr int MENU_LANG_JP = 3;
    static constexpr int MENU_LANG_EN = 4;
    static constexpr int MENU_COUNT = 5;

    // Columns of an item row: the sprite row, then its top-left corner before the base x.
    static constexpr int IT_PRM = 0;
    static constexpr int IT_X = 1;
    static constexpr int IT_Y = 2;
    // By language index, then menu id.
    static constexpr int ITEM_TABLE[2][MENU_COUNT][3] = {
        {
            // prm                         x    y
            {CChrPrm::PRM_BTN_START_JP,    160, 160},
            {CChrPrm::PRM_BTN_CREDIT_JP,   160, 240},
            {CChrPrm::PRM_BTN_ERASE_JP,    10,  430},
            {CChrPrm::PRM_BTN_LANG_JP,     280, 360},
            {CChrPrm::PRM_BTN_LANG_EN,     280, 430},
        },
        {
            {CChrPrm::PRM_BTN_START_EN,    160, 160},
            {CChrPrm::PRM_BTN_CREDIT_EN,   160, 240},
            {CChrPrm::PRM_BTN_ERASE_EN,    10,  430},
            {CChrPrm::PRM_BTN_LANG_JP,     280, 360},
            {CChrPrm::PRM_BTN_LANG_EN,     280, 430},
        },
    };

    static constexpr int LOGO_XPOS = -20, LOGO_YPOS = 10;
    static constexpr int ADVERTISE_XPOS = 10, ADVERTISE_YPOS = 160;
    static constexpr int VERWIN_YPOS = 360;
    static constexpr int VERWIN_W_COUNT = 6;
    static constexpr int VERWIN_H_COUNT = 1;

    CTitle();
    ~CTitle();
    CTitle(const CTitle&) = delete;
    CTitle& operator=(const CTitle&) = delete;

    // 0 on the phones; on the wider web page the layout moves to the middle.
    static int GetBaseX();

    void Create(pf::Container* stage, Main* sys, CChrManage* pool);
    // Runs the menu and switches the language itself; the decided menu id or -1.
    int Frame(Main* sys, CChrManage* pool);
    void Release(CChrManage* pool);
    // Items, logo and advert picture together, with the advert click rectangle.
    void SetShow(bool show);
    // The five items of the current language.
    void CreatItem();
    // The advert picture's box becomes the advert click rectangle.
    void SetAdvertize();

    std::unique_ptr<CTitleMenu> m_Menu;
    std::unique_ptr<CWin_Slip> m_winVer;
    CChrWork* m_pTitle = nullptr;
    CChrWork* m_pAdvertise = nullptr;
    Main* m_Sys = nullptr;

private:
    void OpenVersion();
};
