#pragma once
// The play scene: one run from the start stage through the stage schedule until
// the party is destroyed, the player leaves through the pause dialog, or the last
// stage is cleared and the staff roll and the ending dialog follow.
#include <memory>

#include "Scena/CScena_Base.h"
#include "base/Calc3D.h"
#include "table/CAttackTable.h"

class CBChrWork;
class CWin_Event;
class CWin_GameMenu;
class CWin_Pause;
class CWin_Tweet;

class CScena_Game : public CScena_Base {
public:
    static constexpr int MODE_MAIN = 0;
    static constexpr int MODE_GAMEOVER = 1;
    static constexpr int MODE_PAUSE = 2;
    static constexpr int MODE_EVENT = 3;
    static constexpr int MODE_STAFFROLL = 4;
    static constexpr int MODE_TWITTER = 5;

    // Turn state; a queued turn equals the turn button's id.
    static constexpr int ACT_NONE = 0;
    static constexpr int ACT_ROTATE_L = 1;
    static constexpr int ACT_ROTATE_R = 2;
    // A member's script mode.
    static constexpr int JK_ACT_SHOT = 0;
    static constexpr int JK_ACT_SKILL = 1;

    // Ticks of the staff roll before the ending dialog comes by itself, and before a click may bring it.
    static constexpr int STAFFROLL_FRAME = 30 * 24;
    static constexpr int STAFFROLL_CLICK_FRAME = 72;
    // Ticks the field goes on after the party is destroyed.
    static constexpr int GAMEOVER_FRAME = 72;
    // Where the staff roll starts.
    static constexpr int STAFFROLL_XPOS = 1240;
    static constexpr int STAFFROLL_YPOS = 300;

    // Battle sprite row of member 0 to 3, and their angle on the party's ring.
    static constexpr int PLAYER_BPRM_TABLE[4] = {0, 16, 66, 48};
    static constexpr int PLAYER_VECT_TABLE[4] = {0, 90, 270, 180};
    // The radius of the party's ring about GAME's party centre, in battle pixels.
    static constexpr int JK_RING_RADIUS = 12;
    static constexpr int TURN_LOCK = 10;
    static constexpr double TURN_EASE = 0.25;

    // Battle sprite rows of the stars.
    static constexpr int _STAR_S = CAttackTable::_STAR_S;
    static constexpr int _STAR_M = CAttackTable::_STAR_M;
    static constexpr int _STAR_L = CAttackTable::_STAR_L;
    static constexpr int _STAR_Z = CAttackTable::_STAR_Z;
    // The shield and the first beam row.
    static constexpr int PRM_SHIELD = 60;
    static constexpr int PRM_LASER = 56;
    // Height above the member at which a shot starts, by its heading / 10.
    static constexpr int ADDY_TABLE[36] = {10, 10, 11, 12, 12, 13, 13, 14, 15, 15, 16, 17,
                                           17, 18, 18, 19, 19, 20, 20, 19, 19, 18, 18, 17,
                                           17, 16, 15, 15, 14, 13, 13, 12, 12, 11, 10, 10};

    CScena_Game();
    ~CScena_Game() override;
    void Init(Main& sys) override;
    void Frame(Main& sys) override;
    void Release(Main& sys) override;

    // Sets the mode with its entry action.
    void StartMode(int mode);
    int GetMode() const { return m_nMode; }

    // The facing the party turns to, in degrees: 0, 90, 180 or 270 (0 up, clockwise),
    // however far the target has run past a whole turn.
    int GetPlayerAngle() const { return Calc3D::Mod360(m_nActVect); }

    // Decodes the pictures of the staff roll and of the ending dialog ahead (the staff roll's
    // panels are the largest picture of the game), so that neither the tick that clears the
    // last stage nor the ending's first tick decodes one. Called during the load.
    static void PrepareEnding();

    // The party size the run plays with, always 1 to 4 whatever the record holds.
    static int GetPartySize();
    // Party member `member` (0 to 3) of the pool; null outside the party's slots.
    static CBChrWork* GetPlayer(int member);

    // The control window, read by the canvas for the web build's key hints.
    std::unique_ptr<CWin_GameMenu> m_winMenu;
    std::unique_ptr<CWin_Event> m_winEvent;
    std::unique_ptr<CWin_Pause> m_winPause;
    std::unique_ptr<CWin_Tweet> m_winTweet;

    int m_nMode = MODE_MAIN;
    Main* m_Sys = nullptr;
    // Turn state: the turn under way, its lock, the target and shown facing, one queued turn.
    int m_nActMode = ACT_NONE;
    int m_nActCount = 0;
    // The target facing; a turn adds 90 or -90, and it wraps only when the party catches up.
    int m_nActVect = 0;
    double m_fJKVect = 0;
    int m_nCtrlStack = -1;
    // Ticks of the main mode in this run; regeneration counts by it.
    int m_nGameCount = 0;
    int m_nGameOver = 0;
    int m_nStaffCount = 0;

private:
    void Frame_Main();
    void Frame_GameOver();
    void Frame_Pause();
    void Frame_Event();
    void Frame_Staffroll();
    void Frame_Twitter();

    void StartGame();
    void OpenMenu();
    void CloseMenu();
    void OpenPause();
    void OpenEvent();
    void OpenTweet();
    void StartStaffRoll();
    void ExplPlayer();
    void BackToMenu();

    void CreatePlayer();
    void SetPlayerPos();
    double TurnPlayerAngle() const;
    // True when it has entered the pause mode.
    bool PlayerAction();
    int CheckKeyBoard();
    bool IsKey(int code);
    void Rotate(int direction);
    void ExecSkill(int member);
    void PlayerAttack();
    void ShowSkillGauges();
    void ShowSkillGauge(int member, const CBChrWork& actor);

    // The party's attack scripts: one step of a member, one action, and the shot makers,
    // each of which gives the new actor or null when the party-shot slots are full.
    void PlayerAction_Shot(int member, CBChrWork* actor);
    void CreatePlayerShot(CBChrWork* actor, int action, int vect);
    CBChrWork* _PlayerShot(CBChrWork* actor, int prm, int vect, int extra = 0);
    CBChrWork* _PoisonShot(CBChrWork* actor, int prm, int vect);
    CBChrWork* _LaserShot(CBChrWork* actor, int prm, int vect);
    CBChrWork* _Shield(CBChrWork* actor);
    // Aims at the strongest enemy or enemy shot and locks the facing; nothing when there is none.
    void TurnMaxHP(CBChrWork* actor);
    void Reje();
    void DrawScreen();
    void DrawWindow();
};
