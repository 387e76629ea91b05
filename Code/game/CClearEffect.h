#pragma once
// The stage-clear and achievement banner: two white lines grow from opposite
// ends, a picture assembles row by row between them, holds for two seconds and
// falls apart again. Banners asked for while one runs follow one after another.
#include <deque>

class CDrawDisplay;

class CClearEffect {
public:
    static constexpr int MODE_NONE = -1;
    static constexpr int MODE_CLEAR = 0;     // stage clear, Japanese picture
    static constexpr int MODE_CLEAR_EN = 1;  // stage clear, English picture
    static constexpr int MODE_ACHIEVE = 1000;  // + the achievement id

    // Phases.
    static constexpr int ALGO_GROW = 0;
    static constexpr int ALGO_HOLD = 1;
    static constexpr int ALGO_SHRINK = 2;

    static constexpr int FRAME_LINE = 16;  // steps of the grow and shrink phases
    static constexpr int FRAME_FONT = 48;  // steps of the hold phase
    static constexpr int LINE_PADDING = 25;

    // Where the lines and the picture stand on the canvas.
    static constexpr int TOP_LINE_Y = 140;
    static constexpr int BOTTOM_LINE_Y = 175;
    static constexpr int LINE_HEIGHT = 2;
    static constexpr int PICTURE_Y = 160;
    static constexpr int ICON_Y = 155;

    CClearEffect() { Init(); }
    void Init();
    // Starts now when no banner runs; queued otherwise.
    void Start(int mode);
    bool IsActive() const { return m_nMode != MODE_NONE; }
    // One step, drawn into the canvas.
    void Frame(CDrawDisplay& canvas);
    // The next queued banner starts, or none runs.
    void End();

    int m_nMode = MODE_NONE;
    std::deque<int> m_anPush;
    int m_nAlgo = ALGO_GROW;
    int m_nCount = 0;

private:
    void Begin(int mode);
};
