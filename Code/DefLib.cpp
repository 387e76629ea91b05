#include "DefLib.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "Def.h"
#include "GAME.h"
#include "LiquidLib.h"
#include "Main.h"
#include "Scena/CScenaManage.h"
#include "StrLib.h"
#include "platform/Browser.h"
#include "platform/Platform.h"
#include "sound/CSoundList.h"

namespace {
// n in decimal, zero-filled to the width; longer numbers are written whole.
std::string Pad(int n, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    return buf;
}

// The font that a text asking for the debug font gets; no text of this game asks for it.
constexpr char DEBUG_FONT[] = "Droid Sans Japanese";

// The sound list of the bound system object, or null.
CSoundList* Sound() { return DefLib::GetSystem() ? DefLib::GetSystem()->m_Sound.get() : nullptr; }
}  // namespace

int DefLib::Rand(int n) {
    if (n <= 0) return 0;
    if (!m_Sys || m_Sys->m_nRandTPtr < 0 || n >= CBaseSystem::RND_TABLE_SIZE)
        return static_cast<int>(std::floor(pf::Get().system.Random() * n));
    return m_Sys->GetRandTable() % n;
}

int DefLib::GetRandTable(const std::vector<int>& pairs) {
    size_t count = pairs.size() / 2;
    int total = 0;
    for (size_t i = 0; i < count; i++) total += pairs[2 * i + 1];
    int r = Rand(total);
    int sum = 0;
    for (size_t i = 0; i < count; i++) {
        sum += pairs[2 * i + 1];
        if (sum > r) return pairs[2 * i];
    }
    return pairs.empty() ? 0 : pairs[0];
}

void DefLib::ShuffleArray(std::vector<int>& list) {
    int length = static_cast<int>(list.size());
    for (int k = 0; k < 2 * length; k++) {
        int i = Rand(length);
        int j = Rand(length);
        if (i != j) std::swap(list[i], list[j]);
    }
}

int DefLib::PlaySound(int id) { return Sound() ? Sound()->Play(id) : -1; }

int DefLib::StopSoundID(int playId) {
    if (playId != -1 && Sound()) Sound()->StopSoundID(playId);
    return -1;
}

void DefLib::PlayBGM(int id) {
    if (Sound()) Sound()->PlayBGM(id);
}

void DefLib::StopBGM() {
    if (Sound()) Sound()->StopBGM();
}

void DefLib::FadeBGM(int id) {
    if (Sound()) Sound()->FadeBGM(id);
}

int DefLib::GetBGM() { return Sound() ? Sound()->GetBGM() : -1; }

void DefLib::PauseSound() {
    if (Sound()) Sound()->Pause();
}

void DefLib::RestartSound() {
    if (Sound()) Sound()->Restart();
}

bool DefLib::IsKeyDown(int code) { return m_Sys && m_Sys->m_Key && m_Sys->m_Key->IsDown(code); }

void DefLib::SetKeyUsed(int code) {
    if (m_Sys && m_Sys->m_Key) m_Sys->m_Key->Used(code);
}

int DefLib::IsKeyDownAll() { return m_Sys && m_Sys->m_Key ? m_Sys->m_Key->IsKeyDownAll() : -1; }

bool DefLib::IsEnter() {
    if (!IsKeyDown(CBaseSystem::KEYCODE_ENTER)) return false;
    SetKeyUsed(CBaseSystem::KEYCODE_ENTER);
    return true;
}

bool DefLib::IsSpace() {
    if (!IsKeyDown(CBaseSystem::KEYCODE_SPACE)) return false;
    SetKeyUsed(CBaseSystem::KEYCODE_SPACE);
    return true;
}

bool DefLib::IsAnyKey() { return m_Sys && m_Sys->m_Key && m_Sys->m_Key->IsAnyKey(); }

void DefLib::KeyClear() {
    if (m_Sys && m_Sys->m_Key) m_Sys->m_Key->Clear();
}

void DefLib::KeyAllUsed() {
    if (m_Sys && m_Sys->m_Key) m_Sys->m_Key->AllUsed();
}

bool DefLib::GetFlag(int mask) { return m_Sys && m_Sys->GetFlag(mask); }

void DefLib::SetFlag(int mask) {
    if (m_Sys) m_Sys->SetFlag(mask);
}

void DefLib::ResetFlag(int mask) {
    if (m_Sys) m_Sys->ResetFlag(mask);
}

void DefLib::SetLastCtrl_Key() { SetFlag(Def::SYS_LAST_KEYBOARD); }
void DefLib::SetLastCtrl_Mouse() { ResetFlag(Def::SYS_LAST_KEYBOARD); }
bool DefLib::IsLastCtrl_Key() { return GetFlag(Def::SYS_LAST_KEYBOARD); }

int DefLib::GetTopPadding() { return Def::IsPhone() ? Def::TOP_AD_SIZE : 0; }
double DefLib::ConvDisplayYPos(double y) { return y + LiquidLib::GetAdHeight(); }
int DefLib::GetScrollBarWidth() { return Def::IsWeb() ? GAME::SCROLLBAR_WIDTH_WEB : GAME::SCROLLBAR_WIDTH; }

// Our stage always holds the keyboard: text fields never take it, so there is nothing to give back.
void DefLib::SetFocusStage() {}

bool DefLib::IsMouseOutSide() { return m_Sys && m_Sys->m_bMouseOutSide; }

std::string DefLib::GetFont(bool debug) { return debug ? DEBUG_FONT : "UZURA"; }
std::string DefLib::GetClipSymbolName(int n) { return "chsym" + Pad(n, 3) + "_mc"; }
CBmpTable* DefLib::GetBmpTable() { return m_Sys ? m_Sys->m_Bmp.get() : nullptr; }

// The pack keeps the game's own names as its keys: "char000.gif" holds a PNG picture, and
// the sounds' "se_0000.wav" (CSoundObj::GetName) hold Ogg Vorbis.
std::string DefLib::GetGifFileName(int n) { return "char" + Pad(n, 3) + ".gif"; }
std::string DefLib::CreateMovieName(const std::string& prefix, int n) { return prefix + Pad(n, 4); }

int DefLib::GetKeta(int n) {
    int digits = 1;
    for (long long limit = 10; digits < 9 && n >= limit; limit *= 10) digits++;
    return digits;
}

int DefLib::GetKetaSuji(int n, int k) {
    if (k < 1 || k > 10) return 0;  // an int has at most 10 digits
    long long below = 1;
    for (int i = 1; i < k; i++) below *= 10;
    return static_cast<int>((n % (below * 10)) / below);
}

uint32_t DefLib::GetDarkColor(uint32_t argb) {
    uint32_t r = (argb >> 16 & 0xFF) >> 2, g = (argb >> 8 & 0xFF) >> 2, b = (argb & 0xFF) >> 2;
    return (argb & 0xFF000000u) | r << 16 | g << 8 | b;
}

// The web build names the variable "status", the phone builds "text". Both encode it,
// so a "#", a space or a Japanese letter reaches the service as part of the text.
void DefLib::SendTwitter(const std::u16string& text) {
    const char* variable = Def::IsWeb() ? "status" : "text";
    pf::OpenUrl(pf::WithVariables(Def::TWEET_URL, {{variable, StrLib::Utf16ToUtf8(text)}}), "_blank");
}

void DefLib::JumpURL(const std::string& address) { pf::OpenUrl(address, "_blank"); }

void DefLib::StopError(const std::string& message) {
    if constexpr (Def::DEBUG_MODE) {
        if (!m_Sys || !m_Sys->m_Scena) return;
        m_Sys->m_strStopMessage = message;
        m_Sys->m_Scena->Start(Def::SCENA_ERROR);
    } else {
        (void)message;  // a release build goes on as if nothing happened
    }
}

void DefLib::SetErrorAddress(const std::string& address) {
    if (m_Sys) m_Sys->m_strStopAddress = address;
}

void DefLib::SaveError() { pf::Get().system.DebugLine("Save Error"); }

void DefLib::SetSaveLoadError() {
    if (m_Sys) m_Sys->m_bLoadError = true;
}

bool DefLib::IsSaveLoadError() { return m_Sys && m_Sys->m_bLoadError; }
