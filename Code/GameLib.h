#pragma once
// The game facade: the game-wide state of the system object (party HP, potion
// timers, story-event request, draw and back mode, system flags) and the
// battle and screen sprite pools behind it. It keeps only the system object.
#include <string>

class Main;
class CBChrManage;
class CBChrWork;
class CChrWork;
class CDrawDisplay;
class CUserData;
class CWin_Event;
class CWin_GameMenu;

class GameLib {
public:
    // Build labels by build mode; the Android label has no colon.
    static constexpr const char* VERSION_TABLE[] = {"Web:", "Android", "iPhone:"};

    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // HP and damage.
    static bool IsGameOver();
    // Nothing but the explosion sound on the tutorial stage; elsewhere the HP stays within 0 .. maximum.
    static void PlayerDamage(int damage);
    // Half the maximum HP, rounded down, up to the maximum.
    static void PlayerHeal();
    // Fills the skill gauge of every party member; with the flag, each gets the skill aura too.
    static void HealSkill(bool effect);

    // Potions: twelve seconds each, started over when taken again.
    static void GoldItem();
    static bool IsGoldItem();
    static void PowerItem();
    static bool IsPowerItem();

    // Run state.
    static void StartGame();
    static void InitEvent();
    // Recorded only while the event's flag is clear; an earlier request stays otherwise.
    static void ReqEvent(int event, int flag);
    static bool IsReqEvent();
    static void SetGameEndMode(int mode);
    static int GetGameEndMode();
    static int GetPlayerAngle();
    // The play scene's control window and story-event window; null before the scene made them.
    static CWin_GameMenu* GetGameMenu();
    static CWin_Event* GetEventWindow();
    static int GetMainCount();
    // 1, 2, ..., 9999, 0, 1, ...
    static int GetBChrCreateID();

    // Saving and loading: one save file, number 0; the backup key is only ever read.
    static bool Save();
    // Saves on the phone builds only.
    static void DeactivateSave();
    static void LoadAll();
    static void InitSaveData(int fileNo);
    static bool IsExistSaveData(int fileNo);
    static CUserData* GetUserData();

    // Language and volume, kept in the config record.
    static int GetLanguage();
    // Writes the config record also when the language is unchanged.
    static void SetLanguage(int lang);
    static int GetSysVolume();
    // Clamped to 0 .. 4; a change writes the config record once. False when that write failed
    // (the step is in force anyway).
    static bool SetSysVolume(int level);

    // Unless the current scene is the title or the init scene, starts or queues that banner;
    // in those two scenes the request is lost.
    static void StartClearEffect(int mode);

    // The screen layer and its canvas.
    static CDrawDisplay* GetScreen();
    // The canvas shown at twice its size.
    static void SetScreenMode();
    static void SetWallPaper(int img);
    // Redraws the current wallpaper, in the no-game draw mode only.
    static void UpdateWallPaper();
    // The stage becomes the screen layer's background; the window manager hides the windows.
    static void ScreenCapture();
    // Drops the capture, redrawing the wallpaper unless the play scene draws the canvas.
    static void ResetCapture();

    // Screen geometry and draw mode.
    static int GetScreenX();
    static int GetScreenY();
    static int GetGameScreenWidth();
    static int GetGameScreenHeight();
    static void SetDrawMapMode(int mode);
    static int GetDrawMapMode();
    static bool IsDefaultFont() { return false; }
    // Draws a pattern into the sprite's own canvas; nothing when it has none.
    static void WriteImage(CChrWork* sprite, int img, int pattern, int x, int y, int flags = 0);
    // The two turn areas of the in-game controls, with a 60-pixel gap between them.
    static int GetRotateArea_Width();
    static int GetRotateArea_LeftX();
    static int GetRotateArea_RightX();

    // Battle actors.
    static void ClearAllBChrWork();
    static bool IsExistEnemy();
    static CBChrManage* GetBChrManage();
    // Null outside the pool.
    static CBChrWork* GetBChrWork(int no);
    static CBChrWork* CreateBChrWork(int category, int prm, double x, double y, int vect);
    static CBChrWork* NewBChrWork(int no, int prm, double x, double y, int vect);
    // Every live enemy shot explodes and is removed, in slot order.
    static void FireExplEnemyShot();

    // Screen sprites of the effect range (slots 0 to 9) of the system pool.
    static CChrWork* CreateEfcCChrWork(int prm, double x, double y);
    static void DeleteCChrWork(int no);
    static void ClearEfcCChrWork();

    // Activation; each does nothing while the facade is unbound.
    static void WebActivate();
    static void WebDeactivate() {}
    // Never asks to close the application: false on every build.
    static bool AppDeactivate();
    static void AppActivate();
    static bool IsBackMode();
    static bool IsPauseSound();

    // The system flag word.
    static bool GetSysFlag(int mask);
    static void SetSysFlag(int mask);
    static void ResetSysFlag(int mask);

    static std::string GetVersion();

    // Outbound links and their click boxes, kept by the system object.
    static void TweetMessage();
    static void GotoAdvertise();
    static void GotoTopAdvertise();
    static void ClearUrlButton();
    static void SetTwitterButton(int x, int y);
    static void SetAdvertiseButton(int x, int y, int width, int height);
    static void SetTopAdvertiseButton(int x, int y, int width, int height);

private:
    static inline Main* m_Sys = nullptr;
};
