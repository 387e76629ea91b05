#pragma once
// A screen sprite slot: one clip symbol shown in a display container, with its
// position, pattern, opacity, scale, hit box, flag word and optional canvas.
#include <cstdint>
#include <memory>
#include <string>

#include "Def.h"
#include "base/CFlag.h"

namespace pf {
class Clip;
class Container;
}  // namespace pf
class CDrawDisplay;

class CBaseChr : public CFlag {
public:
    CBaseChr();
    ~CBaseChr();
    CBaseChr(const CBaseChr&) = delete;
    CBaseChr& operator=(const CBaseChr&) = delete;

    // Resets the slot, marks it used and shows a new clip of the symbol on top of the container.
    void Create(pf::Container* parent, int symbol);
    // Behaviour state, counters, work values, alpha and hit margins to their start values, then Delete.
    void Init();
    // Frees the slot: flag word cleared, canvas released, clip removed and forgotten.
    void Delete();

    bool IsUse() const { return GetFlag(Def::CHR_WORKUSE); }
    bool IsExist() const { return m_Clip != nullptr; }
    bool IsShow() const;

    void SetWorkNo(int no, const std::string& label);

    // Game-area position; the clip stands lower by the top advert band.
    void SetPos(double x, double y);
    double GetXPos() const { return m_nXPos; }
    double GetYPos() const;

    void SetChrH(int base);
    int GetChrH() const { return m_nChrH; }
    void SetChrL(int offset);
    int GetChrL() const { return m_nChrL; }

    void SetScale(double xPercent, double yPercent);
    void SetScaleX(double xPercent);
    // Clamped to 0..100 percent.
    void SetAlpha(double percent);
    double GetAlpha() const { return m_nAlpha; }
    void Show(bool visible);

    // The hit box: the row's size, else the clip's displayed size, else the fallback.
    int GetWidth() const;
    int GetHeight() const;
    // The box's top-left corner is the slot's position; the margins widen it.
    bool IsHitPos(double x, double y) const;
    bool IsHitButton(bool byClick, double px, double py, double cx, double cy) const;
    void SetHitPadding(int left, int top, int right, int bottom);

    void DispTop();
    // The display step of the pool's second pass: tint countdown, then raising.
    void SetDisp();

    bool IsPause() const;
    void SetPause(bool on);

    // The blink step, at the end of every behaviour step.
    void Frame();

    // A canvas inside the clip at (x, y), so it moves, scales and fades with it; any
    // earlier one is released first. The additive companion is made on request.
    void EnableBitmap(int width, int height, int x, int y, bool additive = false);
    // The drawing operations do nothing on a slot without a canvas.
    void ClearBitmap(uint32_t color = 0);
    void FillRectBitmap(int x, int y, int width, int height, uint32_t color);
    void WriteBitmap(int img, int pattern, int x, int y, int flags = 0);
    // A bar of value out of 100.
    void WriteBar(int x, int y, int width, int height, int value);
    void SetBitmapScale(double percent);
    void ReleaseBitmap();

    pf::Clip* GetClip() const { return m_Clip.get(); }

    pf::Container* m_Parent = nullptr;
    int m_nWorkNo = 0;
    double m_nAlpha = 100;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nAlgo = 0;
    int m_nMode = 0;
    int m_nCount = 0;
    int m_nMuteki = 0;
    int m_nDamage = 0;
    double m_nHitSize = 0;
    double m_nXPos = 0, m_nYPos = 0;
    int m_nChrH = 0, m_nChrL = 0;
    double m_nWork1 = 0, m_nWork2 = 0, m_nWork3 = 0, m_nWork4 = 0;
    int m_nHitSizeW = 0, m_nHitSizeH = 0;
    int m_nHitPaddingL = 0, m_nHitPaddingT = 0, m_nHitPaddingR = 0, m_nHitPaddingB = 0;
    double m_nVect = 0, m_nSpeed = 0;
    int m_nHP = 0, m_nMaxHP = 0;
    int m_nScore = 0;
    std::string m_strLabel;
    // The canvas inside the clip and its additive companion; null until EnableBitmap.
    std::unique_ptr<CDrawDisplay> m_Display;
    std::unique_ptr<CDrawDisplay> m_DispAdd;

private:
    // Shows frame base + offset + 1 of the clip, frames counted from 1.
    void ShowPattern();

    std::unique_ptr<pf::Clip> m_Clip;
};
