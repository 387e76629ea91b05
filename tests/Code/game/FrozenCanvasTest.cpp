// The pause and ending modes draw only the bitmap windows and the banner over a
// frozen canvas: the frozen picture is drawn again under them, so a shrinking
// banner leaves no trail, and a capture never shows the banner.
#include <gtest/gtest.h>

#include "Code/CoreFixture.h"
#include "Code/base/FakeBmpWindow.h"
#include "WinLib.h"
#include "game/CDrawDisplay.h"

namespace {

// A field of stripes standing for the last game pass.
void DrawField(CDrawDisplay& canvas) {
    for (int y = 0; y < canvas.m_nHeight; y++)
        canvas.FillRect(0, y, canvas.m_nWidth, 1, 0xFF000000u | uint32_t(y % 64) << 10 | 0x30);
}

int Differences(const pf::Bitmap& a, const pf::Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); y++)
        for (int x = 0; x < a.Width(); x++) n += a.GetPixel(x, y) != b.GetPixel(x, y);
    return n;
}

class FrozenCanvas : public CoreFixture {
protected:
    void SetUp() override {
        Start(pf::Mode::Web);
        TickToTitle();
        sys().m_nDrawMapMode = GAME::DRAWMAP_GAME;
        canvas().SetScale(Def::DOT_SCALE_SIZE);
        DrawField(canvas());
        field = canvas().m_Screen;
    }
    CDrawDisplay& canvas() { return sys().m_WallPaper.m_Display; }
    CClearEffect& banner() { return sys().m_ClearEfc; }
    pf::Bitmap field;
};

TEST_F(FrozenCanvas, AShrinkingBannerLeavesNoTrail) {
    banner().Start(CClearEffect::MODE_CLEAR);
    FakeBmpWindow dialog(100, 400, 300, 200);
    WinLib::BmpEntry(&dialog);
    for (int step = 1; step <= 79; step++) {
        canvas().DisplayFrozen();
        if (step != 70) continue;
        // Step 70 alone over the field: the same picture, nothing left of earlier steps.
        CDrawDisplay reference;
        reference.Create(canvas().m_pBmp, canvas().m_nWidth, canvas().m_nHeight);
        reference.m_Screen = field;
        sys().m_BmpWin.Draw(reference);
        CDrawDisplay scratch;
        scratch.Create(canvas().m_pBmp, canvas().m_nWidth, canvas().m_nHeight);
        CClearEffect twin;
        twin.Start(CClearEffect::MODE_CLEAR);
        for (int k = 1; k <= 70; k++) twin.Frame(k == 70 ? reference : scratch);
        EXPECT_EQ(Differences(canvas().m_Screen, reference.m_Screen), 0);
    }
    canvas().DisplayFrozen();  // the 80th step ends it
    EXPECT_FALSE(banner().IsActive());
    WinLib::BmpDelete(&dialog);
    canvas().DisplayFrozen();
    EXPECT_EQ(Differences(canvas().m_Screen, field), 0) << "the field as it was, without the banner or the dialog";
}

TEST_F(FrozenCanvas, WithoutTheFrozenPictureTheBannerWouldLeaveTrails) {
    banner().Start(CClearEffect::MODE_CLEAR);
    for (int step = 1; step <= 80; step++) WinLib::BmpDraw(canvas());
    EXPECT_GT(Differences(canvas().m_Screen, field), 0) << "the plain window draw leaves the banner's lines behind";
}

TEST_F(FrozenCanvas, TheFrozenPictureIsTheLastPassWithoutItsBanner) {
    banner().Start(CClearEffect::MODE_CLEAR);
    for (int step = 1; step <= 30; step++) {
        canvas().m_Screen = field;  // a game pass: the field, then the windows and a banner step
        WinLib::BmpDraw(canvas());
    }
    ASSERT_GT(Differences(canvas().m_Screen, field), 0);
    // The pause opens: from now on only the frozen modes draw, and the banner runs out.
    for (int step = 31; step <= 80; step++) canvas().DisplayFrozen();
    EXPECT_EQ(Differences(canvas().m_Screen, field), 0);
}

TEST_F(FrozenCanvas, ACaptureLeavesTheBannerOut) {
    banner().Start(CClearEffect::MODE_CLEAR);
    for (int step = 1; step <= 30; step++) {
        canvas().m_Screen = field;
        WinLib::BmpDraw(canvas());
    }
    ASSERT_EQ(canvas().m_Screen.GetPixel(100, 140), Def::COLOR_WHITE) << "the banner's top line";
    // The screen layer alone: the fade overlays and sprites above it have their own tests.
    sys().m_WallPaper.Capture(sys().m_WallPaper);
    // The tinted field, not the tinted line: 0.2, 0.4, 0.7 of the field's row 140.
    pf::ColorTransform tint;
    tint.rMul = 0.2, tint.gMul = 0.4, tint.bMul = 0.7;
    const uint32_t want = tint.Apply(field.GetPixel(100, 140));
    EXPECT_EQ(canvas().m_pBack->m_Screen.GetPixel(100, 140), want);
    EXPECT_EQ(canvas().m_Screen.GetPixel(100, 140), want);
    // The frozen picture is the capture: the rest of the banner runs over it without trails.
    const pf::Bitmap captured = canvas().m_Screen;
    for (int step = 31; step <= 80; step++) canvas().DisplayFrozen();
    EXPECT_EQ(Differences(canvas().m_Screen, captured), 0);
}

}  // namespace
