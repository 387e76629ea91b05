// The banner: its 80 steps and queue, where its lines stand at chosen steps,
// and how the picture assembles row by row.
#include "game/CClearEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "CBmpTable.h"
#include "Code/CoreFixture.h"
#include "Code/TestImages.h"
#include "game/CDrawDisplay.h"
#include "table/AchieveTable.h"

namespace {

using E = CClearEffect;

constexpr uint32_t BACK = 0xFF000000;

// Every pixel of the banner pictures says where it came from: 0xFF, pattern, row, column.
pf::Bitmap Tagged(int w, int h, int patterns) {
    pf::Bitmap bmp(w, h * patterns);
    for (int p = 0; p < patterns; p++)
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) bmp.SetPixel(x, p * h + y, 0xFF000000u | p << 16 | y << 8 | x);
    return bmp;
}

class BannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        images.images[Def::IMG_BIG_FONT] = Tagged(10, 28, 2);  // the table fixes 28-pixel patterns
        images.images[Def::IMG_ACHIEVE_FRAME] = TestImages::Strip(40, 65, 1, {0xFF808080});
        images.images[Def::IMG_ICON] = Tagged(8, 8, 22);
        table.SetImageSource(images.Source());
        for (int id : {Def::IMG_BIG_FONT, Def::IMG_ACHIEVE_FRAME, Def::IMG_ICON}) table.Load(id);
        table.InitLoadEnd();
        canvas.Create(&table, 292, 350);  // the web build's canvas; half the layout is 292
    }
    // Runs `steps` steps, the canvas cleared before each; true while the banner still runs.
    void Steps(int steps) {
        for (int i = 0; i < steps; i++) {
            canvas.Clear(BACK);
            banner.Frame(canvas);
        }
    }
    // The first and last x of white on a canvas row, -1 when none.
    std::pair<int, int> WhiteSpan(int y) const {
        int first = -1, last = -1;
        for (int x = 0; x < canvas.GetWidth(); x++)
            if (canvas.m_Screen.GetPixel(x, y) == Def::COLOR_WHITE) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    bool Blank() const {
        for (int y = 0; y < canvas.m_nHeight; y++)
            for (int x = 0; x < canvas.m_nWidth; x++)
                if (canvas.m_Screen.GetPixel(x, y) != BACK) return false;
        return true;
    }

    TestImages images;
    CBmpTable table;
    CDrawDisplay canvas;
    CClearEffect banner;
};

TEST_F(BannerTest, EightyStepsThenTheQueuedBannerFromTheEightyFirst) {
    banner.Start(E::MODE_ACHIEVE + 0);
    banner.Start(E::MODE_ACHIEVE + 5);
    EXPECT_EQ(banner.m_nMode, E::MODE_ACHIEVE);
    ASSERT_EQ(banner.m_anPush.size(), 1u);
    struct Step {
        int step, mode, algo, count;
    };
    const std::vector<Step> timeline = {
        // step mode                 algo            count (after the step)
        {1,    E::MODE_ACHIEVE,      E::ALGO_GROW,   1},
        {15,   E::MODE_ACHIEVE,      E::ALGO_GROW,   15},
        {16,   E::MODE_ACHIEVE,      E::ALGO_HOLD,   0},
        {64,   E::MODE_ACHIEVE,      E::ALGO_SHRINK, 0},
        {79,   E::MODE_ACHIEVE,      E::ALGO_SHRINK, 15},
        {80,   E::MODE_ACHIEVE + 5,  E::ALGO_GROW,   0},
        {81,   E::MODE_ACHIEVE + 5,  E::ALGO_GROW,   1},
        {160,  E::MODE_NONE,         E::ALGO_GROW,   0},
    };
    int done = 0;
    for (const Step& s : timeline) {
        Steps(s.step - done);
        done = s.step;
        EXPECT_EQ(banner.m_nMode, s.mode) << "step " << s.step;
        EXPECT_EQ(banner.m_nAlgo, s.algo) << "step " << s.step;
        EXPECT_EQ(banner.m_nCount, s.count) << "step " << s.step;
        if (s.step == 80) {
            EXPECT_TRUE(Blank()) << "the 80th step ends the banner without drawing";
        }
        if (s.step == 81) {
            EXPECT_FALSE(Blank()) << "the queued one draws its first step";
        }
    }
    EXPECT_FALSE(banner.IsActive());
    EXPECT_TRUE(banner.m_anPush.empty());
    Steps(1);
    EXPECT_TRUE(Blank()) << "no banner, nothing drawn";
}

// The lines on the web build (half 292, L 242): top at y 140, bottom at y 175, both 2 high.
TEST_F(BannerTest, LinesGrowFromOppositeEndsAndShrinkTheSameWay) {
    banner.Start(E::MODE_CLEAR);
    struct Case {
        int step;  // counted from the start
        int topFrom, topTo, bottomFrom, bottomTo;
    };
    const Case cases[] = {
        // step topFrom topTo bottomFrom bottomTo
        {1,    25,     40,   252,       267},  // d = 242 / 16 = 15
        {8,    25,     146,  146,       267},  // d = 121
        {16,   25,     267,  25,        267},
        {40,   25,     267,  25,        267},
        {65,   40,     267,  25,        252},  // shrink step 1
        {79,   251,    267,  25,        41},   // shrink step 15: d = 226
    };
    int done = 0;
    for (const Case& c : cases) {
        Steps(c.step - done);
        done = c.step;
        EXPECT_EQ(WhiteSpan(140), std::make_pair(c.topFrom, c.topTo)) << "step " << c.step;
        EXPECT_EQ(WhiteSpan(141), std::make_pair(c.topFrom, c.topTo)) << "step " << c.step;
        EXPECT_EQ(WhiteSpan(175), std::make_pair(c.bottomFrom, c.bottomTo)) << "step " << c.step;
        EXPECT_EQ(WhiteSpan(176), std::make_pair(c.bottomFrom, c.bottomTo)) << "step " << c.step;
        EXPECT_EQ(WhiteSpan(142).first, -1) << "step " << c.step;
    }
}

// Grow step 15 (p = 273, W - p = 19) of a 10 x 28 picture centred at (146, 160): where
// each row's columns land, by the row's kind (row modulo 6). Row r sits at y 146 + r.
TEST_F(BannerTest, RowsAssembleByKind) {
    banner.Start(E::MODE_CLEAR_EN);
    Steps(15);
    struct Part {
        int row, fromCol, toCol, x;  // source columns fromCol..toCol start at canvas x
    };
    const Part parts[] = {
        // row from to  x
        {0,   0,   9,  122},  // whole row, 19 short of its place, from the left
        {1,   0,   3,  142},  // r = 93, q = 4: the outer columns open from the centre
        {1,   6,   9,  146},
        {2,   0,   4,  122},  // left half from the left, right half from the right
        {2,   5,   9,  165},
        {3,   0,   9,  160},  // whole row from the right
        {4,   0,   4,  160},  // halves crossing
        {4,   5,   9,  127},
        {5,   0,   4,  131},  // halves closing in over half the width
        {5,   5,   9,  155},
        {6,   0,   9,  122},
        {11,  5,   9,  155},
        {27,  0,   4,  160},
    };
    for (const Part& p : parts)
        for (int col = p.fromCol; col <= p.toCol; col++) {
            const uint32_t want = 0xFF000000u | 1u << 16 | uint32_t(p.row) << 8 | uint32_t(col);
            EXPECT_EQ(canvas.m_Screen.GetPixel(p.x + col - p.fromCol, 146 + p.row), want)
                << "row " << p.row << " column " << col;
        }
    // Row 1 shows only its eight outer columns.
    int shown = 0;
    for (int x = 0; x < 292; x++) shown += (canvas.m_Screen.GetPixel(x, 147) & 0xFFFF00u) == (1u << 16 | 1u << 8);
    EXPECT_EQ(shown, 8);
    // Step 16 stands the picture whole, top-left at (141, 146).
    Steps(1);
    for (int row = 0; row < 28; row++)
        for (int col = 0; col < 10; col++)
            ASSERT_EQ(canvas.m_Screen.GetPixel(141 + col, 146 + row), 0xFF000000u | 1u << 16 | row << 8 | col);
}

TEST_F(BannerTest, TheJapaneseStageClearShowsPatternZero) {
    banner.Start(E::MODE_CLEAR);
    Steps(20);
    EXPECT_EQ(canvas.m_Screen.GetPixel(141, 146), 0xFF000000u);
    EXPECT_EQ(canvas.m_Screen.GetPixel(150, 173), 0xFF000000u | 27 << 8 | 9);
}

TEST_F(BannerTest, AnAchievementShowsTheFrameWithItsIconFivePixelsHigher) {
    banner.Start(E::MODE_ACHIEVE + GAME::ACHI_CUBE);
    Steps(30);
    const uint32_t icon = 0xFF000000u | uint32_t(AchieveTable::GetIcon(GAME::ACHI_CUBE)) << 16;
    EXPECT_EQ(canvas.m_Screen.GetPixel(142, 151), icon) << "icon top-left at (142, 151)";
    EXPECT_EQ(canvas.m_Screen.GetPixel(149, 158), icon | 7 << 8 | 7);
    EXPECT_EQ(canvas.m_Screen.GetPixel(126, 128), 0xFF808080u) << "the frame, 40 x 65 from (126, 128)";
    EXPECT_EQ(canvas.m_Screen.GetPixel(165, 192), 0xFF808080u);
    EXPECT_EQ(canvas.m_Screen.GetPixel(166, 192), BACK);
}

// A phone screen (half 225, L 175), offset 0: step 8 draws both lines 88 wide.
class BannerPhone : public CoreFixture {};

TEST_F(BannerPhone, StepEightOfTheGrowPhase) {
    Start(pf::Mode::Android, 450, 800);
    TickToTitle();
    CDrawDisplay canvas;
    canvas.Create(nullptr, 225, 400);
    CClearEffect banner;
    banner.Start(E::MODE_CLEAR);
    for (int i = 0; i < 8; i++) banner.Frame(canvas);
    for (int y : {140, 141, 175, 176}) {
        const bool top = y < 150;
        for (int x = 0; x < 225; x++) {
            const bool in = top ? x >= 25 && x <= 112 : x >= 113 && x <= 200;
            ASSERT_EQ(canvas.m_Screen.GetPixel(x, y) == Def::COLOR_WHITE, in) << x << ", " << y;
        }
    }
}

}  // namespace
