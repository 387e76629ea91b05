/*
 * Sets up the state shared by the rest of the program and turns pointer samples into presses,
 * drags and double clicks. InitSystem has to run first, since it builds the random table, the
 * sound list and the key table that later calls read. For gestures, DbCl_Push notes a press or
 * release, DbCl_Frame advances the press state and puts it at the front of a short history, and
 * the DbCl_Is... queries read that history. Two of those queries also empty it, so the order in
 * which they are asked matters.
 */
#include "base/CBaseSystem.h"

#include <algorithm>

#include "DefLib.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "base/StepLog.h"
#include "sound/CSoundList.h"

CBaseSystem::CBaseSystem() = default;
// Defined here, where CSoundList.h is included: the header only declares CSoundList, and
// unique_ptr needs the complete type to delete it.
CBaseSystem::~CBaseSystem() = default;

void CBaseSystem::InitSystem() {
    m_nChrCreateID = 0;
    m_bMouseOutSide = false;
    DbCl_Init();
    InitRand100();
    CreateSoundList();
    CreateKeyTable();
}

void CBaseSystem::InitRand100() {
    StepLog::Mark("random table");
    m_aRandT.resize(RND_TABLE_SIZE);
    for (int i = 0; i < RND_TABLE_SIZE; i++) m_aRandT[i] = i;
    // The read index is still -1 here, so the shuffles draw from the platform's source.
    m_nRandTPtr = -1;
    for (int i = 0; i < 5; i++) DefLib::ShuffleArray(m_aRandT);
    // Set only after the shuffles, because a read index of -1 is what keeps them off the
    // half-built table.
    m_nRandTPtr = 0;
}

int CBaseSystem::GetRandTable() {
    if (m_aRandT.size() != RND_TABLE_SIZE) return 0;  // not built: nothing to read
    // The index moves before the read, so the first call after InitRand100 gives entry 1; entry 0
    // follows entry 999, as (999 + 1) % 1000 = 0.
    m_nRandTPtr = (m_nRandTPtr + 1) % RND_TABLE_SIZE;
    return m_aRandT[m_nRandTPtr];
}

// Ids run chrid_0, chrid_1 and so on; InitSystem restarts the count, so ids from before it can
// come up again.
std::string CBaseSystem::CreateChrID() { return "chrid_" + std::to_string(m_nChrCreateID++); }

void CBaseSystem::CreateSoundList() {
    StepLog::Mark("sound list");
    m_Sound = std::make_unique<CSoundList>();
    m_Sound->Create(Def::MAX_SE_LIST, *this);
}

CUserData& CBaseSystem::GetSaveData(int slot) {
    if (slot < 0 || slot >= GAME::SAVEDATA_COUNT) slot = m_nSaveFileNo;
    // m_nSaveFileNo is a public field, so the fallback number is clamped as well to stay inside
    // the array.
    return m_aUser[std::clamp(slot, 0, GAME::SAVEDATA_COUNT - 1)];
}

bool CBaseSystem::SaveCookie(bool backup) { return GetSaveData().SaveCookie(backup); }

bool CBaseSystem::LoadCookie(int slot) {
    // The slot stays current even when both reads below fail.
    if (slot >= 0 && slot < GAME::SAVEDATA_COUNT) m_nSaveFileNo = slot;
    CUserData& user = GetSaveData();
    bool ok = user.LoadCookie();
    if (!ok) ok = user.LoadCookie(true);
    // Storage that could not be opened counts as absent; the title then tells the player.
    if (user.IsLoadError()) DefLib::SetSaveLoadError();
    return ok;
}

void CBaseSystem::CreateKeyTable() {
    StepLog::Mark("key table");
    m_Key = std::make_unique<CKeyInput>();
    if (!Def::IsWeb()) return;  // the phones have no keys to register
    for (int code : {KEYCODE_ESC, KEYCODE_LEFT, KEYCODE_RIGHT, KEYCODE_A, KEYCODE_D, KEYCODE_NUM_1, KEYCODE_NUM_2,
                     KEYCODE_NUM_3, KEYCODE_NUM_4})
        m_Key->Add(code);
}

void CBaseSystem::KeyDown(int code) {
    // Key events that arrive before CreateKeyTable has run are dropped.
    if (m_Key) m_Key->KeyDown(code);
}

void CBaseSystem::KeyUp(int code) {
    if (m_Key) m_Key->KeyUp(code);
}

void CBaseSystem::ClearKeyBuffer() {
    if (m_Key) m_Key->Clear();
}

void CBaseSystem::ResetMouseButton(bool resetHistory) {
    if (resetHistory) DbCl_Init();
    ResetFlag(Def::SYS_MOUSE_DOWN | Def::SYS_MOUSE_DOWNED);
}

bool CBaseSystem::IsMouseDown() {
    if (!GetFlag(Def::SYS_MOUSE_DOWN)) return false;
    DefLib::SetLastCtrl_Mouse();
    return true;
}

bool CBaseSystem::IsMouseDowned() {
    if (!GetFlag(Def::SYS_MOUSE_DOWNED)) return false;
    DefLib::SetLastCtrl_Mouse();
    return true;
}

bool CBaseSystem::IsMouseUp() const { return !GetFlag(Def::SYS_MOUSE_DOWN | Def::SYS_MOUSE_DOWNED); }

// Turns a fresh press into a held one: IsMouseDown is false for later callers, while IsMouseDowned
// stays true and IsMouseUp false. Clearing the history keeps the used press from counting towards
// a double click.
void CBaseSystem::UseMouseButton(bool resetHistory) {
    if (resetHistory) DbCl_Init();
    ResetFlag(Def::SYS_MOUSE_DOWN);
    SetFlag(Def::SYS_MOUSE_DOWNED);
}

void CBaseSystem::SamplePointer(double x, double y) {
    y -= DefLib::GetTopPadding();
    // ClippingMousePos only raises this flag, so each sample has to start with it lowered.
    m_bMouseOutSide = false;
    m_nMouseX = x;
    m_nMouseY = y;
    ClippingMousePos();
}

// Phones get a margin of 20 in which a position is neither moved nor marked outside. With a width
// of 640, x = 650 stays 650, while x = 670 becomes 640 and counts as outside.
void CBaseSystem::ClippingMousePos() {
    const double m = Def::IsPhone() ? 20 : 0;
    const double w = LiquidLib::GetModelScreenWidth();
    if (m_nMouseX < -m) {
        m_nMouseX = 0;
        m_bMouseOutSide = true;
    }
    // Above the game area lies the advert band, where the top advert rectangle is tested: y stays.
    if (m_nMouseY < -m) m_bMouseOutSide = true;
    if (m_nMouseX > w + m) {
        m_nMouseX = w;
        m_bMouseOutSide = true;
    }
    if (m_nMouseY > Def::SCR_HEIGHT + m) {
        m_nMouseY = Def::SCR_HEIGHT;
        m_bMouseOutSide = true;
    }
}

// The frame count needs no reset, since DbCl_Push zeroes it for a new press. The position of the
// last double click stays readable.
void CBaseSystem::DbCl_Init() {
    m_aDbClMode.clear();
    m_aDbClPos.clear();
    m_nDbClMode = DBLCLK_NONE;
    m_nDbClStartX = m_nDbClStartY = -1;
}

void CBaseSystem::DbCl_Push(bool down) {
    if (!down) {
        m_nDbClMode = DBLCLK_NONE;
        return;
    }
    if (m_nDbClMode == DBLCLK_NONE) {
        m_nDbClMode = DBLCLK_DOWN;
        m_nDbClCount = 0;
    }
    // A repeated push during a press moves the start point but restarts neither the mode nor the
    // count.
    m_nDbClStartX = static_cast<int>(m_nMouseX);
    m_nDbClStartY = static_cast<int>(m_nMouseY);
}

void CBaseSystem::DbCl_Frame() {
    StepLog::Mark("double click");
    int x = static_cast<int>(m_nMouseX), y = static_cast<int>(m_nMouseY);
    // The count reaches 1 on the first call after a press and 2 on the second, so a press leaves
    // at most one DOWN entry in the history.
    if (m_nDbClMode == DBLCLK_DOWN && ++m_nDbClCount == 2) m_nDbClMode = DBLCLK_DOWNED;
    // Moving back to the start point does not undo a drag; a release or DbCl_Init does.
    if ((m_nDbClMode == DBLCLK_DOWN || m_nDbClMode == DBLCLK_DOWNED) && (x != m_nDbClStartX || y != m_nDbClStartY))
        m_nDbClMode = DBLCLK_DRAG;
    m_aDbClMode.insert(m_aDbClMode.begin(), m_nDbClMode);
    // Packs both coordinates into one number for a single comparison: 320, 100 becomes 3200100.
    m_aDbClPos.insert(m_aDbClPos.begin(), x * 10000 + y);
    if (m_aDbClMode.size() > DBLCLICK_FRAME) m_aDbClMode.resize(DBLCLICK_FRAME);
    if (m_aDbClPos.size() > DBLCLICK_FRAME) m_aDbClPos.resize(DBLCLICK_FRAME);
}

// The pointer must have kept the same whole-number position through the entire history, even
// before the first press.
bool CBaseSystem::DbCl_IsDblClick() {
    for (int mode : m_aDbClMode)
        if (mode == DBLCLK_DRAG) return false;
    for (int pos : m_aDbClPos)
        if (pos != m_aDbClPos.front()) return false;
    // Down, up, down again, newest first.
    int expect = DBLCLK_DOWN, count = 0;
    // Entries that do not match the expected mode are skipped: in 1, 0, 0, 2, 1 the first, second
    // and last match, giving the 3 needed.
    for (int mode : m_aDbClMode) {
        if (mode != expect) continue;
        count++;
        expect = expect == DBLCLK_DOWN ? DBLCLK_NONE : DBLCLK_DOWN;
    }
    if (count < 3) return false;
    m_nDblClickX = m_nDbClStartX;
    m_nDblClickY = m_nDbClStartY;
    // Emptied so that the same presses are not reported twice.
    m_aDbClMode.clear();
    m_aDbClPos.clear();
    return true;
}

bool CBaseSystem::DbCl_IsStartDown() const { return !m_aDbClMode.empty() && m_aDbClMode.front() == DBLCLK_DOWN; }

bool CBaseSystem::DbCl_IsStartDrag() const {
    return !m_aDbClMode.empty() && (m_aDbClMode.front() == DBLCLK_DOWN || m_aDbClMode.front() == DBLCLK_DRAG);
}

bool CBaseSystem::DbCl_IsDragEnd() {
    if (m_aDbClMode.empty() || m_aDbClMode.front() != DBLCLK_NONE) return false;
    // A second call before the next DbCl_Frame answers false. The presses DbCl_IsDblClick looks
    // for are lost too.
    m_aDbClMode.clear();
    m_aDbClPos.clear();
    return true;
}
