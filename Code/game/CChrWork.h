#pragma once
// A screen sprite with its per-tick behaviour, chosen by the behaviour number.
#include "base/CBaseChr.h"

class CChrManage;

class CChrWork : public CBaseChr {
public:
    // The staff roll's slide: steps of one 96-tick cycle, easing to a stop (sum 600).
    static constexpr int MONS007_TABLE[] = {100, 100, 80, 60, 40, 36, 32, 28, 24, 20, 16, 12, 10, 8,
                                            6,   5,   4,  3,  3,  2,  2,  2,  2,  1,  1,  1,  1,  1};
    static constexpr int MONS007_CYCLE = 96;

    // One behaviour step, then the blink step; a paused slot does nothing.
    void Move(CChrManage& pool);
    // The behaviour numbers 1 to 5 are the button kinds of a button pool.
    bool IsButton() const { return m_nAlgo >= 1 && m_nAlgo <= 5; }
    // The pointer bob: up 1 pixel a tick for 7 ticks, then 7 down on the eighth.
    void CursorAnim();

private:
    void Move_001();
    void Move_003();
    void Move_004();
    void Move_007();
    void Move_009();
    void Move_010();
    void Move_011(CChrManage& pool);
    void Move_012();
    void Move_019();
    void Move_020();
    void Move_022();
    void Move_023();
    void Move_024();
    void Move_025();
    void Move_026();
    void Move_027();
    void Move_028();
    void Move_029();
    void Move_050();
    void Move_051();
    void Move_052();
    void Move_053();
    void Move_100();
    // A bob of 1 pixel a tick for 7 ticks and 7 back on the eighth, along x or y.
    void Bob(bool alongX, int step);
    // The opacity the clip shows, floored to a whole percent.
    double ClipAlpha() const;
};
