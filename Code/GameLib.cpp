/*
 * Game code reaches the state of one running Main object through these static functions, without
 * holding that object itself. Main binds itself during its start-up and unbinds in its destructor,
 * so the functions that read it test the pointer first and otherwise do nothing or return a
 * neutral value. The pools and the play scene are made later than that binding, hence the second
 * null test where they are used. Values written here, such as the draw mode and the credit flag,
 * steer what Main::Frame does and returns.
 */
#include "GameLib.h"

#include <algorithm>

#include "BattleLib.h"
#include "Def.h"
#include "DefLib.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "Main.h"
#include "PlayerLib.h"
#include "Scena/CScenaManage.h"
#include "Scena/CScena_Game.h"
#include "base/CBChrManage.h"
#include "base/CChrManage.h"
#include "sound/CSoundList.h"
#include "table/CEnemyTable.h"

namespace {
// A file number that names no save file is ignored.
bool IsSaveFile(int fileNo) { return fileNo >= 0 && fileNo < GAME::SAVEDATA_COUNT; }
}  // namespace

// ---- HP and damage ----

bool GameLib::IsGameOver() { return m_Sys && m_Sys->m_nPlayerHP <= 0; }

void GameLib::PlayerDamage(int damage) {
    if (!m_Sys) return;
    // This returns before any arithmetic, so on the tutorial stage a negative damage does not heal
    // either.
    if (CEnemyTable::GetStage() == GAME::TUTORIAL_STAGE) {
        DefLib::PlaySound(Def::SE_EXPL);
        return;
    }
    // Wide arithmetic: no damage can wrap the HP around.
    long long hp = static_cast<long long>(m_Sys->m_nPlayerHP) - damage;
    int sound = Def::SE_EXPL;
    // Only a hit that goes below zero gets the big explosion. With 10 HP, a damage of 10 leaves 0
    // and the normal sound, while 11 gives -1, which becomes 0 with the big one; IsGameOver is
    // true after both.
    if (hp < 0) {
        hp = 0;
        sound = Def::SE_BIG_EXPL;
    }
    // A negative damage is a heal, and no heal goes past the maximum.
    if (damage < 0) hp = std::min(hp, static_cast<long long>(std::max(m_Sys->m_nPlayerHP, m_Sys->m_nPlayerMaxHP)));
    // The value fits an int again: it is at least 0 and at most the larger of the old HP and the
    // maximum. With 90 of 100 HP, a damage of -30 gives 120 and is cut to 100.
    m_Sys->m_nPlayerHP = static_cast<int>(hp);
    DefLib::PlaySound(sound);
}

void GameLib::PlayerHeal() {
    if (!m_Sys) return;
    // The sum is made in 64 bits, so it cannot overflow before the cap below is applied. A maximum
    // of 101 adds 50.
    const long long hp = static_cast<long long>(m_Sys->m_nPlayerHP) + (m_Sys->m_nPlayerMaxHP >> 1);
    m_Sys->m_nPlayerHP = static_cast<int>(std::min(hp, static_cast<long long>(m_Sys->m_nPlayerMaxHP)));
}

void GameLib::HealSkill(bool effect) {
    if (!m_Sys || !m_Sys->m_BChr) return;
    // The clamp keeps the loop within MAX_JK consecutive slots from START_PLAYER_BWORK, whatever
    // count the player data reports; a negative count heals nobody.
    const int count = std::clamp(PlayerLib::GetJKCount(), 0, GAME::MAX_JK);
    for (int i = 0; i < count; i++) {
        CBChrWork* member = m_Sys->m_BChr->Get(Def::START_PLAYER_BWORK + i);
        if (!member) continue;
        // m_nWork2 holds the full value of the gauge, so copying it fills m_nWork1 whatever was
        // left in it.
        member->m_nWork1 = member->m_nWork2;
        if (effect) BattleLib::CreateSkillEffect(member);
    }
}

// ---- Potions ----

void GameLib::GoldItem() {
    if (m_Sys) m_Sys->m_nItemGoldFrame = GAME::ITEM_FRAME;
}

bool GameLib::IsGoldItem() { return m_Sys && m_Sys->m_nItemGoldFrame > 0; }

void GameLib::PowerItem() {
    if (m_Sys) m_Sys->m_nItemPowerFrame = GAME::ITEM_FRAME;
}

bool GameLib::IsPowerItem() { return m_Sys && m_Sys->m_nItemPowerFrame > 0; }

// ---- Run state ----

// The wallpaper and the canvas scale are set here by the screen layer's subsystem.
void GameLib::StartGame() {
    // Main sets this flag at the end of its start-up and Main::Frame returns it, so from here on
    // Frame reports false until the flag is set again.
    ResetSysFlag(Def::SYS_DRAW_CREDIT);
    SetWallPaper(Def::IMG_SCREEN);
    SetScreenMode();
    // Drops a story-event request left over from before this start.
    InitEvent();
}

void GameLib::StartClearEffect(int mode) {
    if (!m_Sys || !m_Sys->m_Scena) return;
    const int scene = m_Sys->m_Scena->GetID();
    if (scene == Def::SCENA_TITLE || scene == Def::SCENA_INIT) return;
    m_Sys->m_ClearEfc.Start(mode);
}

// Points into the system object itself, so the pointer must not be kept beyond that object's life.
CDrawDisplay* GameLib::GetScreen() { return m_Sys ? &m_Sys->m_WallPaper.m_Display : nullptr; }

void GameLib::SetScreenMode() {
    if (m_Sys) m_Sys->m_WallPaper.m_Display.SetScale(Def::DOT_SCALE_SIZE);
}

void GameLib::SetWallPaper(int img) {
    if (m_Sys) m_Sys->m_WallPaper.Draw(img);
}

void GameLib::UpdateWallPaper() {
    // Main::Frame steps the wallpaper under the same condition; in the other draw modes neither
    // path touches it.
    if (m_Sys && m_Sys->m_nDrawMapMode == GAME::DRAWMAP_NONE) m_Sys->m_WallPaper.Update();
}

// Hiding the registered windows belongs to the window manager, which calls this first.
void GameLib::ScreenCapture() {
    if (m_Sys && m_Sys->m_Parent) m_Sys->m_WallPaper.Capture(*m_Sys->m_Parent);
}

// Showing the windows again belongs to the window manager, after this.
void GameLib::ResetCapture() {
    if (m_Sys) m_Sys->m_WallPaper.ResetCapture(m_Sys->m_nDrawMapMode != GAME::DRAWMAP_GAME);
}

// The value -1 stands for no request, and IsReqEvent looks at the event number alone.
void GameLib::InitEvent() {
    if (!m_Sys) return;
    m_Sys->m_nReqEvent = -1;
    m_Sys->m_nReqEventFlag = -1;
}

// There is room for one request: a later one whose flag is clear replaces the earlier. The flag is
// only read and remembered here, not set.
void GameLib::ReqEvent(int event, int flag) {
    if (!m_Sys || PlayerLib::GetFlag(flag)) return;
    m_Sys->m_nReqEvent = event;
    m_Sys->m_nReqEventFlag = flag;
}

bool GameLib::IsReqEvent() { return m_Sys && m_Sys->m_nReqEvent != -1; }

void GameLib::SetGameEndMode(int mode) {
    if (m_Sys) m_Sys->m_nGameEndMode = mode;
}

int GameLib::GetGameEndMode() { return m_Sys ? m_Sys->m_nGameEndMode : 0; }

CWin_GameMenu* GameLib::GetGameMenu() {
    return m_Sys && m_Sys->m_Scena_Game ? m_Sys->m_Scena_Game->m_winMenu.get() : nullptr;
}

CWin_Event* GameLib::GetEventWindow() {
    return m_Sys && m_Sys->m_Scena_Game ? m_Sys->m_Scena_Game->m_winEvent.get() : nullptr;
}

int GameLib::GetPlayerAngle() { return m_Sys && m_Sys->m_Scena_Game ? m_Sys->m_Scena_Game->GetPlayerAngle() : 0; }

int GameLib::GetMainCount() { return m_Sys ? m_Sys->m_nMainCount : 0; }

int GameLib::GetBChrCreateID() {
    if (!m_Sys) return 0;
    // Counts first and returns the new value. The battle pool's creation resets the counter to 0,
    // so the first id is 1; after 9999 the remainder of 10000 gives 0. Ids repeat after 10000
    // calls, so they are not unique for a whole run.
    m_Sys->m_nBChrCreateID = (m_Sys->m_nBChrCreateID + 1) % 10000;
    return m_Sys->m_nBChrCreateID;
}

// ---- Saving and loading ----

bool GameLib::Save() {
    if (!m_Sys) return false;
    ResetSysFlag(Def::SYS_SAVE_MODIFIED);
    return m_Sys->SaveCookie();
}

void GameLib::DeactivateSave() {
    if (Def::IsPhone()) Save();
}

void GameLib::LoadAll() {
    if (!m_Sys) return;
    for (int i = 0; i < GAME::SAVEDATA_COUNT; i++) m_Sys->LoadCookie(i);
}

void GameLib::InitSaveData(int fileNo) {
    if (m_Sys && IsSaveFile(fileNo)) m_Sys->GetSaveData(fileNo).SetFirstPlay();
}

bool GameLib::IsExistSaveData(int fileNo) {
    // The range test has to stand before GetSaveData, so that a bad file number never selects a
    // record.
    return m_Sys && IsSaveFile(fileNo) && m_Sys->GetSaveData(fileNo).IsExistSaveData();
}

CUserData* GameLib::GetUserData() { return m_Sys ? &m_Sys->GetSaveData() : nullptr; }

// ---- Language and volume ----

int GameLib::GetLanguage() { return m_Sys ? m_Sys->m_Config.GetLanguage() : Def::LANG_JP; }

// The config record writes itself when it is given a language or a new step; a second write
// here would store it twice in one tick.
void GameLib::SetLanguage(int lang) {
    if (m_Sys) m_Sys->m_Config.SetLanguage(lang);
}

int GameLib::GetSysVolume() { return m_Sys ? m_Sys->GetVolume() : CConfigData::DEF_VOLUME; }

bool GameLib::SetSysVolume(int level) {
    if (!m_Sys) return false;
    const bool changed = m_Sys->SetVolume(level);
    // The sound list is refreshed even when the step did not change; it may still be null, and
    // then only the config record takes the step.
    if (m_Sys->m_Sound) m_Sys->m_Sound->UpdateVolume();
    // An unchanged step has nothing to keep.
    return !changed || m_Sys->m_Config.IsStored();
}

// ---- Screen geometry and draw mode ----

int GameLib::GetScreenX() { return m_Sys ? m_Sys->m_nScreenX >> 1 : 0; }
int GameLib::GetScreenY() { return m_Sys ? m_Sys->m_nScreenY >> 1 : 0; }
// Canvas units are half the logical ones: a logical height of 700 gives 350. Main::InitLoaded
// sizes the wallpaper canvas by the same halving but caps its width at BACK_SCREEN_WIDTH; this
// width has no such cap.
int GameLib::GetGameScreenWidth() { return m_Sys ? m_Sys->m_nDotWidth >> 1 : 0; }
int GameLib::GetGameScreenHeight() { return m_Sys ? m_Sys->m_nDotHeight >> 1 : 0; }

void GameLib::SetDrawMapMode(int mode) {
    if (m_Sys) m_Sys->m_nDrawMapMode = mode;
}

int GameLib::GetDrawMapMode() { return m_Sys ? m_Sys->m_nDrawMapMode : GAME::DRAWMAP_NONE; }

void GameLib::WriteImage(CChrWork* sprite, int img, int pattern, int x, int y, int flags) {
    if (sprite) sprite->WriteBitmap(img, pattern, x, y, flags);
}

// Shifts are arithmetic: halvings that round toward minus infinity.
int GameLib::GetRotateArea_Width() { return (LiquidLib::GetRealScreenWidth() - GAME::ROTATE_TAPAREA_CENTER) >> 1; }

// In the phone layout the two terms cancel while the logical width equals the real one, giving 0.
// If the real width is 100 above the phone width but the logical one was capped at 60 above, the
// result is -50 + 30 = -20, the left edge of the real screen.
int GameLib::GetRotateArea_LeftX() {
    return -((LiquidLib::GetRealScreenWidth() - Def::SCR_PHONE_WIDTH) >> 1) - LiquidLib::GetOffsetX();
}

// Left area, gap, right area. A real width of 460 with the 60-pixel gap makes each area 200 wide,
// so the right one starts 260 after the left one and ends at 460 from it.
int GameLib::GetRotateArea_RightX() {
    return GetRotateArea_LeftX() + GetRotateArea_Width() + GAME::ROTATE_TAPAREA_CENTER;
}

// ---- Battle actors ----

void GameLib::ClearAllBChrWork() {
    if (CBChrManage* pool = GetBChrManage()) pool->Clear();
}

bool GameLib::IsExistEnemy() {
    CBChrManage* pool = GetBChrManage();
    return pool && pool->IsExistArea(Def::BSEARCH_ENEMY);
}

// The system object owns the pool. The result is null while nothing is bound and until start-up
// has created the pool, so callers must test it, as the functions around it do.
CBChrManage* GameLib::GetBChrManage() { return m_Sys ? m_Sys->m_BChr.get() : nullptr; }

CBChrWork* GameLib::GetBChrWork(int no) {
    CBChrManage* pool = GetBChrManage();
    return pool ? pool->Get(no) : nullptr;
}

CBChrWork* GameLib::CreateBChrWork(int category, int prm, double x, double y, int vect) {
    CBChrManage* pool = GetBChrManage();
    return pool ? pool->CreateWork(category, prm, x, y, vect) : nullptr;
}

CBChrWork* GameLib::NewBChrWork(int no, int prm, double x, double y, int vect) {
    CBChrManage* pool = GetBChrManage();
    return pool ? pool->NewChr(no, prm, x, y, vect) : nullptr;
}

void GameLib::FireExplEnemyShot() {
    CBChrManage* pool = GetBChrManage();
    if (!pool) return;
    // Both bounds are slots of the range, hence the <=.
    for (int i = Def::START_EMAGIC_BWORK; i <= Def::END_EMAGIC_BWORK; i++) {
        CBChrWork* shot = pool->Get(i);
        if (shot && shot->IsUse()) shot->FireDelete(true);
    }
}

// ---- Screen sprites ----

CChrWork* GameLib::CreateEfcCChrWork(int prm, double x, double y) {
    return m_Sys && m_Sys->m_Char ? m_Sys->m_Char->CreateWork(Def::SEARCH_EFC, prm, x, y) : nullptr;
}

void GameLib::DeleteCChrWork(int no) {
    if (m_Sys && m_Sys->m_Char) m_Sys->m_Char->ClearWork(no);
}

// The load title that Main creates lies in this range too, so it goes with the effects.
void GameLib::ClearEfcCChrWork() {
    if (m_Sys && m_Sys->m_Char) m_Sys->m_Char->Clear2(Def::SEARCH_EFC);
}

// ---- Activation ----

void GameLib::WebActivate() {
    // Web focus only ever clears back mode, since WebDeactivate is empty; the phone builds clear
    // it in AppActivate.
    if (m_Sys && Def::IsWeb()) m_Sys->m_bBackMode = false;
}

bool GameLib::AppDeactivate() {
    if (!m_Sys) return false;
    m_Sys->m_bBackMode = true;
    // The result of the save is not looked at: the game goes on either way.
    DeactivateSave();
    // Back mode is already set at this point, so on phones IsPauseSound is true before the sound
    // is paused. AppActivate likewise clears it before the restart.
    if (Def::IsPhone()) DefLib::PauseSound();
    return false;
}

void GameLib::AppActivate() {
    if (!m_Sys) return;
    m_Sys->m_bBackMode = false;
    if (Def::IsPhone()) DefLib::RestartSound();
}

bool GameLib::IsBackMode() { return m_Sys && m_Sys->m_bBackMode; }

bool GameLib::IsPauseSound() { return m_Sys && m_Sys->IsPauseSound(); }

// ---- System flags and version ----

bool GameLib::GetSysFlag(int mask) { return m_Sys && m_Sys->GetFlag(mask); }

void GameLib::SetSysFlag(int mask) {
    if (m_Sys) m_Sys->SetFlag(mask);
}

void GameLib::ResetSysFlag(int mask) {
    if (m_Sys) m_Sys->ResetFlag(mask);
}

std::string GameLib::GetVersion() {
    if constexpr (Def::DEBUG_MODE) return "Err! Debug";
    const int mode = Def::EXECMODE;
    // A build mode without a table row yields the bare version instead of reading past the table.
    if (mode < 0 || mode >= static_cast<int>(std::size(VERSION_TABLE))) return Def::SYSTEM_VERSION;
    // Mode 0 gives "Web:" followed by the version, so the rows must stay in the order of the build
    // mode numbers.
    return std::string(VERSION_TABLE[mode]) + Def::SYSTEM_VERSION;
}

// ---- Outbound links ----

void GameLib::TweetMessage() {
    if (m_Sys) m_Sys->TweetMessage();
}

void GameLib::GotoAdvertise() {
    if (m_Sys) m_Sys->GotoAdvertise();
}

void GameLib::GotoTopAdvertise() {
    if (m_Sys) m_Sys->GotoTopAdvertise();
}

// Zeroes the tweet and advert boxes; a box of width 0 takes no clicks. The top advert box stays
// and is switched off by setting its width to 0.
void GameLib::ClearUrlButton() {
    if (m_Sys) m_Sys->ClearUrlButton();
}

// Only the position is chosen here: Main makes the box a square of DEF_BUTTON_SIZE.
void GameLib::SetTwitterButton(int x, int y) {
    if (m_Sys) m_Sys->SetTwitterButton(x, y);
}

void GameLib::SetAdvertiseButton(int x, int y, int width, int height) {
    if (m_Sys) m_Sys->SetAdvertiseButton(x, y, width, height);
}

void GameLib::SetTopAdvertiseButton(int x, int y, int width, int height) {
    if (m_Sys) m_Sys->SetTopAdvertiseButton(x, y, width, height);
}
