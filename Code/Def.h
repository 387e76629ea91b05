#pragma once
// Build switches and system constants shared by the whole program.

struct Def {
    // Build mode: set once by the entry before anything else runs.
    static inline int EXECMODE = -1;
    static constexpr int EXECMODE_WEB = 0;
    static constexpr int EXECMODE_ANDROID = 1;
    static constexpr int EXECMODE_IPHONE = 2;
    static constexpr bool DEBUG_MODE = false;

    static constexpr int LANG_JP = 0;
    static constexpr int LANG_EN = 1;

    // Largest values of a one-, two- and four-value save field.
    static constexpr int SAVESIZE_BYTE = 63;
    static constexpr int SAVESIZE_WORD = 4095;
    static constexpr int SAVESIZE_DWORD = 16777215;
};
