#include "platform/backend/web/CanvasPixels.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Five pixels: a group of four, as vector builds convert them, and one after it.
TEST(CanvasPixelsTest, PutsRedGreenBlueInMemoryOrderAndMakesTheStageOpaque) {
    pf::Bitmap frame(5, 1);
    const uint32_t pixels[5] = {0xFF112233, 0x80FF0000, 0x00000000, 0x7F0000FF, 0x01A0B0C0};
    for (int x = 0; x < 5; ++x) frame.SetPixel(x, 0, pixels[x]);
    pf::ToCanvasPixels(frame);
    unsigned char bytes[20];
    std::memcpy(bytes, frame.Pixels(), sizeof bytes);  // the heap the browser reads is little-endian, as here
    const unsigned char expected[20] = {0x11, 0x22, 0x33, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0,    0,
                                        0,    0xFF, 0,    0,    0xFF, 0xFF, 0xA0, 0xB0, 0xC0, 0xFF};
    EXPECT_EQ(0, std::memcmp(bytes, expected, sizeof bytes));
}

}  // namespace
