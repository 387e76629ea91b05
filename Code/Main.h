#pragma once
// The system object: lives for the whole run, owns every manager, runs the
// start-up and performs the tick in a fixed order.
#include <memory>
#include <string>
#include <vector>

#include "GAME.h"
#include "base/CBaseSystem.h"
#include "base/CBmpWallLq.h"
#include "base/CBmpWinManage.h"
#include "base/CBChrManage.h"
#include "base/CCtrlEvtManage.h"
#include "base/CFade.h"
#include "base/CFlag.h"
#include "base/CLoadBar.h"
#include "base/CLoadManage.h"
#include "base/CMouseManage.h"
#include "game/CClearEffect.h"

class CAdView;
class CWinManage;
class CWin_Base;
class CWin_Box;
class CWin_Help;
class CWin_Select;
class CWin_Slip;
class CWin_SysYesNo;
class CWin_Volume;
class CScenaManage;
class CScena_Title;
class CScena_SubFrame;
class CScena_Init;
class CScena_Game;
class CScena_MainMenu;
class CScena_Event;
class CScena_Achieve;
class CScena_Zukan;
class CScena_Config;
class CScena_Help;
class CScena_Error;

class Main : public CBaseSystem {
public:
    static constexpr int MODE_INIT = 0;
    static constexpr int MODE_LOAD = 1;
    static constexpr int MODE_SCENA = 2;

    // The web build's shortcut keys: main-row 0 to 8, keypad 0 to 8, Space, Enter, Esc.
    static constexpr int KEY_SHOTYCUT_TABLE[] = {
        KEYCODE_0,     KEYCODE_1,     KEYCODE_2,     KEYCODE_3,     KEYCODE_4,     KEYCODE_5,     KEYCODE_6,
        KEYCODE_7,     KEYCODE_8,     KEYCODE_NUM_0, KEYCODE_NUM_1, KEYCODE_NUM_2, KEYCODE_NUM_3, KEYCODE_NUM_4,
        KEYCODE_NUM_5, KEYCODE_NUM_6, KEYCODE_NUM_7, KEYCODE_NUM_8, KEYCODE_SPACE, KEYCODE_ENTER, KEYCODE_ESC,
    };

    Main();
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Start-up, once, with the stage and the advert view the entry script made.
    void Init(pf::Stage& stage, CAdView* adView);
    // One tick with the stage's pointer position; true while the credit banner is to be shown.
    bool Frame(double x, double y);

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void InitLoaded();
    // Frees the effect range of the screen sprite pool (slots 0 to 9).
    void ClearChrWork();
    void InitTitle() { m_nMapNo = 0; }
    void StartGame() {}

    // Platform events.
    void SetMouseDown();
    // A finger touching down: the press counts where the finger is, not where the last tick saw the pointer.
    void SetTouchDown(double x, double y);
    void SetMouseUp();
    void SetMouseDblClick();
    void MouseClick();
    void Activate();
    void Deactivate();
    void AppActivate();
    // Whether to exit the application: never, in this game.
    bool AppDeactivate();
    void SoundComplete() {}
    // On the phone builds sound waits while the application is in the background.
    bool IsPauseSound() const override;

    // Outbound links. A screen that shows a tweet or advert button registers its box;
    // the click event opens the link of every box it falls in, at once.
    // Advert targets by language, then build mode.
    static const std::string AD_URL_TABLE[2][3];
    void SetTwitterButton(int x, int y);  // an 84 x 84 box
    void SetAdvertiseButton(int x, int y, int width, int height);
    // All four 0 switch the top advert box off.
    void SetTopAdvertiseButton(int x, int y, int width, int height);
    // Clears the tweet and advert boxes; the top advert box stays.
    void ClearUrlButton();
    // Title, progress phrase, game page, hashtags and build tag, joined by single spaces.
    std::u16string GetTweetMessage() const;
    void TweetMessage();
    void GotoAdvertise();
    void GotoTopAdvertise() { GotoAdvertise(); }

    // Windows: registered on top of the window manager, with focus.
    void EntryWindow(CWin_Base* win);
    void ReleaseWindow(CWin_Base* win);
    // The shared yes/no dialog, made on first use, entered (modal or not), framed in the
    // canvas or as a vector outline, opened on the centre of the game area.
    void OpenYesNoWindow(bool canvasDrawn, const std::vector<std::u16string>& lines, bool modal = true,
                         int extraButton = -1, int extraX = 0, int extraY = 0,
                         const std::vector<std::u16string>* extra = nullptr);
    // -1 while the dialog was never made or has no answer; 0 yes, 1 no.
    int GetYesNoWindowButton() const;
    void CloseYesNoWindow();

    std::unique_ptr<CScenaManage> m_Scena;
    std::unique_ptr<CScena_Title> m_Scena_Title;
    std::unique_ptr<CScena_SubFrame> m_Scena_SubFrm;
    std::unique_ptr<CScena_Init> m_Scena_Init;
    std::unique_ptr<CScena_Game> m_Scena_Game;
    std::unique_ptr<CScena_MainMenu> m_Scena_MainMenu;
    std::unique_ptr<CScena_Event> m_Scena_Event;
    std::unique_ptr<CScena_Achieve> m_Scena_Achieve;
    std::unique_ptr<CScena_Zukan> m_Scena_Zukan;
    std::unique_ptr<CScena_Config> m_Scena_Config;
    std::unique_ptr<CScena_Help> m_Scena_Help;
    std::unique_ptr<CScena_Error> m_Scena_Error;

    // The battle actor pool, 540 slots.
    std::unique_ptr<CBChrManage> m_BChr;
    // The screen fade and the white fade.
    std::unique_ptr<CFade> m_Fade;
    std::unique_ptr<CFade> m_WFade;
    // The start-up load queue and its progress bar.
    std::unique_ptr<CLoadManage> m_Load;
    std::unique_ptr<CLoadBar> m_Bar;

    // The window layer, on the stage above the bar; the fades live in it.
    std::unique_ptr<CWinManage> m_Window;
    // The shared windows, null until first use.
    std::unique_ptr<CWin_SysYesNo> m_winYesNo;
    std::unique_ptr<CWin_Box> m_winModalBox;
    std::unique_ptr<CWin_Slip> m_winPlace;
    std::unique_ptr<CWin_Select> m_winSelect;
    std::unique_ptr<CWin_Help> m_winHelp;
    std::unique_ptr<CWin_Volume> m_winVol;

    // The screen layer with the main screen canvas; sized once the load is done.
    CBmpWallLq m_WallPaper;
    CCtrlEvtManage m_Ctrl;
    CFlag m_GameFlag;
    // The stage-clear and achievement banner.
    CClearEffect m_ClearEfc;
    CMouseManage m_Mouse{this};
    // The windows drawn into the canvas.
    CBmpWinManage m_BmpWin;
    CAdView* m_AdView = nullptr;

    int m_nBChrCreateID = 0;
    int m_nDrawMapMode = GAME::DRAWMAP_NONE;
    bool m_bBackMode = false;
    int m_nPlayerHP = 0, m_nPlayerMaxHP = 0;
    int m_nItemGoldFrame = 0, m_nItemPowerFrame = 0;
    int m_nReqEvent = -1, m_nReqEventFlag = -1;
    int m_nStartStage = 0;
    int m_nGameEndMode = 0;
    int m_nZukanCount = 0;
    std::vector<int> m_anZukanList;
    bool m_bLoadError = false;
    int m_nMainCount = 0;
    int m_nGameCount = 0;
    bool m_bMouseAdvertise = false;
    int m_nMapNo = 0;

    // Click rectangles of the tweet, advert and top advert buttons; a width of 0 means none.
    int m_nTwitterXPos = 0, m_nTwitterYPos = 0, m_nTwitterWidth = 0, m_nTwitterHeight = 0;
    int m_nAdvertiseXPos = 0, m_nAdvertiseYPos = 0, m_nAdvertiseWidth = 0, m_nAdvertiseHeight = 0;
    int m_nTopAdvXPos = 0, m_nTopAdvYPos = 0, m_nTopAdvWidth = 0, m_nTopAdvHeight = 0;

    // Screen geometry, fixed once by Init.
    int m_nDeviceWidth = 0, m_nDeviceHeight = 0;
    int m_nDotWidth = 0, m_nDotHeight = 0, m_nDotRealWidth = 0;
    int m_nScreenOffsX = 0, m_nGameOffsetX = 0;
    int m_nScreenX = 0, m_nScreenY = 0;

private:
    // Start-up steps, in the order Init runs them.
    void InitScreen();
    void InitLiqMode();
    void InitCalc3D();
    void InitFacades();
    void SetShortcutKey();
    void InitMultiTouch();
    void LoadConfig();
    void NewCookie();
    void LoadAll();
    void InitScena();
    void AddWallPaper();
    void CreateCharPool();
    void InitMainCount();
    void CreateTables();
    void LoadFile();
    void CreateBattlePool();
    void CreateLoadBar();
    void CreateWindowManager();
    void CreateBmpWindows();
    void CreateFades();
    void CreateAdvert();
    void SetCreditFlag();

    // Tick steps, in the order Frame runs them.
    void CountGame();
    void MouseFrame(double x, double y);
    void FrameMode();
    void FrameLoad();
    void FrameWallPaper();
    void FrameSound();
    void MoveChar();
    void FrameWindow();
    void SetDispTopChar();
    void FrameFade();
    void FrameAdvert();
    void CountMain();

    // The load queue and its bar; an empty queue is done on its first step.
    void LoadStart();
    bool FrameLoadQueue();
    int GetLoadPer();
    void DrawLoadBar(int percent);
    void HideLoadBar();
    void CreateLoadTitle();
    void InitLoadEnd();
    void FrameImageCache();

    int m_nMode = MODE_INIT;
    int m_nAreaCount = 0;
};
