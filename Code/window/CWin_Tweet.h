#pragma once
// The ending dialog after the staff roll: a congratulation picture, a tweet button,
// a menu button and the advert banner. The tweet button and the banner act through
// the system object's click boxes, which the dialog sets while it is open.
#include <span>

#include "window/CWin_Base.h"

class CWin_Tweet : public CWin_Base {
public:
    static constexpr int WIN_HEIGHT = 400;
    static constexpr int BTN_TITLE = 0;  // the picture, never pushed
    static constexpr int BTN_TWEET = 1;
    static constexpr int BTN_HOME = 2;
    static constexpr int BTN_ADVERTISE = 3;
    static constexpr int BTN_COUNT = 4;
    static constexpr int TEXT_BTN_TWEET = 0;
    static constexpr int TEXT_BTN_HOME = 1;
    static constexpr int TEXT_COUNT = 2;
    static constexpr int SELECT_NONE = -1;

    static constexpr FontSize FONT_SIZE_LIST[] = {{TEXT_BTN_TWEET, MENU_FONT_SIZE}, {TEXT_BTN_HOME, MENU_FONT_SIZE}};

    static std::span<const Arrange> ListBase(int lang);

    CWin_Tweet();
    void Open(Main* sys);
    // Also takes the click boxes away.
    void Close();
    int GetDecide();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Tweet"; }

    int m_nPush = SELECT_NONE;
};
