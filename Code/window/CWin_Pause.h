#pragma once
// The pause dialog: resume the run or leave it for the main menu. It only records
// the pushed button; the play scene reads it once.
#include <span>

#include "window/CWin_Base.h"

class CWin_Pause : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 300;
    static constexpr int WIN_HEIGHT = 120;
    static constexpr int BTN_CLOSE = 0;  // resume
    static constexpr int BTN_HOME = 1;   // main menu
    static constexpr int BTN_COUNT = 2;
    static constexpr int TEXT_BTN_CLOSE = 0;
    static constexpr int TEXT_BTN_HOME = 1;
    static constexpr int TEXT_COUNT = 2;
    static constexpr int SELECT_NONE = -1;

    static constexpr FontSize FONT_SIZE_LIST[] = {{TEXT_BTN_CLOSE, MENU_FONT_SIZE}, {TEXT_BTN_HOME, MENU_FONT_SIZE}};

    // The layout of a language (LANG_JP or LANG_EN).
    static std::span<const Arrange> ListBase(int lang);

    CWin_Pause();
    void Open(Main* sys);
    void Close() { _Close(); }
    int GetDecide();
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Pause"; }

    int m_nPush = SELECT_NONE;
};
