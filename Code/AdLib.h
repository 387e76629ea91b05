#pragma once
// The advert facade: the front door to the phone builds' advert view, and the
// offline picture that stands in the top band when there is no network.
class Main;

class AdLib {
public:
    static void Init(Main* sys);
    static Main* GetSystem() { return m_Sys; }
    // The view over the top band with the current language's pages; phone builds only.
    static void Create();
    static void Frame();
    // The next page of the slot (AdList::_OPEN or _GAME); phone builds only.
    static void Update(int slot);
    // The page lists again for the current language; phone builds only.
    static void UpdateAdList();
    static void On();
    static bool IsDisp() { return m_bDisp; }
    static bool IsNetEnabled();
    // The offline picture in the top band with its click rectangle, or neither.
    static void ShowChrPrm(bool show);

private:
    static inline Main* m_Sys = nullptr;
    static inline bool m_bDisp = false;
};
