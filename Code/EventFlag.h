#pragma once
// Numbers of the saved game flags (0 to 99).

struct EventFlag {
    static constexpr int FLAG_STAGE1_END = 1;      // story event 1 seen
    static constexpr int FLAG_STAGE3_END = 2;      // story event 2 seen
    static constexpr int FLAG_STAGE6_END = 3;      // story event 3 seen
    static constexpr int FLAG_TUTORIAL = 4;        // the tutorial's story event seen
    static constexpr int FLAG_TUTORIAL_CLOSE = 5;  // the shop's first-upgrade hint is over
    static constexpr int FLAG_CLEAR_NORMAL = 8;
    static constexpr int FLAG_CLEAR_HARD = 9;
    static constexpr int FLAG_CUBE_START = 10;     // + stage index: that stage's cube destroyed
    static constexpr int FLAG_CUBE_END = 29;
    static constexpr int FLAG_ACHIEVE_START = 30;  // + achievement id: completed
    static constexpr int FLAG_ACHIEVE_END = 39;
    static constexpr int FLAG_MONS_START = 40;     // + entry number: encyclopedia entry seen
    static constexpr int FLAG_MONS_END = 99;
};
