/*
 * Checks the loading bar's fill width at chosen percentages, then renders the bar to a bitmap and
 * samples pixels in and around it.
 */
#include "base/CLoadBar.h"

#include <gtest/gtest.h>

#include "platform/Renderer.h"

namespace {

TEST(CLoadBar, FillIsThePercentOfTheInnerWidth) {
    CLoadBar bar;
    bar.Create(16, 120, 418, 10);
    // The full fill is 416, two less than the 418 passed in; 97 percent gives 403.52, which is cut
    // to 403.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 8}, {45, 187}, {97, 403}, {100, 416}};
    for (const auto& [percent, fill] : cases) {
        bar.Draw(percent);
        EXPECT_EQ(bar.GetFillWidth(), fill) << percent;
    }

    pf::Bitmap frame(450, 200, 0xFF808080);
    bar.Draw(50);
    pf::RenderTree(bar, frame);
    EXPECT_EQ(frame.GetPixel(100, 124), 0xFF0000FFu);  // the blue fill
    EXPECT_EQ(frame.GetPixel(300, 124), 0xFF000000u);  // the black body past it
    EXPECT_EQ(frame.GetPixel(200, 119), 0xFFFFFFFFu);  // the white frame
    EXPECT_EQ(frame.GetPixel(200, 110), 0xFF808080u);  // nothing outside

    bar.Show(false);
    EXPECT_FALSE(bar.visible);
}

}  // namespace
