#pragma once
// The base half of the system object: the stage, the key table, the sound
// list, the records, the pointer state of the tick with its double-click
// history, the random table, the stop texts and the layout mode.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CBinTable.h"
#include "CBmpTable.h"
#include "Def.h"
#include "GAME.h"
#include "base/CFlag.h"
#include "base/CChrManage.h"
#include "base/CKeyInput.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Display.h"
#include "platform/Keys.h"

class CSoundList;

class CBaseSystem : public CFlag {
public:
    CBaseSystem();
    virtual ~CBaseSystem();
    CBaseSystem(const CBaseSystem&) = delete;
    CBaseSystem& operator=(const CBaseSystem&) = delete;

    // Key codes the program registers or tests.
    static constexpr int KEYCODE_ENTER = pf::key::Enter;
    static constexpr int KEYCODE_ESC = pf::key::Escape;
    static constexpr int KEYCODE_SPACE = pf::key::Space;
    static constexpr int KEYCODE_LEFT = pf::key::Left;
    static constexpr int KEYCODE_UP = pf::key::Up;
    static constexpr int KEYCODE_RIGHT = pf::key::Right;
    static constexpr int KEYCODE_DOWN = pf::key::Down;
    static constexpr int KEYCODE_0 = 48, KEYCODE_1 = 49, KEYCODE_2 = 50, KEYCODE_3 = 51, KEYCODE_4 = 52;
    static constexpr int KEYCODE_5 = 53, KEYCODE_6 = 54, KEYCODE_7 = 55, KEYCODE_8 = 56;
    static constexpr int KEYCODE_A = 65, KEYCODE_D = 68, KEYCODE_S = 83, KEYCODE_W = 87;
    static constexpr int KEYCODE_COMMA = 44, KEYCODE_G = 71;
    static constexpr int KEYCODE_NUM_0 = 96, KEYCODE_NUM_1 = 97, KEYCODE_NUM_2 = 98, KEYCODE_NUM_3 = 99;
    static constexpr int KEYCODE_NUM_4 = 100, KEYCODE_NUM_5 = 101, KEYCODE_NUM_6 = 102, KEYCODE_NUM_7 = 103;
    static constexpr int KEYCODE_NUM_8 = 104;

    static constexpr int RND_TABLE_SIZE = 1000;

    // The double-click history.
    static constexpr int DBLCLK_NONE = 0;
    static constexpr int DBLCLK_DOWN = 1;
    static constexpr int DBLCLK_DOWNED = 2;
    static constexpr int DBLCLK_DRAG = 3;
    static constexpr int DBLCLICK_FRAME = 12;

    pf::Stage* m_Parent = nullptr;
    std::unique_ptr<CKeyInput> m_Key;
    std::unique_ptr<CSoundList> m_Sound;
    CConfigData m_Config;
    // The save files; the current one is m_nSaveFileNo.
    std::array<CUserData, GAME::SAVEDATA_COUNT> m_aUser;
    int m_nSaveFileNo = 0;
    int m_nChrCreateID = 0;
    // The image table, and the table of data files that nothing in this game fills.
    std::unique_ptr<CBmpTable> m_Bmp;
    std::unique_ptr<CBinTable> m_BinTable;

    // The pointer of the tick, in control coordinates (below the advert band).
    double m_nMouseX = 0, m_nMouseY = 0;
    bool m_bMouseOutSide = false;
    // Set from the first pointer release on; the sprite buttons and MouseLib read it.
    bool m_bDragScroll = false;
    double m_nDropXPos = 0, m_nDropYPos = 0;

    std::string m_strStopMessage;
    std::string m_strStopAddress;

    std::vector<int> m_aRandT;
    int m_nRandTPtr = -1;

    int m_nLiqMode = Def::LIQ_IPAD;

    // The screen sprite pool: 20 slots on the stage.
    std::unique_ptr<CChrManage> m_Char;

    // The chr-id counter, the pointer, the random table, the sound list and the key table.
    void InitSystem();
    void InitRand100();
    // The next entry of the random table, 0..999.
    int GetRandTable();
    std::string CreateChrID();

    // The user record of a save file; -1 (or a number that names none) gives the current one.
    CUserData& GetSaveData(int slot = -1);
    // Writes the current user record under its main key; true when storage took it.
    bool SaveCookie(bool backup = false);
    // Makes the slot current and reads it from its main key, or from the backup key when the
    // main copy is absent, unreadable or of version 0; true when stored values were taken.
    bool LoadCookie(int slot = -1);
    bool SaveConfig() { return m_Config.SaveCookie(); }
    int GetVolume() const { return m_Config.GetVolume(); }
    // Clamps to 0..4; the config record writes itself when the level changes.
    bool SetVolume(int level) { return m_Config.SetVolume(level); }
    // Whether a sound that starts now is to be paused at once (the application is away).
    virtual bool IsPauseSound() const { return false; }

    void KeyDown(int code);
    void KeyUp(int code);
    void ClearKeyBuffer();

    void ResetMouseButton(bool resetHistory = true);
    // Reading a held press makes the pointer the last control.
    bool IsMouseDown();
    bool IsMouseDowned();
    bool IsMouseUp() const;
    void UseMouseButton(bool resetHistory = true);
    bool IsMouseDblClick() const { return GetFlag(Def::SYS_MOUSE_DBLCLICK); }
    void ResetMouseDblClick() { ResetFlag(Def::SYS_MOUSE_DBLCLICK); }
    int GetDragStartMouseX() const { return m_nDbClStartX; }
    int GetDragStartMouseY() const { return m_nDbClStartY; }
    int GetDblClickStartMouseX() const { return m_nDblClickX; }
    int GetDblClickStartMouseY() const { return m_nDblClickY; }
    double GetDropMouseX() const { return m_nDropXPos; }
    double GetDropMouseY() const { return m_nDropYPos; }

    // The pointer of the tick: shifted below the advert band, then clamped.
    void SamplePointer(double x, double y);
    void ClippingMousePos();

    void DbCl_Init();
    void DbCl_Push(bool down);
    void DbCl_Frame();
    bool DbCl_IsDblClick();
    bool DbCl_IsStartDown() const;
    bool DbCl_IsStartDrag() const;
    bool DbCl_IsDragEnd();
    int DbCl_GetMode() const { return m_nDbClMode; }

protected:
    // The sound list's place in the start-up; its subsystem creates the 25 sounds here.
    void CreateSoundList();
    void CreateKeyTable();

private:
    int m_nDbClMode = DBLCLK_NONE;
    int m_nDbClStartX = -1, m_nDbClStartY = -1;
    int m_nDbClCount = 0;
    std::vector<int> m_aDbClMode;  // newest first
    std::vector<int> m_aDbClPos;   // newest first, x * 10000 + y
    int m_nDblClickX = -1, m_nDblClickY = -1;
};
