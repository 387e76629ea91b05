#pragma once
// The message box: centred lines of text with one close button. It closes
// itself on confirm, on its button or on cancel; its owner waits for IsClose.
#include <string>
#include <vector>

#include "window/CWin_Base.h"

class CWin_Box : public CWin_Base {
public:
    CWin_Box();
    // Centred on (x, y), as wide as the longest line but never wider than the logical screen.
    void Open(Main* sys, const std::vector<std::u16string>& lines, int x, int y);
    void Close() { _Close(); }
    void Frame() override;
    void Draw() override { DrawFrame(m_Graphics); }
    const char* GetName() const override { return "CWin_Box"; }
    // The most columns whose width still fits the logical screen.
    int GetMaxColumns() const;

    int m_nLineCount = 0;
};
