#pragma once
// What the bitmap-window registry reads of a window whose frame is drawn into
// the main screen canvas: its current frame rectangle, whether it is shown, and
// its canvas-drawn buttons. The window base implements it over its own fields.
class CBmpButton;

class CBmpWindow {
public:
    // The current (animated) frame rectangle in full-resolution game-area pixels.
    struct BmpRect {
        int x = -1, y = -1, w = -1, h = -1;
        bool operator==(const BmpRect&) const = default;
    };
    virtual BmpRect GetBmpRect() const = 0;
    virtual bool IsShow() const = 0;
    // The window's bitmap buttons, or null when it has none.
    virtual CBmpButton* GetBmpButton() const = 0;

protected:
    ~CBmpWindow() = default;
};
