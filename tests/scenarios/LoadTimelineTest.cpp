// The start-up load on each build: four queue entries a tick, the bar's value on
// every tick, the loading title, and the title scene on the 46th tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <stb_image.h>
#include <unistd.h>

#include "Code/CoreFixture.h"
#include "Scena/CScenaManage.h"
#include "support/RunBinary.h"

namespace fs = std::filesystem;

namespace {

class LoadTimeline : public CoreFixture, public ::testing::WithParamInterface<pf::Mode> {};

TEST_P(LoadTimeline, BarTitleAndSceneTickByTick) {
    Start(GetParam());
    const CLoadBar& bar = *sys().m_Bar;
    const CChrWork& loadTitle = *sys().m_Char->Get(0);
    ASSERT_TRUE(loadTitle.IsUse());
    ASSERT_NE(loadTitle.GetClip(), nullptr);
    EXPECT_EQ(loadTitle.GetClip()->Symbol()->name, "chsym005_mc");

    for (int tick = 1; tick <= 45; tick++) {
        Tick();
        const int percent = tick <= 43 ? 400 * tick / 176 : 100;
        EXPECT_EQ(sys().m_Load->GetPer(), std::min(100, 400 * tick / 176)) << "tick " << tick;
        EXPECT_EQ(bar.GetFillWidth(), percent * 416 / 100) << "tick " << tick;
        EXPECT_TRUE(bar.visible) << "tick " << tick;
        EXPECT_TRUE(loadTitle.IsShow()) << "tick " << tick;
        EXPECT_EQ(sys().GetMode(), Main::MODE_LOAD) << "tick " << tick;
        // The pattern size tables are built on the tick the queue finishes.
        EXPECT_EQ(sys().m_Bmp->GetImgWidth(2) > 0, tick >= 44) << "tick " << tick;
    }
    EXPECT_EQ(bar.GetFillWidth(), 416);

    Tick();  // 46
    EXPECT_FALSE(bar.visible);
    // The title's set-up frees the effect range: the loading title goes, the logo takes its slot.
    ASSERT_NE(loadTitle.GetClip(), nullptr);
    EXPECT_EQ(loadTitle.GetClip()->Symbol()->name, "chsym004_mc");
    EXPECT_EQ(sys().m_Scena->GetID(), Def::SCENA_TITLE);
    const auto& lines = platform.trace.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "46 scene 1000"), 1);

    // Every unmarked image is decoded; the 27 marked ones wait for their first use.
    CBmpTable& bmp = *sys().m_Bmp;
    int decoded = 0, marked = 0;
    for (int id = 0; id < Def::IMG_CHAR_COUNT; id++) {
        if (bmp.IsCash(id))
            marked++;
        else
            decoded += bmp.GetWidth(id) > 0;
    }
    EXPECT_EQ(decoded, 149);
    EXPECT_EQ(marked, 27);
    EXPECT_TRUE(std::all_of(bmp.m_anCashImage.begin(), bmp.m_anCashImage.end(), [](int id) { return id == -1; }));
}

// The lumora binary: its trace counts ticks from 1, as the game does, so the title starts
// on the line "46 scene 1000", and the shot after tick 20 shows the bar at 45 per cent.
TEST_P(LoadTimeline, HeadlessBinaryShowsTheBarThenTheTitle) {
    const char* modes[] = {"web", "android", "iphone"};
    const fs::path dir = fs::temp_directory_path() / ("lumora-load-" + std::string(modes[int(GetParam())]) + "-" +
                                                      std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    BinaryRun run = RunLumora({"--headless", "--mode", modes[int(GetParam())], "--frames", "60", "--shot",
                               "20:load.png", "--shot", "50:title.png", "--trace", "-"},
                              dir.string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream trace(run.out);
    std::vector<std::string> scenes;
    for (std::string line; std::getline(trace, line);)
        if (line.find(" scene ") != std::string::npos) scenes.push_back(line);
    EXPECT_EQ(scenes, std::vector<std::string>{"46 scene 1000"}) << run.out;

    auto pixel = [&](const char* file, int x, int y) {
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load((dir / file).c_str(), &w, &h, &n, 4);
        if (!px) return 0u;
        const unsigned char* p = px + 4 * (size_t(y) * w + x);
        const uint32_t rgb = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        stbi_image_free(px);
        return rgb;
    };
    EXPECT_EQ(pixel("load.png", 100, 124), 0x0000FFu);  // filled to 45 per cent
    EXPECT_EQ(pixel("load.png", 250, 124), 0x000000u);
    EXPECT_EQ(pixel("load.png", 200, 119), 0xFFFFFFu);
    // The bar is gone: the title's picture stands where its fill and its edge were.
    EXPECT_NE(pixel("title.png", 100, 124), 0x0000FFu);
    EXPECT_NE(pixel("title.png", 200, 119), 0xFFFFFFu);
    fs::remove_all(dir);
}

std::string ModeName(const ::testing::TestParamInfo<pf::Mode>& info) {
    const char* names[] = {"Web", "Android", "IPhone"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, LoadTimeline, ::testing::Values(pf::Mode::Web, pf::Mode::Android, pf::Mode::IPhone),
                         ModeName);

}  // namespace
