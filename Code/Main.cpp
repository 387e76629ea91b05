#include "Main.h"

#include <algorithm>
#include <initializer_list>

#include "AdLib.h"
#include "AdView_Mobile/CAdView.h"
#include "BattleLib.h"
#include "CChrPrm.h"
#include "DefLib.h"
#include "EfcLib.h"
#include "EventFlag.h"
#include "GameLib.h"
#include "LinkSettings.h"
#include "LiquidLib.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "WinLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Achieve.h"
#include "Scena/CScena_Config.h"
#include "Scena/CScena_Error.h"
#include "Scena/CScena_Event.h"
#include "Scena/CScena_Game.h"
#include "Scena/CScena_Help.h"
#include "Scena/CScena_Init.h"
#include "Scena/CScena_MainMenu.h"
#include "Scena/CScena_SubFrame.h"
#include "Scena/CScena_Title.h"
#include "Scena/CScena_Zukan.h"
#include "StrLib.h"
#include "UTF8.h"
#include "base/Calc3D.h"
#include "base/StepLog.h"
#include "platform/Platform.h"
#include "table/EventTable.h"
#include "sound/CSoundList.h"
#include "window/CWinManage.h"
#include "window/CWin_Box.h"
#include "window/CWin_Help.h"
#include "window/CWin_Select.h"
#include "window/CWin_Slip.h"
#include "window/CWin_SysYesNo.h"
#include "window/CWin_Volume.h"

namespace {
// A link box is active while its width is above 0; its left and top edges are inside, the right and bottom ones not.
bool IsInLinkBox(double x, double y, int left, int top, int width, int height) {
    return width > 0 && left <= x && x < left + width && top <= y && y < top + height;
}

// The table rows of the links: the language of the config record and the running build.
int LinkLanguage(const CConfigData& config) {
    return config.GetLanguage() == Def::LANG_JP ? Def::LANG_JP : Def::LANG_EN;
}
int LinkBuild() { return std::clamp(Def::EXECMODE, Def::EXECMODE_WEB, Def::EXECMODE_IPHONE); }
}  // namespace

// The screen layer (unsized), the control events, the game flag word, the banner
// overlay and the pointer tracker are members, made in that order.
Main::Main() = default;

// The facades must not outlive the object they point at.
Main::~Main() {
    if (LiquidLib::GetSystem() == this) LiquidLib::Init(nullptr);
    if (BattleLib::GetSystem() == this) BattleLib::Init(nullptr);
    if (GameLib::GetSystem() == this) GameLib::Init(nullptr);
    if (WinLib::GetSystem() == this) WinLib::Init(nullptr);
    if (PlayerLib::GetSystem() == this) PlayerLib::Init(nullptr);
    if (EfcLib::GetSystem() == this) EfcLib::Init(nullptr);
    if (EventTable::GetSystem() == this) EventTable::Init(nullptr);
    if (MouseLib::GetSystem() == this) MouseLib::Init(nullptr);
    if (DefLib::GetSystem() == this) DefLib::Init(nullptr);
    if (AdLib::GetSystem() == this) AdLib::Init(nullptr);
}

void Main::Init(pf::Stage& stage, CAdView* adView) {
    m_Parent = &stage;
    m_AdView = adView;
    InitScreen();
    InitCalc3D();
    InitFacades();
    InitSystem();
    SetShortcutKey();
    InitMultiTouch();
    LoadConfig();
    NewCookie();
    LoadAll();
    InitScena();
    AddWallPaper();
    CreateCharPool();
    InitMainCount();
    CreateTables();
    LoadFile();
    CreateBattlePool();
    CreateLoadBar();
    CreateWindowManager();
    CreateBmpWindows();
    CreateFades();
    CreateAdvert();
    SetCreditFlag();
    SetMode(MODE_LOAD);
}

bool Main::Frame(double x, double y) {
    CountGame();
    MouseFrame(x, y);
    FrameMode();
    DbCl_Frame();
    if (m_nDrawMapMode == GAME::DRAWMAP_NONE) FrameWallPaper();
    FrameSound();
    MoveChar();
    FrameWindow();
    SetDispTopChar();
    FrameFade();
    FrameAdvert();
    if (m_Key) m_Key->Frame();
    CountMain();
    return GetFlag(Def::SYS_DRAW_CREDIT);
}

// ---- Start-up steps ----

void Main::InitScreen() {
    StepLog::Mark("screen geometry");
    LiquidLib::Init(this);
    InitLiqMode();
    const pf::System& system = pf::Get().system;
    if (Def::IsWeb()) {
        m_nDeviceWidth = Def::SCR_WEB_WIDTH;
        m_nDeviceHeight = Def::SCR_WEB_HEIGHT;
    } else {
        m_nDeviceWidth = system.fullScreenWidth;
        m_nDeviceHeight = system.fullScreenHeight;
        // A device that reports no size gets the phone layout's own, never a division by zero.
        if (m_nDeviceWidth <= 0 || m_nDeviceHeight <= 0) {
            m_nDeviceWidth = Def::SCR_PHONE_WIDTH;
            m_nDeviceHeight = Def::SCR_PHONE_HEIGHT;
        }
    }
    m_nDotHeight = Def::IsWeb() ? Def::SCR_WEB_HEIGHT : Def::SCR_PHONE_HEIGHT;
    m_nDotRealWidth = static_cast<int>(static_cast<long long>(m_nDeviceWidth) * m_nDotHeight / m_nDeviceHeight);
    m_nDotWidth = std::min(m_nDotRealWidth, Def::SCR_FULL_WIDTH);
    // Integer division truncates toward zero, as the layout wants (-10.5 gives -10).
    m_nScreenOffsX = (LiquidLib::GetScreenWidth() - m_nDotWidth) / 2;
    LiquidLib::Calc();
    // Arithmetic shifts: halvings that round toward minus infinity.
    m_nScreenX = ((LiquidLib::GetScreenWidth() >> 1) + LiquidLib::GetOffsetX() - GAME::BACK_SCREEN_WIDTH) >> 1;
    m_nScreenY = 0;
    m_nGameOffsetX = m_nDotWidth < 470 ? -20 : 0;
}

void Main::InitLiqMode() { m_nLiqMode = Def::IsWeb() ? Def::LIQ_IPAD : Def::LIQ_IPHONE; }

void Main::InitCalc3D() {
    StepLog::Mark("degree tables");
    Calc3D::Init();
}

void Main::InitFacades() {
    StepLog::Mark("facades");
    AdLib::Init(this);
    BattleLib::Init(this);
    GameLib::Init(this);
    WinLib::Init(this);
    PlayerLib::Init(this);
    MouseLib::Init(this);
    EfcLib::Init(this);
    DefLib::Init(this);
    EventTable::Init(this);
}

void Main::SetShortcutKey() {
    StepLog::Mark("shortcut keys");
    if (!Def::IsWeb()) return;
    for (int code : KEY_SHOTYCUT_TABLE) m_Key->Add(code);
}

void Main::InitMultiTouch() {
    StepLog::Mark("multi touch");
    m_Mouse.InitMultiTouch();
}

void Main::LoadConfig() {
    StepLog::Mark("config record");
    // Made now, so a new record takes the system language of this run.
    m_Config = CConfigData();
    m_Config.LoadCookie();
    if (m_Config.IsLoadError()) DefLib::SetSaveLoadError();
}

void Main::NewCookie() {
    StepLog::Mark("user records");
    for (int i = 0; i < GAME::SAVEDATA_COUNT; i++) {
        m_aUser[i] = CUserData();
        m_aUser[i].SetFileNo(i);
    }
}

// Each save file loads from its main key, or from the backup key when that fails; file 0 ends current.
void Main::LoadAll() {
    StepLog::Mark("load user records");
    for (int i = 0; i < GAME::SAVEDATA_COUNT; i++) LoadCookie(i);
}

void Main::InitScena() {
    StepLog::Mark("scenes");
    m_Scena_Title = std::make_unique<CScena_Title>();
    m_Scena_SubFrm = std::make_unique<CScena_SubFrame>();
    m_Scena_Init = std::make_unique<CScena_Init>();
    m_Scena_Game = std::make_unique<CScena_Game>();
    m_Scena_MainMenu = std::make_unique<CScena_MainMenu>();
    m_Scena_Event = std::make_unique<CScena_Event>();
    m_Scena_Achieve = std::make_unique<CScena_Achieve>();
    m_Scena_Zukan = std::make_unique<CScena_Zukan>();
    m_Scena_Config = std::make_unique<CScena_Config>();
    m_Scena_Help = std::make_unique<CScena_Help>();
    m_Scena_Error = std::make_unique<CScena_Error>();
    m_Scena = std::make_unique<CScenaManage>();
    m_Scena->Create(*this);
    for (CScena_Base* scene : std::initializer_list<CScena_Base*>{
             m_Scena_Title.get(), m_Scena_SubFrm.get(), m_Scena_Init.get(), m_Scena_Game.get(),
             m_Scena_MainMenu.get(), m_Scena_Event.get(), m_Scena_Achieve.get(), m_Scena_Zukan.get(),
             m_Scena_Config.get(), m_Scena_Help.get(), m_Scena_Error.get()})
        m_Scena->Entry(scene);
}

void Main::AddWallPaper() {
    StepLog::Mark("screen layer");
    if (m_Parent) m_Parent->AddChild(&m_WallPaper);
}

void Main::CreateCharPool() {
    StepLog::Mark("sprite pool");
    m_Char = std::make_unique<CChrManage>();
    m_Char->Create(m_Parent, this, Def::MAX_CHAR, "chrwork");
}

void Main::InitMainCount() {
    StepLog::Mark("main count");
    m_nMainCount = 0;
    SetFlag(Def::SYS_SOUND_ON);
}

// The image table, the data-file table and the load queue over both.
void Main::CreateTables() {
    StepLog::Mark("image table");
    m_Bmp = std::make_unique<CBmpTable>();
    m_BinTable = std::make_unique<CBinTable>();
    m_Load = std::make_unique<CLoadManage>();
    m_Load->Create(m_Bmp.get(), m_BinTable.get());
}

// The 176 images, ids 0 to 175 in order.
void Main::LoadFile() {
    StepLog::Mark("queue images");
    for (int id = 0; id < Def::IMG_CHAR_COUNT; id++) m_Load->Entry(DefLib::GetGifFileName(id), CLoadManage::TYPE_BMP);
}

void Main::CreateBattlePool() {
    StepLog::Mark("battle pool");
    m_BChr = std::make_unique<CBChrManage>();
    m_BChr->Create(this, Def::MAX_BCHAR);
    m_nBChrCreateID = 0;
}

// Drawn at the first load step, visible until the load is done.
void Main::CreateLoadBar() {
    StepLog::Mark("load bar");
    m_Bar = std::make_unique<CLoadBar>();
    m_Bar->Create(Def::LOADBAR_XPOS, Def::LOADBAR_YPOS, Def::LOADBAR_WIDTH, Def::LOADBAR_HEIGHT);
    if (m_Parent) m_Parent->AddChild(m_Bar.get());
}

// The window manager, on the stage above the bar.
void Main::CreateWindowManager() {
    StepLog::Mark("window manager");
    m_Window = std::make_unique<CWinManage>();
    m_Window->Create(this);
    if (m_Parent) m_Parent->AddChild(m_Window.get());
}

void Main::CreateBmpWindows() {
    StepLog::Mark("bitmap windows");
    m_BmpWin.Init();
}

// The screen fade and the white fade, overlays on the window layer.
void Main::CreateFades() {
    StepLog::Mark("fades");
    pf::Container* layer = m_Window ? static_cast<pf::Container*>(m_Window.get()) : m_Parent;
    m_Fade = std::make_unique<CFade>();
    m_Fade->Create(layer, CChrPrm::PRM_FADE);
    m_WFade = std::make_unique<CFade>();
    m_WFade->Create(layer, CChrPrm::PRM_WFADE);
    m_WFade->None();
    m_Fade->DispTop();
    m_WFade->DispTop();
}

// The advert banner; on the phones it shows already during the load.
void Main::CreateAdvert() {
    StepLog::Mark("advert banner");
    AdLib::Create();
}

void Main::SetCreditFlag() {
    StepLog::Mark("credit banner flag");
    SetFlag(Def::SYS_DRAW_CREDIT);
}

// ---- Modes ----

void Main::SetMode(int mode) {
    m_nMode = mode;
    m_nAreaCount = 0;
    if (mode == MODE_LOAD) {
        StepLog::Mark("load mode");
        LoadStart();
        CreateLoadTitle();
    } else if (mode == MODE_SCENA && m_Scena) {
        StepLog::Mark("scene mode");
        m_Scena->Start(Def::SCENA_TITLE);
    }
}

void Main::InitLoaded() {
    StepLog::Mark("size screen layer");
    m_WallPaper.Create(m_Bmp.get(), std::min(m_nDotWidth >> 1, GAME::BACK_SCREEN_WIDTH), m_nDotHeight >> 1, m_nScreenOffsX, 0);
    SetMode(MODE_SCENA);
}

void Main::ClearChrWork() {
    if (m_Char) m_Char->ClearScope(Def::CHRCLEAR_START, Def::CHRCLEAR_END);
}

void Main::LoadStart() {
    if (m_Load) m_Load->LoadStart();
}

// True once every entry is done.
bool Main::FrameLoadQueue() {
    if (!m_Load) return true;
    m_Load->Frame();
    return m_Load->IsFinish();
}

int Main::GetLoadPer() { return m_Load ? m_Load->GetPer() : 100; }

void Main::DrawLoadBar(int percent) {
    if (m_Bar) m_Bar->Draw(percent);
}

void Main::HideLoadBar() {
    if (m_Bar) m_Bar->Show(false);
}

// It stays until the title screen clears the effect range.
void Main::CreateLoadTitle() {
    if (m_Char) m_Char->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_LOADTITLE, 0, 0);
}

// The image size tables, once every queued image is done.
void Main::InitLoadEnd() {
    if (m_Bmp) m_Bmp->InitLoadEnd();
}
void Main::FrameImageCache() {
    StepLog::Mark("image cache");
    if (m_Bmp) m_Bmp->Frame();
}

// ---- Tick steps ----

void Main::CountGame() {
    StepLog::Mark("game count");
    m_nGameCount++;
}

void Main::MouseFrame(double x, double y) {
    StepLog::Mark("pointer");
    SamplePointer(x, y);
    m_Mouse.Frame(m_nMouseX, m_nMouseY);
}

// The mode is tested once: the tick that enters scene mode runs the title's Init but not its Frame.
void Main::FrameMode() {
    if (m_nMode == MODE_LOAD) {
        FrameLoad();
    } else if (m_nMode == MODE_SCENA && m_Scena) {
        StepLog::Mark("scene");
        m_Scena->Frame();
        FrameImageCache();
    }
}

void Main::FrameLoad() {
    if (m_nAreaCount == 0) {
        StepLog::Mark("load step");
        if (FrameLoadQueue()) {
            m_nAreaCount = 1;
            InitLoadEnd();
            DrawLoadBar(100);
        } else {
            DrawLoadBar(GetLoadPer());
        }
        return;
    }
    // Two ticks of settling after the last entry, then the title. The first one, which has
    // nothing else to do, decodes what the end of the game shows.
    StepLog::Mark("load settle");
    if (m_nAreaCount == 1) CScena_Game::PrepareEnding();
    if (++m_nAreaCount < 3) return;
    m_nAreaCount = 0;
    HideLoadBar();
    InitLoaded();
}

// Redraws the wallpaper, the bitmap windows and the banner when one of them changed.
void Main::FrameWallPaper() {
    StepLog::Mark("screen layer");
    m_WallPaper.Frame();
}

// Retrigger guards and the music fade.
void Main::FrameSound() {
    StepLog::Mark("sound list");
    if (m_Sound) m_Sound->Frame();
}

void Main::MoveChar() {
    StepLog::Mark("sprite moves");
    if (m_Char) m_Char->Move();
}

void Main::FrameWindow() {
    StepLog::Mark("window manager");
    if (m_Window) m_Window->Frame();
}

void Main::SetDispTopChar() {
    StepLog::Mark("sprites on top");
    if (m_Char) m_Char->SetDispTop();
}

// Each fade steps while it runs and its overlay is raised: the screen fade, then the white one.
void Main::FrameFade() {
    StepLog::Mark("fades");
    for (CFade* fade : {m_Fade.get(), m_WFade.get()}) {
        if (!fade) continue;
        if (fade->IsFade()) fade->Exe();
        fade->DispTop();
    }
}

// Page rotation and the click throttle.
void Main::FrameAdvert() {
    StepLog::Mark("advert banner");
    AdLib::Frame();
}

void Main::CountMain() {
    StepLog::Mark("main count");
    m_nMainCount = (m_nMainCount + 1) & 0xFFFF;
}

// ---- Platform events ----

void Main::SetMouseDown() {
    m_Mouse.SetMouseDown();
    DbCl_Push(true);
    if (!GetFlag(Def::SYS_STOP_CONTROL | Def::SYS_MOUSE_DOWNED)) SetFlag(Def::SYS_MOUSE_DOWN);
}

void Main::SetTouchDown(double x, double y) {
    SamplePointer(x, y);
    m_Mouse.SetPos(m_nMouseX, m_nMouseY);
    SetMouseDown();
}

void Main::SetMouseUp() {
    m_bDragScroll = true;
    m_Mouse.SetMouseUp();
    m_nDropXPos = m_nMouseX;
    m_nDropYPos = m_nMouseY;
    DbCl_Push(false);
    if (!GetFlag(Def::SYS_STOP_CONTROL)) ResetMouseButton(false);
}

void Main::SetMouseDblClick() {
    if (!GetFlag(Def::SYS_STOP_CONTROL | Def::SYS_MOUSE_DBLCLICKED)) SetFlag(Def::SYS_MOUSE_DBLCLICK);
}

// Tested against the pointer of the last tick, in order; each box that holds it opens its
// link. The click is not consumed: the game's own polling still sees it.
void Main::MouseClick() {
    const double x = m_nMouseX, y = m_nMouseY;
    if (IsInLinkBox(x, y, m_nTwitterXPos, m_nTwitterYPos, m_nTwitterWidth, m_nTwitterHeight)) TweetMessage();
    if (IsInLinkBox(x, y, m_nAdvertiseXPos, m_nAdvertiseYPos, m_nAdvertiseWidth, m_nAdvertiseHeight)) GotoAdvertise();
    if (IsInLinkBox(x, y, m_nTopAdvXPos, m_nTopAdvYPos, m_nTopAdvWidth, m_nTopAdvHeight)) GotoTopAdvertise();
}

// Stage focus gained: on the web build the game is in front again.
void Main::Activate() { GameLib::WebActivate(); }

void Main::Deactivate() {
    SetFlag(Def::SYS_DEACTIVATE);
    ClearKeyBuffer();
    GameLib::WebDeactivate();
}

void Main::AppActivate() {
    ResetFlag(Def::SYS_APPDEACTIVATE);
    GameLib::AppActivate();
}

// On the phones the user record is saved and the sound paused.
bool Main::AppDeactivate() {
    SetFlag(Def::SYS_APPDEACTIVATE);
    return GameLib::AppDeactivate();
}

bool Main::IsPauseSound() const { return Def::IsPhone() && m_bBackMode; }

// ---- Outbound links ----

// Japanese: the maker's mobile page on the web, the store pages on the phones; English: the English page.
const std::string Main::AD_URL_TABLE[2][3] = {
    {std::string(LinkSettings::MAKER_HOST) + "/mobile/",
     std::string(LinkSettings::ANDROID_STORE_PAGE) + LinkSettings::ANDROID_STORE_ID,
     std::string(LinkSettings::IPHONE_STORE_PAGE) + LinkSettings::IPHONE_STORE_ID},
    {std::string(LinkSettings::MAKER_HOST) + "/index_e.html",
     std::string(LinkSettings::MAKER_HOST) + "/index_e.html",
     std::string(LinkSettings::MAKER_HOST) + "/index_e.html"},
};

void Main::SetTwitterButton(int x, int y) {
    m_nTwitterXPos = x;
    m_nTwitterYPos = y;
    m_nTwitterWidth = Def::DEF_BUTTON_SIZE;
    m_nTwitterHeight = Def::DEF_BUTTON_SIZE;
}

void Main::SetAdvertiseButton(int x, int y, int width, int height) {
    m_nAdvertiseXPos = x;
    m_nAdvertiseYPos = y;
    m_nAdvertiseWidth = width;
    m_nAdvertiseHeight = height;
}

void Main::SetTopAdvertiseButton(int x, int y, int width, int height) {
    m_nTopAdvXPos = x;
    m_nTopAdvYPos = y;
    m_nTopAdvWidth = width;
    m_nTopAdvHeight = height;
}

void Main::ClearUrlButton() {
    m_nTwitterXPos = m_nTwitterYPos = m_nTwitterWidth = m_nTwitterHeight = 0;
    SetAdvertiseButton(0, 0, 0, 0);
}

// The hashtags are always the plain ones: the sender encodes the whole text, so their
// pre-encoded twin (row 5) would reach the reader as a literal "%23".
std::u16string Main::GetTweetMessage() const {
    const int lang = LinkLanguage(m_Config);
    int phrase = 3;
    if (!PlayerLib::GetFlag(EventFlag::FLAG_CLEAR_NORMAL))
        phrase = 1;
    else if (!PlayerLib::GetFlag(EventFlag::FLAG_CLEAR_HARD))
        phrase = 2;
    const std::string& page = lang == Def::LANG_JP ? Def::GAME_URL : Def::GAME_URL_E;
    return UTF8::TW_MESSAGE[0][lang] + u" " + UTF8::TW_MESSAGE[phrase][lang] + u" " + StrLib::Utf8ToUtf16(page) +
           u" " + UTF8::TW_MESSAGE[4][lang] + u" " + UTF8::EXECMODE_TABLE[LinkBuild()];
}

void Main::TweetMessage() { DefLib::SendTwitter(GetTweetMessage()); }

void Main::GotoAdvertise() {
    DefLib::JumpURL(AD_URL_TABLE[LinkLanguage(m_Config)][LinkBuild()]);
}

// ---- Windows ----

void Main::EntryWindow(CWin_Base* win) {
    if (!win || !m_Window) return;
    m_Window->Entry(win);
    win->SetFocus();
}

void Main::ReleaseWindow(CWin_Base* win) {
    if (m_Window) m_Window->Release(win);
}

void Main::OpenYesNoWindow(bool canvasDrawn, const std::vector<std::u16string>& lines, bool modal, int extraButton,
                           int extraX, int extraY, const std::vector<std::u16string>* extra) {
    if (!m_winYesNo) m_winYesNo = std::make_unique<CWin_SysYesNo>();
    CWin_SysYesNo& win = *m_winYesNo;
    WinLib::Entry(&win, modal);
    if (canvasDrawn)
        win.SetBmpWindow();
    else
        win.ResetBmpWindow();
    win.Open(this, lines, LiquidLib::GetCenterWidth(), LiquidLib::GetCenterHeight(), extra);
    if (extraButton != -1) win.AddButton(extraButton, extraX, extraY);
}

int Main::GetYesNoWindowButton() const { return m_winYesNo ? m_winYesNo->GetDecide() : CWin_SysYesNo::RES_NONE; }

void Main::CloseYesNoWindow() {
    if (m_winYesNo) m_winYesNo->Close();
}
