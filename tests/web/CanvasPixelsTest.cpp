#include "platform/backend/web/CanvasPixels.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

TEST(CanvasPixelsTest, PutsRedGreenBlueInMemoryOrderAndMakesTheStageOpaque) {
    pf::Bitmap frame(3, 1);
    frame.SetPixel(0, 0, 0xFF112233);
    frame.SetPixel(1, 0, 0x80FF0000);
    frame.SetPixel(2, 0, 0x00000000);
    std::vector<uint32_t> out;
    pf::ToCanvasPixels(frame, out);
    ASSERT_EQ(out.size(), 3u);
    unsigned char bytes[12];
    std::memcpy(bytes, out.data(), sizeof bytes);  // the heap the browser reads is little-endian, as here
    const unsigned char expected[12] = {0x11, 0x22, 0x33, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0, 0, 0, 0xFF};
    EXPECT_EQ(0, std::memcmp(bytes, expected, sizeof bytes));
}

}  // namespace
