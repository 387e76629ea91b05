#pragma once
// A screen fade: an overlay sprite whose opacity steps once a tick to cover or uncover the screen.
#include <memory>

class CChrWork;
namespace pf {
class Container;
}

class CFade {
public:
    static constexpr int FADE_NONE = 0;
    static constexpr int FADE_IN = 1;
    static constexpr int FADE_OUT = 2;
    static constexpr int FADE_HIDE = 3;

    CFade();
    ~CFade();
    CFade(const CFade&) = delete;
    CFade& operator=(const CFade&) = delete;

    // The container that receives the overlay and the clip symbol it shows; no overlay yet.
    void Create(pf::Container* parent, int prmNo);
    // Covers the screen over n steps; the overlay stays when done.
    void FadeIn(int n);
    // Full cover at once, then uncovers over n steps and removes the overlay.
    void FadeOut(int n);
    // Stops any fade and removes the overlay.
    void None();
    // Holds the overlay at its current opacity.
    void Hide();
    bool IsFade() const { return m_nMode != FADE_NONE; }
    // One step of the fade under way.
    void Exe();
    // Raises the overlay, if there is one, above the other children of its container.
    void DispTop();
    void NewFilter();
    void DeleteFilter();

    int GetMode() const { return m_nMode; }
    CChrWork* GetFilter() const { return m_Filter.get(); }

private:
    // The overlay spans the whole logical screen, also where it reaches left of the layout on wide phones.
    void Cover();

    int m_nMode = FADE_NONE;
    pf::Container* m_pParent = nullptr;
    int m_nCount = 0;
    int m_nMax = 0;
    std::unique_ptr<CChrWork> m_Filter;
    int m_nPrmNo = 0;
};
