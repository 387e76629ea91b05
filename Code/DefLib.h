#pragma once
// Small services for every part of the program: random numbers from the
// shuffled table, sound and key forwarding, the system flag word, pointer and
// screen coordinates, asset names, digits and colours, and the error stop.
#include <cstdint>
#include <string>
#include <vector>

class Main;
class CBmpTable;

class DefLib {
public:
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // Random numbers: 0..n-1 from the shared table; 0 for n of 0 or less.
    static int Rand(int n);
    // Weighted pick over (value, weight, value, weight, ...).
    static int GetRandTable(const std::vector<int>& pairs);
    static void ShuffleArray(std::vector<int>& list);

    // Sound, forwarded to the sound list: a play id, or -1 when the play is refused.
    static int PlaySound(int id);
    // Always -1, so a caller can clear the id it kept with the result.
    static int StopSoundID(int playId);
    // Starts the track unless it is already the current one.
    static void PlayBGM(int id);
    static void StopBGM();
    // Fades the current track out, then starts `id` (-1: silence); with no track, starts it at once.
    static void FadeBGM(int id = -1);
    static void FadeBattleBGM() { FadeBGM(-1); }
    static int GetBGM();
    static void PauseSound();
    static void RestartSound();

    // Keys, forwarded to the key table (registered on the web build only).
    static bool IsKeyDown(int code);
    static void SetKeyUsed(int code);
    static int IsKeyDownAll();
    static bool IsEnter();
    static bool IsSpace();
    static bool IsAnyKey();
    static void KeyClear();
    static void KeyAllUsed();

    // The system flag word.
    static bool GetFlag(int mask);
    static void SetFlag(int mask);
    static void ResetFlag(int mask);
    static void SetLastCtrl_Key();
    static void SetLastCtrl_Mouse();
    static bool IsLastCtrl_Key();

    // Pointer coordinates leave out the advert band above the game area; screen ones include it.
    static int GetLeftPadding() { return 0; }
    static int GetTopPadding();
    static double ConvDisplayXPos(double x) { return x + GetLeftPadding(); }
    static double ConvDisplayYPos(double y);
    static double ConvControlYPos(double y) { return y - GetTopPadding(); }
    static int GetScrollBarWidth();
    static void SetFocusStage();
    static bool IsMouseOutSide();

    // The image table of the system object; null before start-up makes it.
    static CBmpTable* GetBmpTable();

    // Names of fonts and embedded assets.
    static std::string GetFont(bool debug = false);
    static std::string GetClipSymbolName(int n);
    static std::string GetGifFileName(int n);
    static std::string CreateMovieName(const std::string& prefix, int n);

    // Digits and colours.
    static int GetKeta(int n);
    static int GetKetaSuji(int n, int k);
    static uint32_t GetDarkColor(uint32_t argb);

    // Links, opened in a new browser window. The tweet text goes percent-encoded on every build.
    static void SendTwitter(const std::u16string& text);
    static void JumpURL(const std::string& address);

    // Errors and state.
    static void StopError(const std::string& message);
    static void SetErrorAddress(const std::string& address);
    static void SaveError();
    static void SetSaveLoadError();
    static bool IsSaveLoadError();

private:
    static inline Main* m_Sys = nullptr;
};
