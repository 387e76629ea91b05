#pragma once
// The in-game control panel: the pause button, the two turn buttons, the phones'
// two invisible tap halves and one skill button per party member on a ring that
// glides along with every quarter turn of the party. Bitmap buttons, drawn into
// the play canvas. The play scene reads one pushed button a tick.
#include <deque>

#include "window/CWin_Base.h"

class CWin_GameMenu : public CWin_Base {
public:
    static constexpr int WIN_WIDTH = 1;
    static constexpr int WIN_HEIGHT = 1;
    static constexpr int WIN_XPOS = 0;
    static constexpr int WIN_YPOS = 0;

    // The ring's turn animation, also the two kinds of turn request.
    static constexpr int ACTMODE_NONE = 0;
    static constexpr int ACTMODE_LEFT = 1;
    static constexpr int ACTMODE_RIGHT = 2;

    static constexpr int BTN_MENU = 0;
    static constexpr int BTN_ROT_L = 1;
    static constexpr int BTN_ROT_R = 2;
    static constexpr int BTN_SCR_L = 3;  // tap halves, phones only
    static constexpr int BTN_SCR_R = 4;
    static constexpr int BTN_PL1_SKILL = 5;
    static constexpr int BTN_PL2_SKILL = 6;
    static constexpr int BTN_PL3_SKILL = 7;
    static constexpr int BTN_PL4_SKILL = 8;
    static constexpr int BTN_COUNT = 9;
    static constexpr int SELECT_NONE = -1;

    // Ring place offset of member index 0 to 3.
    static constexpr int BUTTON_LIST[4] = {0, 1, 3, 2};

    // Images and patterns of the buttons.
    static constexpr int IMG_BTN_CHRH = 14;
    static constexpr int IMG_BTN_CLOSE_CHRL = 0;
    static constexpr int IMG_BTN_SKILL1_CHRL = 6;  // members 2 to 4 follow two patterns apart
    static constexpr int IMG_LBTN_CHRH = 172;
    static constexpr int IMG_LBTN_LEFT_CHRL = 0;
    static constexpr int IMG_LBTN_RIGHT_CHRL = 2;

    struct Point {
        int x = 0, y = 0;
        bool operator==(const Point&) const = default;
    };

    // Builds the buttons for the current party.
    CWin_GameMenu();

    void Open(Main* sys);
    void Close() { _Close(); }
    // The last pushed button not yet read, then SELECT_NONE.
    int GetDecide();
    void Frame() override;
    void Draw() override {}
    const char* GetName() const override { return "CWin_GameMenu"; }

    // Queues a turn of the ring; a party of one has nothing to turn.
    void SetRotete(int mode);
    // (Re)builds every button for the current party size; the turn step stays.
    void BmpBtn_Create();
    // Member index 0 to 3 and a value 0 to 100; a member without a button is ignored.
    void SetSkillGauge(int member, int value);
    bool IsMaxGauge(int member) const;
    // Where a ring place stands at an animation step; both counted 0 to 3.
    Point GetRotPos(int step, int place) const { return m_anRotPosTable[step & 3][place & 3]; }

    int m_nDecide = SELECT_NONE;
    int m_nActMode = ACTMODE_NONE;
    int m_nActCount = 0;
    std::deque<int> m_anActList;
    // The ring's turn step 0 to 3; the canvas places the web build's key hints by it.
    int m_nRotPos = 0;
    // Skill button corners by animation step, then ring place.
    Point m_anRotPosTable[4][4];

private:
    // The party size the panel is built for, always 1 to 4.
    static int PartySize();
    void CreateRotPosTable();
    void RoteteAction();
    void RotateLeft();
    void RotateRight();
    void SetSkillButtonPos(int step, int rot);
};
