#pragma once
// The pop-up of one achievement: its name, icon, condition and percent, and,
// until it is complete, its status over its target. Only the close button or
// Esc does anything.
#include "CChrPrm.h"
#include "window/CWin_Base.h"

class CWin_AchieveConf : public CWin_Base {
public:
    static constexpr int WIN_HEIGHT = 340;

    static constexpr int BTN_CLOSE = 0;
    static constexpr int BTN_IMAGE = 1;
    static constexpr int BTN_COUNT = 2;

    static constexpr int TEXT_TITLE = 0;
    static constexpr int TEXT_INFO = 1;
    static constexpr int TEXT_RATIO = 2;
    static constexpr int TEXT_RAT_DST = 3;  // the status
    static constexpr int TEXT_RAT_MAX = 4;  // the target
    static constexpr int TEXT_COUNT = 5;

    static constexpr int IMG_WIDTH = 100;
    static constexpr int IMG_HEIGHT = 80;
    static constexpr int IMAGE_SCALE = 200;

    static constexpr Arrange LIST_BASE[] = {
        // kind          id              content                  x    y
        {LT_TEXTD,       TEXT_TITLE,     u"",                     0,   0},
        {LT_BUTTON,      BTN_IMAGE,      CChrPrm::PRM_BMPAREA,    150, 40},
        {LT_TEXTD,       TEXT_INFO,      u"",                     0,   120},
        {LT_TEXTD,       TEXT_RATIO,     u"",                     200, 150},
        {LT_TEXTD,       TEXT_RAT_DST,   u"",                     0,   180},
        {LT_TEXTD,       TEXT_RAT_MAX,   u"",                     0,   200},
    };
    static constexpr FontSize FONT_SIZE_LIST[] = {
        {TEXT_TITLE, TITLE_FONT_SIZE}, {TEXT_RAT_DST, SMALL_FONT_SIZE}, {TEXT_RAT_MAX, SMALL_FONT_SIZE}};

    CWin_AchieveConf();
    // Opens on one achievement; an id outside the table opens nothing.
    void Open(Main* sys, int id);
    void Close() { _Close(); }
    void UpdateParam();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_AchieveConf"; }

    int m_nAchiNo = 0;
};
