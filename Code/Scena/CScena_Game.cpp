/*
 * Runs a battle from setup to ending as a set of modes: StartMode performs the entry action of a
 * mode, and Frame calls its handler once per tick. A normal tick ages the timers, reads input,
 * places the party on its ring, steps the attack scripts, moves the pool and draws, and only then
 * looks for a mode change. Party members sit in fixed work slots, where m_nWork1 is the skill
 * gauge's fill, m_nWork2 its maximum and m_nWork3 a remembered heading; shots use the same fields
 * for other values.
 */
#include "Scena/CScena_Game.h"

#include <algorithm>
#include <cmath>

#include "BattleLib.h"
#include "CChrPrm.h"
#include "Def.h"
#include "DefLib.h"
#include "EventFlag.h"
#include "GAME.h"
#include "GameLib.h"
#include "Main.h"
#include "MouseLib.h"
#include "PlayerLib.h"
#include "TABLE.h"
#include "WinLib.h"
#include "base/CBChrManage.h"
#include "base/CBmpBtnObj.h"
#include "base/Calc3D.h"
#include "base/StepLog.h"
#include "game/BChrAct.h"
#include "game/CBChrWork.h"
#include "game/CDrawDisplay.h"
#include "platform/Platform.h"
#include "table/CEnemyTable.h"
#include "window/CWin_Event.h"
#include "window/CWin_GameMenu.h"
#include "window/CWin_Pause.h"
#include "window/CWin_Tweet.h"

CScena_Game::CScena_Game() : CScena_Base(Def::SCENA_GAME) {}
CScena_Game::~CScena_Game() = default;

// A stored count of 0 still gives a party of one, and a count above MAX_JK is cut, so loops over
// the party stay inside the per-member tables.
int CScena_Game::GetPartySize() { return std::clamp(PlayerLib::GetJKCount(), 1, GAME::MAX_JK); }

// The slot may hold a work that is not in use, so callers test IsUse as well as null.
CBChrWork* CScena_Game::GetPlayer(int member) {
    if (member < 0 || member >= GAME::MAX_JK) return nullptr;
    return GameLib::GetBChrWork(Def::START_PLAYER_BWORK + member);
}

// A start stage outside the schedule is refused: back to the menu rather than a run on no stage.
void CScena_Game::Init(Main& sys) {
    m_Sys = &sys;
    GameLib::SetDrawMapMode(GAME::DRAWMAP_GAME);
    if (sys.m_nStartStage < 0 || sys.m_nStartStage > GAME::TUTORIAL_STAGE) {
        // The switch happens inside this call, so Init must return right after it and not start a
        // run.
        BackToMenu();
        return;
    }
    StartMode(MODE_MAIN);
}

void CScena_Game::Frame(Main& sys) {
    m_Sys = &sys;
    switch (m_nMode) {
        case MODE_MAIN: Frame_Main(); break;
        case MODE_GAMEOVER: Frame_GameOver(); break;
        case MODE_PAUSE: Frame_Pause(); break;
        case MODE_EVENT: Frame_Event(); break;
        case MODE_STAFFROLL: Frame_Staffroll(); break;
        case MODE_TWITTER: Frame_Twitter(); break;
        default: break;
    }
}

// The dialogs were closed by their handlers; the draw mode is the next scene's to set.
void CScena_Game::Release(Main&) { CloseMenu(); }

// Entering MODE_MAIN through here begins a new run with full hit points and cleared counters.
// Resuming after a pause or an event therefore assigns m_nMode directly.
void CScena_Game::StartMode(int mode) {
    m_nMode = mode;
    switch (mode) {
        case MODE_MAIN: StartGame(); break;
        case MODE_GAMEOVER:
            pf::Get().trace.Line("gameover");
            DefLib::FadeBGM();
            m_nGameOver = 0;
            ExplPlayer();
            break;
        case MODE_PAUSE:
            pf::Get().trace.Line("pause");
            OpenPause();
            break;
        case MODE_EVENT: OpenEvent(); break;
        case MODE_STAFFROLL:
            pf::Get().trace.Line("staffroll");
            StartStaffRoll();
            break;
        case MODE_TWITTER:
            pf::Get().trace.Line("ending");
            OpenTweet();
            break;
        default: break;
    }
}

// ---- Modes ----

void CScena_Game::Frame_Main() {
    StepLog::Mark("game count");
    // Counted before Reje, so the first tick is 1 and regeneration comes after a full interval,
    // not at once.
    m_nGameCount++;
    StepLog::Mark("potion timers");
    if (m_Sys->m_nItemGoldFrame > 0) m_Sys->m_nItemGoldFrame--;
    if (m_Sys->m_nItemPowerFrame > 0) m_Sys->m_nItemPowerFrame--;
    StepLog::Mark("regeneration");
    Reje();
    StepLog::Mark("schedule");
    CEnemyTable::Frame();
    StepLog::Mark("input");
    // The mode has changed to pause: the rest of the tick is skipped, though the counters and the
    // schedule have already advanced.
    if (PlayerAction()) return;
    StepLog::Mark("placement");
    // Placement precedes the attack because shots start from the member's position and take its
    // heading.
    SetPlayerPos();
    StepLog::Mark("party attack");
    PlayerAttack();
    StepLog::Mark("battle pool");
    // Shots created by PlayerAttack are already in the pool and take part in this same tick's
    // move.
    if (CBChrManage* pool = GameLib::GetBChrManage()) pool->Move();
    StepLog::Mark("draw");
    DrawScreen();
    // Game over wins over an event, an event over the ending.
    if (GameLib::IsGameOver())
        StartMode(MODE_GAMEOVER);
    else if (GameLib::IsReqEvent())
        StartMode(MODE_EVENT);
    else if (m_Sys->m_nGameEndMode == GAME::ENDMODE_ENDING)
        StartMode(MODE_STAFFROLL);
}

void CScena_Game::Frame_GameOver() {
    // The pool keeps moving so that the battle plays on behind the defeat, but input, the schedule
    // and party attacks have stopped.
    if (CBChrManage* pool = GameLib::GetBChrManage()) pool->Move();
    DrawScreen();
    if (++m_nGameOver >= GAMEOVER_FRAME) BackToMenu();
}

void CScena_Game::Frame_Pause() {
    DrawWindow();
    const int decide = m_winPause ? m_winPause->GetDecide() : CWin_Pause::SELECT_NONE;
    // A missing window also reads as SELECT_NONE, so past this return m_winPause exists.
    if (decide == CWin_Pause::SELECT_NONE) return;
    m_winPause->Close();
    if (decide == CWin_Pause::BTN_CLOSE) {
        // Back to the run where it stopped: no entry action.
        pf::Get().trace.Line("resume");
        m_nMode = MODE_MAIN;
    } else if (decide == CWin_Pause::BTN_HOME) {
        BackToMenu();
    }
}

// The event cleared the battle: the party comes back for its size, which the event may
// have raised, with empty gauges; the facing and the potion timers carry over.
void CScena_Game::Frame_Event() {
    if (m_winEvent && !m_winEvent->IsClosed()) return;
    m_nMode = MODE_MAIN;
    // The new works are created at (0, 0), so SetPlayerPos has to follow before anything is drawn.
    CreatePlayer();
    SetPlayerPos();
    // The buttons are made before the gauges are shown, because new buttons start full and would
    // hide the empty gauges.
    if (m_winMenu) m_winMenu->BmpBtn_Create();
    ShowSkillGauges();
    GameLib::Save();
}

void CScena_Game::Frame_Staffroll() {
    if (MouseLib::IsClick()) {
        // The click is used up even when it comes too early, so it can't end the roll later on.
        MouseLib::EndClick();
        if (m_nStaffCount >= STAFFROLL_CLICK_FRAME) {
            StartMode(MODE_TWITTER);
            return;
        }
    }
    if (CBChrManage* pool = GameLib::GetBChrManage()) pool->Move();
    DrawScreen();
    if (++m_nStaffCount >= STAFFROLL_FRAME) StartMode(MODE_TWITTER);
}

// The tweet and advert buttons act through their click boxes; only the menu button is the scene's.
void CScena_Game::Frame_Twitter() {
    DrawWindow();
    const int decide = m_winTweet ? m_winTweet->GetDecide() : CWin_Tweet::SELECT_NONE;
    if (decide != CWin_Tweet::BTN_HOME) return;
    m_winTweet->Close();
    BackToMenu();
}

// ---- Entry actions ----

void CScena_Game::StartGame() {
    // The menu has to be open before ShowSkillGauges below, which writes the gauges into it.
    OpenMenu();
    m_fJKVect = 0;
    m_nActMode = ACT_NONE;
    m_nActCount = 0;
    m_nActVect = 0;
    m_nGameCount = 0;
    // The scene object outlives a run, so a turn still queued from the last one is dropped here.
    m_nCtrlStack = -1;
    m_Sys->m_nGameEndMode = GAME::ENDMODE_NONE;
    m_Sys->m_nItemGoldFrame = 0;
    m_Sys->m_nItemPowerFrame = 0;
    // The maximum is taken from the upgrades once per run and then serves as the cap for
    // regeneration.
    m_Sys->m_nPlayerHP = PlayerLib::GetMaxHP();
    m_Sys->m_nPlayerMaxHP = m_Sys->m_nPlayerHP;
    CEnemyTable::SetStage(m_Sys->m_nStartStage);
    CreatePlayer();
    SetPlayerPos();
    ShowSkillGauges();
    DefLib::PlayBGM(Def::SE_BGM_BATTLE);
}

void CScena_Game::OpenMenu() {
    if (!m_winMenu) m_winMenu = std::make_unique<CWin_GameMenu>();
    m_winMenu->Open(m_Sys);
    m_Sys->EntryWindow(m_winMenu.get());
}

void CScena_Game::CloseMenu() {
    if (m_winMenu) m_winMenu->Close();
}

void CScena_Game::OpenPause() {
    if (!m_winPause) m_winPause = std::make_unique<CWin_Pause>();
    WinLib::Entry(m_winPause.get(), true);
    m_winPause->Open(m_Sys);
    GameLib::ClearEfcCChrWork();
}

void CScena_Game::OpenEvent() {
    if (!m_winEvent) m_winEvent = std::make_unique<CWin_Event>();
    WinLib::Entry(m_winEvent.get(), true);
    m_winEvent->Open(m_Sys);
}

void CScena_Game::OpenTweet() {
    if (!m_winTweet) m_winTweet = std::make_unique<CWin_Tweet>();
    WinLib::Entry(m_winTweet.get(), true);
    m_winTweet->Open(m_Sys);
    GameLib::ClearEfcCChrWork();
}

void CScena_Game::StartStaffRoll() {
    m_nStaffCount = 0;
    // The menu is not reopened after this: the roll leads to the tweet window and from there to
    // the main menu.
    CloseMenu();
    // Any difficulty other than DF_NORMAL is recorded as a hard clear.
    if (PlayerLib::GetDifficult() == GAME::DF_NORMAL) {
        PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_NORMAL);
        PlayerLib::UpdateAchieve(GAME::ACHI_STAGE);
    } else {
        PlayerLib::SetFlag(EventFlag::FLAG_CLEAR_HARD);
        PlayerLib::UpdateAchieve(GAME::ACHI_HARD);
    }
    // Saved at the start of the roll, so the clear is handed to storage even if the player quits
    // before the roll ends.
    GameLib::Save();
    GameLib::FireExplEnemyShot();
    GameLib::CreateEfcCChrWork(CChrPrm::PRM_STAFFROLL, STAFFROLL_XPOS, STAFFROLL_YPOS);
    DefLib::PlayBGM(Def::SE_BGM_STAFF);
}

// Prepares the staff roll's work and the tweet window's layout for both languages, not just the
// current one.
void CScena_Game::PrepareEnding() {
    CChrPrm::Prepare(CChrPrm::PRM_STAFFROLL);
    for (int lang : {Def::LANG_JP, Def::LANG_EN}) CWin_Base::PrepareArrange(CWin_Tweet::ListBase(lang));
}

void CScena_Game::ExplPlayer() {
    // Goes over all MAX_JK slots instead of the party size; IsUse leaves out the empty ones.
    for (int i = 0; i < GAME::MAX_JK; i++)
        if (CBChrWork* member = GetPlayer(i); member && member->IsUse()) member->SetExpl();
}

// Start releases this scene and enters the menu before it returns, so callers do nothing more with
// the run afterwards.
void CScena_Game::BackToMenu() { Start(Def::SCENA_MAINMENU); }

// ---- The party ----

void CScena_Game::CreatePlayer() {
    // Member i always takes slot START_PLAYER_BWORK + i, which is where GetPlayer looks for it.
    for (int i = 0; i < GetPartySize(); i++)
        GameLib::NewBChrWork(Def::START_PLAYER_BWORK + i, PLAYER_BPRM_TABLE[i], 0, 0, 0);
}

void CScena_Game::SetPlayerPos() {
    // m_nActVect is the target angle and m_fJKVect the angle shown. While they differ the target
    // stays unwrapped; wrapping it mid-turn would send the party the long way round.
    if (!Calc3D::NearZero(m_nActVect - m_fJKVect)) {
        m_fJKVect = TurnPlayerAngle();
    } else {
        // On arrival both angles are brought back to 0 to 359 together: a target of -90 becomes
        // 270, and 360 becomes 0, with no visible jump.
        if (m_nActVect < 0) m_nActVect += 360;
        m_nActVect %= 360;
        m_fJKVect = m_nActVect;
    }
    // The lock is counted in the same tick that PlayerAction sets it, so a lock of 1 would be over
    // before the next input.
    if (m_nActCount > 0 && --m_nActCount == 0) m_nActMode = ACT_NONE;
    // The floor rounds the same way on both sides of zero: -22.5 gives -23, where a plain cast
    // would give -22.
    const int front = Calc3D::Mod360(static_cast<int>(std::floor(m_fJKVect)) + GAME::PLAYER_FRONT_VECT);
    for (int i = 0; i < GetPartySize(); i++) {
        CBChrWork* member = GetPlayer(i);
        if (!member || !member->IsUse()) continue;
        const int a = Calc3D::Mod360(front + PLAYER_VECT_TABLE[i]);
        // Positions stay real numbers here.
        bchr::PlaceOnCircle(*member, GAME::JK_CENTER_X, GAME::JK_CENTER_Y, a, JK_RING_RADIUS);
        // A member holding an aim keeps its own heading; the others face outward along their place
        // on the ring.
        if (!member->GetFlag(Def::BCHR_SET_VECT)) member->SetVect(a);
    }
}

// The gap to the target shrinks by a quarter every tick.
double CScena_Game::TurnPlayerAngle() const {
    // For a target of 90 from 0 the angle goes to 22.5, then to 39.375, slowing as it nears. The
    // target is never quite reached this way, so SetPlayerPos snaps to it once the gap is near
    // zero.
    const double gap = m_nActVect - m_fJKVect;
    const double step = std::fabs(gap * TURN_EASE);
    return gap >= 0 ? m_fJKVect + step : m_fJKVect - step;
}

// Returns true only when the mode became pause, which tells Frame_Main to end the tick.
bool CScena_Game::PlayerAction() {
    // The menu's decision comes first; when there is one, the keyboard isn't read and its presses
    // are not used up.
    int decide = m_winMenu ? m_winMenu->GetDecide() : CWin_GameMenu::SELECT_NONE;
    if (decide == CWin_GameMenu::SELECT_NONE) decide = CheckKeyBoard();
    // A queued turn goes first once the lock is off; the tick's own decision is lost.
    if (m_nActMode == ACT_NONE && m_nCtrlStack != -1) {
        decide = m_nCtrlStack;
        m_nCtrlStack = -1;
    }
    switch (decide) {
        case CWin_GameMenu::BTN_MENU: StartMode(MODE_PAUSE); return true;
        case CWin_GameMenu::BTN_ROT_L:
        case CWin_GameMenu::BTN_SCR_L: Rotate(ACT_ROTATE_L); break;
        case CWin_GameMenu::BTN_ROT_R:
        case CWin_GameMenu::BTN_SCR_R: Rotate(ACT_ROTATE_R); break;
        case CWin_GameMenu::BTN_PL1_SKILL:
        case CWin_GameMenu::BTN_PL2_SKILL:
        case CWin_GameMenu::BTN_PL3_SKILL:
        // The four skill buttons have consecutive codes, so the difference is the member index, 0
        // to 3.
        case CWin_GameMenu::BTN_PL4_SKILL: ExecSkill(decide - CWin_GameMenu::BTN_PL1_SKILL); break;
        default: break;
    }
    // A phone that went to the background pauses the run.
    if (Def::IsPhone() && m_Sys->m_bBackMode) {
        StartMode(MODE_PAUSE);
        return true;
    }
    return false;
}

// The first fresh press in this order wins; later keys keep theirs for a later tick.
int CScena_Game::CheckKeyBoard() {
    if (IsKey(CBaseSystem::KEYCODE_ESC)) return CWin_GameMenu::BTN_MENU;
    if (IsKey(CBaseSystem::KEYCODE_LEFT) || IsKey(CBaseSystem::KEYCODE_A)) return CWin_GameMenu::BTN_ROT_L;
    if (IsKey(CBaseSystem::KEYCODE_RIGHT) || IsKey(CBaseSystem::KEYCODE_D)) return CWin_GameMenu::BTN_ROT_R;
    // Relies on the digit key codes and the skill button codes both being consecutive: i = 2 is
    // the third of each.
    for (int i = 0; i < GAME::MAX_JK; i++) {
        // A digit whose gauge is not full is used up without effect.
        if (IsKey(CBaseSystem::KEYCODE_1 + i) && m_winMenu && m_winMenu->IsMaxGauge(i))
            return CWin_GameMenu::BTN_PL1_SKILL + i;
    }
    return CWin_GameMenu::SELECT_NONE;
}

// Marks the press as used, so that one press yields one decision.
bool CScena_Game::IsKey(int code) {
    if (!DefLib::IsKeyDown(code)) return false;
    DefLib::SetKeyUsed(code);
    return true;
}

void CScena_Game::Rotate(int direction) {
    // Tested before the queue, so a turn refused here isn't remembered for later either.
    if (GameLib::GetSysFlag(Def::SYS_TUT_NO_ROTATE)) return;
    if (m_nActMode != ACT_NONE) {
        // Only one turn is remembered during the lock; further ones are dropped.
        if (m_nCtrlStack == -1) m_nCtrlStack = direction;
        return;
    }
    m_nActMode = direction;
    const bool left = direction == ACT_ROTATE_L;
    // The target may leave 0 to 359 here: a right turn from 270 aims at 360, and SetPlayerPos
    // wraps it on arrival.
    m_nActVect += left ? -90 : 90;
    if (m_winMenu) m_winMenu->SetRotete(left ? CWin_GameMenu::ACTMODE_LEFT : CWin_GameMenu::ACTMODE_RIGHT);
    m_nActCount = TURN_LOCK;
}

// Switches the member to its skill script from step 0 and empties the gauge. The fill isn't tested
// here; for keys, CheckKeyBoard has done that. A member already in its skill is left alone, so the
// script can't restart and the use isn't counted twice.
void CScena_Game::ExecSkill(int member) {
    if (member < 0 || member >= GetPartySize()) return;
    CBChrWork* actor = GetPlayer(member);
    if (!actor || !actor->IsUse() || actor->m_nActMode == JK_ACT_SKILL) return;
    actor->m_nActMode = JK_ACT_SKILL;
    actor->m_nCount = 0;
    actor->m_nWork1 = 0;
    PlayerLib::IncSkillCount();
}

// Each member takes its script step, then its skill gauge fills.
void CScena_Game::PlayerAttack() {
    for (int i = 0; i < GetPartySize(); i++) {
        CBChrWork* member = GetPlayer(i);
        if (!member || !member->IsUse()) continue;
        PlayerAction_Shot(i, member);
        // The maximum is read again on each tick, and the fill goes on rising while the skill
        // script runs.
        member->m_nWork2 = PlayerLib::GetSkillFrame(i);
        if (member->m_nWork1 < member->m_nWork2) member->m_nWork1 += 1;
        ShowSkillGauge(i, *member);
    }
}

// A new party's empty gauges show at once: the buttons start full, and a skill key on the
// first tick would otherwise find a full gauge.
void CScena_Game::ShowSkillGauges() {
    for (int i = 0; i < GetPartySize(); i++) {
        CBChrWork* member = GetPlayer(i);
        if (!member || !member->IsUse()) continue;
        member->m_nWork2 = PlayerLib::GetSkillFrame(i);
        ShowSkillGauge(i, *member);
    }
}

// A fill that has reached the maximum is full, fraction or not.
void CScena_Game::ShowSkillGauge(int member, const CBChrWork& actor) {
    // A fill of 45 out of 60 shows 75. The comparison comes first, so a maximum of 0 shows as full
    // instead of dividing by zero.
    const int gauge = actor.m_nWork1 >= actor.m_nWork2 ? CBmpBtnObj::MAX_GAUGE
                                                       : static_cast<int>(actor.m_nWork1 * 100 / actor.m_nWork2);
    if (m_winMenu) m_winMenu->SetSkillGauge(member, gauge);
}

// The level is read afresh every step, so the attack potion switches rows mid-script.
void CScena_Game::PlayerAction_Shot(int member, CBChrWork* actor) {
    const bool skill = actor->m_nActMode == JK_ACT_SKILL;
    const int stored = PlayerLib::GetJKLV(member, skill ? GAME::JKPRM_SKILL_1 : GAME::JKPRM_SHOT);
    // The potion's step is added after the clamp, so a stored 0 reads row 2 under the potion, and
    // a member at the top level reads row MAX_JK_LV + 1, which the attack table must have.
    const int level = std::clamp(stored, 1, GAME::MAX_JK_LV) + (GameLib::IsPowerItem() ? 1 : 0);
    const int mode = skill ? JK_ACT_SKILL : JK_ACT_SHOT;
    const int pose = CAttackTable::GetPattern(member, mode, level, actor->m_nCount);
    // The end mark sends the shot script back to its start and a finished skill back to shooting.
    // The new script's first step runs on the next tick, and the pose stays until then.
    if (pose == CAttackTable::_ED) {
        actor->m_nActMode = JK_ACT_SHOT;
        actor->m_nCount = 0;
        return;
    }
    actor->m_nChrL = pose;
    // Action 0 means that this step only shows a pose.
    if (const int action = CAttackTable::GetAttack(member, mode, level, actor->m_nCount))
        CreatePlayerShot(actor, action, actor->m_nVect);
    actor->m_nCount++;
}

// Actions that turn, shield or make a sound are handled in the switch and return; whatever is left
// is looked up as a volley, and an unknown action does nothing.
void CScena_Game::CreatePlayerShot(CBChrWork* actor, int action, int vect) {
    using T = CAttackTable;
    switch (action) {
        case T::_IV: BattleLib::CreateInvoke(actor->m_nXPos, actor->m_nYPos); return;
        case T::_vt: TurnMaxHP(actor); return;
        case T::___:
            // Takes up the heading stored by the last TurnMaxHP and holds it until the __r action
            // clears the flag.
            actor->SetVect(actor->m_nWork3);
            actor->SetFlag(Def::BCHR_SET_VECT);
            return;
        case T::__r: actor->ResetFlag(Def::BCHR_SET_VECT); return;
        case T::_SH: _Shield(actor); return;
        case T::seS: DefLib::PlaySound(Def::SE_STORM); return;
        case T::seL: DefLib::PlaySound(Def::SE_STAR); return;
        default: break;
    }
    const T::Volley* volley = T::GetVolley(action);
    if (!volley) return;
    // A full party-shot range drops single shots; the rest of the volley is still tried.
    for (const T::Shot& shot : volley->shots) {
        // Offsets are relative to the heading passed in and wrap: 350 with an offset of 20 gives
        // 10.
        const int heading = Calc3D::Mod360(vect + shot.offset);
        switch (volley->maker) {
            case T::MAKER_SHOT: _PlayerShot(actor, shot.row, heading, volley->extra); break;
            case T::MAKER_LASER: _LaserShot(actor, shot.row, heading); break;
            case T::MAKER_POISON: _PoisonShot(actor, shot.row, heading); break;
        }
    }
    // Played once for the volley, not once for each beam.
    if (volley->maker == T::MAKER_LASER) DefLib::PlaySound(Def::SE_HOLY);
}

CBChrWork* CScena_Game::_PlayerShot(CBChrWork* actor, int prm, int vect, int extra) {
    CBChrManage* pool = GameLib::GetBChrManage();
    if (!pool) return nullptr;
    // Needed for the table lookup below: a heading of 0 to 359 gives an index of 0 to 35.
    vect = Calc3D::Mod360(vect);
    const double height = ADDY_TABLE[vect / 10];
    // Shots start on whole pixels, raised by a height that depends on the heading.
    CBChrWork* shot = pool->CreateWork(Def::BSEARCH_PMAGIC, prm, std::trunc(actor->m_nXPos),
                                       std::trunc(actor->m_nYPos - height), vect);
    if (shot) shot->MoveVect(2 + extra);
    return shot;
}

CBChrWork* CScena_Game::_PoisonShot(CBChrWork* actor, int prm, int vect) {
    CBChrWork* shot = _PlayerShot(actor, prm, vect);
    if (!shot) return nullptr;
    // Strength and duration are copied into the shot when it is fired, from the upgrade level of
    // that moment.
    shot->m_nWork1 = PlayerLib::GetPoisonStr();
    shot->m_nWork2 = PlayerLib::GetPoisonFrame();
    return shot;
}

// A beam starts a further 16 pixels out and speeds up to its row's top speed.
CBChrWork* CScena_Game::_LaserShot(CBChrWork* actor, int prm, int vect) {
    CBChrWork* shot = _PlayerShot(actor, prm, vect);
    if (!shot) return nullptr;
    // Grows by 3 for each laser row: 5 for PRM_LASER, 8 for the next row, 11 for the one after.
    shot->m_nWork1 = 5 + (prm - PRM_LASER) * 3;
    // The row's own speed is put aside for the single 16-pixel move and then restored.
    const double speed = shot->m_nSpeed;
    shot->m_nSpeed = 16;
    shot->MoveVect();
    shot->m_nSpeed = speed;
    return shot;
}

CBChrWork* CScena_Game::_Shield(CBChrWork* actor) {
    CBChrManage* pool = GameLib::GetBChrManage();
    if (!pool) return nullptr;
    CBChrWork* shield = pool->CreateWork(Def::BSEARCH_PMAGIC, PRM_SHIELD, actor->m_nXPos, actor->m_nYPos, actor->m_nVect);
    if (!shield) return nullptr;
    shield->m_pParent = actor;
    // The maximum and the current hit points start equal, so a new shield is whole.
    shield->m_nMaxHP = shield->m_nHP = PlayerLib::GetShieldHP();
    shield->m_nCount = PlayerLib::GetShieldFrame();
    shield->SetShieldPos();
    return shield;
}

void CScena_Game::TurnMaxHP(CBChrWork* actor) {
    CBChrManage* pool = GameLib::GetBChrManage();
    CBChrWork* target = pool ? pool->SearchHPEnemy() : nullptr;
    // Without a target the member keeps its heading, its flag and the direction remembered
    // earlier.
    if (!target) return;
    actor->m_nWork3 = actor->GetChrVect(*target);
    actor->SetVect(actor->m_nWork3);
    actor->SetFlag(Def::BCHR_SET_VECT);
}

// A stored level outside the table regenerates nothing.
void CScena_Game::Reje() {
    const int level = PlayerLib::GetByte(GAME::BYTEPRM_UPG_REJE);
    if (level < 0 || level >= static_cast<int>(std::size(TABLE::REJE_TABLE))) return;
    const int interval = TABLE::REJE_TABLE[level];
    // An interval of 0 is turned away before the remainder would divide by it. With an interval of
    // 60, hit points rise by 2 at counts 60, 120 and so on, and 99 of 100 becomes 100.
    if (interval <= 0 || m_nGameCount % interval != 0) return;
    m_Sys->m_nPlayerHP = std::min(m_Sys->m_nPlayerHP + 2, m_Sys->m_nPlayerMaxHP);
}

// The mode handlers call this after the pool has moved, so the picture shows the current tick's
// positions.
void CScena_Game::DrawScreen() {
    CDrawDisplay* screen = GameLib::GetScreen();
    CBChrManage* pool = GameLib::GetBChrManage();
    if (screen && pool) screen->Display(*pool);
}

// The frozen picture under the bitmap windows keeps a closing window or banner from leaving trails.
void CScena_Game::DrawWindow() {
    if (CDrawDisplay* screen = GameLib::GetScreen()) screen->DisplayFrozen();
}
