#pragma once
// The stage schedule: one state for the whole program, the current stage and its read position.
#include "GAME.h"

class CEnemyTable {
public:
    // Starts a stage's stream from its beginning.
    static void SetStage(int stage) {
        m_nStage = stage;
        m_nPtr = 0;
    }
    // One tick of the stage's streams.
    static void Frame() {}
    // 0 to 11 on the stages, TUTORIAL_STAGE (12) on the tutorial.
    static int GetStage() { return m_nStage; }
    static int GetStagePos() { return m_nPtr; }
    // Elements of the current stage's command stream, always above 0.
    static int GetStageLength() { return m_nLength; }

    static inline int m_nStage = 0;
    static inline int m_nPtr = 0;
    static inline int m_nLength = 1;
};
