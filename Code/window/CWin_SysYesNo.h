#pragma once
// The yes/no dialog: centred lines of text with a yes and a no button. It keeps
// its answer (0 yes, 1 no) until its owner closes it, and stays open till then.
#include <string>
#include <vector>

#include "CChrPrm.h"
#include "window/CWin_Base.h"

class CWin_SysYesNo : public CWin_Base {
public:
    static constexpr int RES_OK = 0;
    static constexpr int RES_NG = 1;
    static constexpr int RES_NONE = -1;
    // Button slots: yes, no, extra picture.
    static constexpr int BTN_OK = 0;
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_IMAGE = 2;
    static constexpr int MAX_BTN = 3;
    // Text lines: the captions under the buttons, then the message.
    static constexpr int TEXT_BTN_OK = 0;
    static constexpr int TEXT_BTN_CLOSE = 1;
    static constexpr int TEXT_MESS_START = 2;

    // The captioned form: buttons raised, a caption under each.
    static constexpr Arrange LIST_BASE[] = {
        // kind          id              content                    x            y
        {LT_BUTTON_B,    BTN_OK,         CChrPrm::PRM_BTN_OK,       0,           BTB_BUTTON},
        {LT_BUTTON_RB,   BTN_CLOSE,      CChrPrm::PRM_BTN_CLOSE,    0,           BTB_BUTTON},
        {LT_TEXTD_B,     TEXT_BTN_OK,    u"",                       TDL_BUTTON,  0},
        {LT_TEXTD_RB,    TEXT_BTN_CLOSE, u"",                       TDR_BUTTON,  0},
    };
    static constexpr FontSize FONT_SIZE_LIST[] = {{TEXT_BTN_OK, MENU_FONT_SIZE}, {TEXT_BTN_CLOSE, MENU_FONT_SIZE}};

    // Centred on (x, y); with two captions, the captioned form.
    void Open(Main* sys, const std::vector<std::u16string>& lines, int x, int y,
              const std::vector<std::u16string>* captions = nullptr);
    // The answer goes back to none, then the window closes.
    void Close();
    int GetDecide() const { return m_nDecide; }
    // An extra picture button at (x, y) from the body's corner; pushing it answers nothing.
    void AddButton(int prm, double x, double y);
    void SetMessage(const std::vector<std::u16string>& lines);
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_SysYesNo"; }

    int m_nLineCount = 0;
    int m_nDecide = RES_NONE;
};
