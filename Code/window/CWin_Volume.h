#pragma once
// The volume window: five radios, one per volume step, under a sound caption.
// Choosing a step applies it to every sound at once and writes the config
// record. One shared window serves the title and the config screens.
#include "CChrPrm.h"
#include "window/CWin_Base.h"

class CWin_Volume : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 430;
    static constexpr int WIN_HEIGHT = 119;
    static constexpr int MAX_VOLUME = 5;
    static constexpr int VOL_IMG_SIZE = 7;  // bar pitch
    static constexpr int IMG_SOUND_VOLUME = 0;
    // The bars' canvas on a radio: half the button's size, shown at twice its size.
    static constexpr int BAR_AREA_SIZE = Def::VOLUME_BUTTON_SIZE / 2;
    static constexpr int BAR_AREA_X = 6;
    static constexpr int BAR_AREA_Y = 3;

    static constexpr int BTN_LIST_START = 0;  // radio k is volume step k
    static constexpr int BTN_LIST_END = 4;
    static constexpr int BTN_SOUND = 5;
    static constexpr int BTN_COUNT = 6;

    static constexpr Arrange LIST_BASE[] = {
        // kind       id                   content                    x    y
        {LT_BUTTON,   BTN_SOUND,           CChrPrm::PRM_FONT_SOUND,   2,   4},
        {LT_BUTTON,   BTN_LIST_START + 0,  CChrPrm::PRM_VOL_RADIO,    13,  32},
        {LT_BUTTON,   BTN_LIST_START + 1,  CChrPrm::PRM_VOL_RADIO,    95,  32},
        {LT_BUTTON,   BTN_LIST_START + 2,  CChrPrm::PRM_VOL_RADIO,    177, 32},
        {LT_BUTTON,   BTN_LIST_START + 3,  CChrPrm::PRM_VOL_RADIO,    259, 32},
        {LT_BUTTON,   BTN_LIST_START + 4,  CChrPrm::PRM_VOL_RADIO,    341, 32},
    };

    // Centred on (x, y), framed in the canvas or with a plain frame.
    void OpenWindow(Main* sys, bool bmpFrame, int x, int y);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Volume"; }

    int m_nSelect = 0;

private:
    void DrawBars(int step);
};
