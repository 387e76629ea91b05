#pragma once
// The window facade. Its bitmap-layer half: bitmap-framed windows are registered
// with the system object's registry and drawn, with one banner step, into a canvas.
class Main;
class CBmpWindow;
class CDrawDisplay;

class WinLib {
public:
    static void Init(Main* sys) { m_Sys = sys; }
    static Main* GetSystem() { return m_Sys; }

    // Registers the window, not as the modal one; nothing when already registered.
    static void BmpEntry(CBmpWindow* win);
    // Unregisters it; the registry is marked changed either way.
    static void BmpDelete(const CBmpWindow* win);
    // Marks the registry changed when the window is registered (shown or hidden).
    static void BmpUpdate(const CBmpWindow* win);
    // True while a banner runs, or when a registered window changed since it was last drawn.
    static bool BmpIsUpdate();
    // The registered bitmap windows, then one step of the banner, into the canvas.
    static void BmpDraw(CDrawDisplay& canvas);

private:
    static inline Main* m_Sys = nullptr;
};
