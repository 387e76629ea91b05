// The whole program on the headless host, tapped like a player: each link box and the
// credit banner, on each build and in both languages, and the addresses the browser got.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Def.h"
#include "DefLib.h"
#include "LinkSettings.h"
#include "Main.h"
#include "entry/Entry.h"
#include "platform/backend/headless/HeadlessHost.h"
#include "support/OpenedAddress.h"
#include "support/RunBinary.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#if LUMORA_HAVE_SDL
#include "platform/backend/sdl/XdgOpenBrowser.h"
#endif

namespace {

const std::string kMaker = LinkSettings::MAKER_HOST;

struct Build {
    pf::Mode mode;
    const char* name;
    const char* variable;  // the query variable that carries the tweet text
    const char* tag;
    std::string japaneseAdvert;
};

void PrintTo(const Build& build, std::ostream* out) { *out << build.name; }

const Build kBuilds[] = {
    {pf::Mode::Web, "Web", "status", "(Web)", kMaker + "/mobile/"},
    {pf::Mode::Android, "Android", "text", "(Android)",
     std::string(LinkSettings::ANDROID_STORE_PAGE) + LinkSettings::ANDROID_STORE_ID},
    {pf::Mode::IPhone, "IPhone", "text", "(iPhone)",
     std::string(LinkSettings::IPHONE_STORE_PAGE) + LinkSettings::IPHONE_STORE_ID},
};

struct Language {
    const char* code;
    std::string tweetHead;  // title, phrase and game page; hashtags and build tag follow
    const char* hashtags;
};

const Language kLanguages[] = {
    {"ja", "【Tovari！Lumora】 プレイ中！ " + kMaker + "/jump/lumora.html", "#Lumora #mivvel"},
    {"en", "[Lumora Tovari!] Play Now! " + kMaker + "/jump/lumora_e.html", "#Lumora"},
};

// A 200 x 28 box in the place of the banner clip, which this asset pack may lack.
struct StandInBanner : pf::Shape {
    StandInBanner() { AddRect({0, 0, 200, 28, true, 0x101020, 1, 0, 0, 0}); }
};

class LinkRun : public ::testing::TestWithParam<Build> {};

TEST_P(LinkRun, EveryBoxAndTheBannerOpenTheirAddresses) {
    const Build& build = GetParam();
    const bool phone = build.mode != pf::Mode::Web;
    for (const Language& lang : kLanguages) {
        pf::HostOptions options;
        options.mode = build.mode;
        options.language = lang.code;
        pf::HeadlessHost host(options);
        StandInBanner banner;
        host.Start([&] {
            lumora::EntryScript(options.mode);
            lumora::UseCreditBanner(&banner);
        });
        host.Step(48);  // past the load, on the title
        Main& sys = *lumora::EntryMain();
        // Boxes as the config window, the title and the offline advert picture register them;
        // the taps stay on ground the title's own pictures and menu leave free.
        sys.SetTwitterButton(260, 300);
        sys.SetAdvertiseButton(160, 310, 100, 40);
        if (phone) sys.SetTopAdvertiseButton(0, -100, 450, 100);
        const double band = phone ? 100 : 0;
        for (auto [x, y] : {std::pair{300.0, 330.0}, {344.0, 330.0}, {200.0, 330.0}, {200.0, 350.0}}) {
            host.Tap(x, y + band);
            host.Step(2);
        }
        host.Tap(225, 50);  // the advert band on phones, the game area on the web
        host.Step(2);
        host.Tap(banner.x + 100, banner.y + 14);
        host.Step(2);
        const std::vector<std::string> trace = host.platform().trace.Lines();
        lumora::ResetEntry();

        const std::vector<OpenedAddress> opened = OpenedAddresses(trace);
        std::vector<std::string> seen;
        for (const OpenedAddress& a : opened) seen.push_back(a.url + " " + a.target);
        EXPECT_EQ(seen, host.opened()) << "the trace names what the browser got";
        const std::string advert = lang.code == std::string("ja") ? build.japaneseAdvert : kMaker + "/index_e.html";
        const size_t expected = phone ? 4 : 3;
        ASSERT_EQ(opened.size(), expected) << build.name << " " << lang.code;

        const std::string prefix = std::string(LinkSettings::TWEET_HOST) + "/intent/tweet?" + build.variable + "=";
        ASSERT_EQ(opened[0].url.substr(0, prefix.size()), prefix);
        const std::string value = opened[0].url.substr(prefix.size());
        EXPECT_TRUE(IsPercentEncoded(value)) << value;
        EXPECT_EQ(PercentDecode(value), lang.tweetHead + " " + lang.hashtags + " " + build.tag);
        EXPECT_EQ(opened[0].target, "_blank");
        EXPECT_EQ(opened[1].url, advert);
        EXPECT_EQ(opened[1].target, "_blank");
        if (phone) {
            EXPECT_EQ(opened[2].url, advert);
        }
        EXPECT_EQ(opened.back().url, kMaker + "/");
        EXPECT_EQ(opened.back().target, "_self");
        for (const OpenedAddress& a : opened) EXPECT_TRUE(pf::IsWebAddress(a.url)) << a.url;
    }
}

namespace fs = std::filesystem;

// The lumora binary with the pack's own banner, tapped from an input script: on the title
// a tap on the banner opens the home page in the same window, a tap beside it nothing.
TEST_P(LinkRun, TheBinaryOpensTheHomePageFromThePacksBanner) {
    const Build& build = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("lumora-banner-" + std::string(build.name) + "-" +
                                                      std::to_string(::getpid()));
    fs::create_directories(dir);
    const bool phone = build.mode != pf::Mode::Web;
    const int width = phone ? pf::kPhoneStageWidth : pf::kWebStageWidth;
    const int height = phone ? pf::kPhoneStageHeight : pf::kWebStageHeight;
    // The banner is 200 x 28, 8 units in from the bottom right corner.
    std::ofstream(dir / "input") << "50 tap " << width - 108 << " " << height - 22 << "\n"
                                 << "54 tap " << width - 220 << " " << height - 22 << "\n";
    const char* modes[] = {"web", "android", "iphone"};
    BinaryRun run = RunLumora({"--headless", "--mode", modes[static_cast<int>(build.mode)], "--frames", "58", "--input",
                               "input", "--trace", "-"},
                              dir.string());
    fs::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> trace;
    for (std::string line; std::getline(lines, line);) trace.push_back(line);
    const std::vector<OpenedAddress> opened = OpenedAddresses(trace);
    ASSERT_EQ(opened.size(), 1u) << run.out;
    EXPECT_EQ(opened[0].url, Def::HOME_URL);
    EXPECT_EQ(opened[0].target, "_self");
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, LinkRun, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build>& info) { return std::string(info.param.name); });

#if LUMORA_HAVE_SDL

// The desktop's browser gets the tweet of a hostile text as exactly one argument,
// the address the trace names, and no shell ever reads it.
TEST(LinkRunDesktop, AHostileTweetReachesXdgOpenAsOneArgument) {
    fs::path dir = fs::temp_directory_path() / ("lumora-tweet-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path log = dir / "args";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" >> '" << log.string() << "'\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string() << "'; done\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    pf::HostOptions options;
    options.mode = pf::Mode::IPhone;
    pf::HeadlessHost host(options);
    pf::XdgOpenBrowser desktop;
    host.Start([&] {
        host.platform().browser = &desktop;
        lumora::EntryScript(options.mode);
    });
    DefLib::SendTwitter(u"'; touch pwned; echo \"$(id)\" `id` | x & y #tag\n--help ありがとう");
    desktop.WaitAll();
    const std::vector<OpenedAddress> opened = OpenedAddresses(host.platform().trace.Lines());
    lumora::ResetEntry();
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(log);
    std::stringstream got;
    got << in.rdbuf();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(got.str(), "1\n" + opened[0].url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(dir);
}
#endif

}  // namespace
