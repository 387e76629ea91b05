#pragma once
// One bitmap button drawn into the main screen canvas: a picture, a hit box with
// margins, a charge gauge that greys it out until full, and the press countdown
// that reports a tap on the poll after the one that saw it.
class CDrawDisplay;

class CBmpBtnObj {
public:
    // States.
    static constexpr int BUTTON_NORMAL = 0;
    static constexpr int BUTTON_FOCUS = 1;  // pointer over (web build) or just tapped
    static constexpr int BUTTON_DOWN = 2;   // the tap is being reported
    static constexpr int BUTTON_DISABLED = 3;

    // Poll results.
    static constexpr int RES_NONE = 0;
    static constexpr int RES_MOUSE = 1;  // under the pointer, or busy with a press
    static constexpr int RES_CLICK = 2;  // a tap is reported now

    static constexpr int MAX_GAUGE = 100;

    // Kind, image id (-1: invisible), first pattern, top-left corner in full-resolution pixels.
    void Create(int algo, int chrH, int chrL, int x, int y);
    void SetPos(int x, int y);
    void SetSize(int w, int h);
    void SetPadding(int left, int top, int right, int bottom);
    void SetGauge(int gauge) { m_nGauge = gauge; }
    bool IsMaxGauge() const { return m_nGauge == MAX_GAUGE; }

    // The per-tick poll with the pending tap and the pointer in full-resolution pixels.
    int Frame(bool tap, double x, double y);
    bool IsHit(double x, double y) const;
    void Draw(CDrawDisplay& canvas) const;
    // The canvas position of the top-left corner.
    int GetDrawXPos() const { return m_nXPos >> 1; }
    int GetDrawYPos() const { return m_nYPos >> 1; }

    int m_nAlgo = 0;
    int m_nChrH = -1;
    int m_nChrL = 0;
    int m_nXPos = 0, m_nYPos = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nMode = BUTTON_NORMAL;
    bool m_bShow = true;
    int m_nPushCount = 0;
    int m_nGauge = MAX_GAUGE;
    int m_nPaddingL = 0, m_nPaddingT = 0, m_nPaddingR = 0, m_nPaddingB = 0;
};
