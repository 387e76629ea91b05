// The code's layers, held: every #include of Code/, platform/ and entry/ runs down the
// order below, or is one of the few upward ones the allow-list names with its reason.
// The sources are read as they are when the test runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up: a file may include its own layer and the ones below it.
enum Layer { Platform, Base, Table, Game, MainAndFacades, Window, Scena, Entry };
const char* const kLayerNames[] = {"platform", "base", "table", "game", "Main and facades", "window", "Scena", "entry"};

// Folders by their path; the deepest matching prefix wins.
const std::map<std::string, Layer> kFolders = {
    {"entry/",              Entry},
    {"Code/Scena/",         Scena},
    {"Code/window/",        Window},
    {"Code/event/",         Window},          // the rows of a window's selection list
    {"Code/AdView_Mobile/", MainAndFacades},  // the advert view that AdLib drives
    {"Code/game/",          Game},
    {"Code/table/",         Table},
    {"Code/base/",          Base},
    {"Code/sound/",         Base},
    {"Code/PObj/",          Base},
    {"platform/",           Platform},        // backends included: they know nothing of the game
};

// The top-level files of Code/ by name (header and source alike). The facades sit with
// Main; the constants, the text and image tables and the parameter tables are read by
// every layer, base included, and sit with it.
const std::map<std::string, Layer> kCodeFiles = {
    {"Main",      MainAndFacades}, {"DefLib",       MainAndFacades}, {"GameLib",   MainAndFacades},
    {"MouseLib",  MainAndFacades}, {"LiquidLib",    MainAndFacades}, {"ScaleLib",  MainAndFacades},
    {"PlayerLib", MainAndFacades}, {"WinLib",       MainAndFacades}, {"BattleLib", MainAndFacades},
    {"EfcLib",    MainAndFacades}, {"AdLib",        MainAndFacades},
    {"Def",       Base},           {"GAME",         Base},           {"TABLE",     Base},
    {"EventFlag", Base},           {"LinkSettings", Base},           {"StrLib",    Base},
    {"UTF8",      Base},           {"CBmpTable",    Base},           {"CBmpImage", Base},
    {"CBinTable", Base},           {"CChrPrm",      Base},           {"CBChrPrm",  Base},
    {"CBtlPrm",   Base},
};

// An include that runs up the order is allowed when its file matches one of `from` and
// its target one of `to`. A pattern ending in '*' matches every path it begins.
struct Allowed {
    std::vector<std::string> from, to;
    const char* reason;
};

const std::vector<std::string> kFacadeHeaders = {
    "Code/DefLib.h", "Code/GameLib.h", "Code/MouseLib.h", "Code/LiquidLib.h", "Code/ScaleLib.h",
    "Code/PlayerLib.h", "Code/WinLib.h", "Code/BattleLib.h", "Code/EfcLib.h", "Code/AdLib.h"};

const std::vector<Allowed> kAllowed = {
    {{"Code/*"}, kFacadeHeaders,
     "the facades reach Main: every class calls Main's managers through the static facades Main::Init binds"},
    {{"Code/Main.cpp", "Code/DefLib.cpp", "Code/GameLib.cpp", "Code/WinLib.cpp"}, {"Code/Scena/*", "Code/window/*"},
     "Main creates and owns the scenes and the windows; its facades pass calls on to them"},
    {{"Code/base/CBaseSystem.h"}, {"Code/game/CConfigData.h", "Code/game/CUserData.h"},
     "the base owns the records: the system base holds the config and the user record"},
    {{"Code/base/CBaseSave.cpp", "Code/CBtlPrm.h"}, {"Code/game/CClickNumber.h"},
     "gold is a CClickNumber value: the save codec writes it, the stat table pays it"},
    {{"Code/base/CBChrManage.h", "Code/CBChrPrm.cpp"}, {"Code/game/CBChrWork.h"},
     "the pool holds CBChrWork: its 540 slots are actors, which the battle sprite table sets up"},
    {{"Code/base/CChrManage.h", "Code/base/CFade.cpp", "Code/base/CButtonManage.cpp"}, {"Code/game/CChrWork.h"},
     "the screen sprite pool holds CChrWork, and the fade overlays and sprite buttons are such slots"},
    {{"Code/base/CBmpWallLq.h", "Code/base/CBaseChr.cpp", "Code/base/CBmpWinManage.cpp", "Code/base/CBmpWinObj.cpp",
      "Code/base/CBmpBtnObj.cpp"},
     {"Code/game/CDrawDisplay.h"},
     "the screen layer holds the canvas; sprites, bitmap windows and bitmap buttons draw into it"},
    {{"Code/game/CDrawDisplay.cpp"}, {"Code/window/CWin_GameMenu.h"},
     "the canvas reads the control window: its rotation and skill buttons place the key hints"},
    {{"Code/game/CDrawDisplay.cpp", "Code/table/EventTable.cpp"}, {"Code/Main.h"},
     "the canvas and the event script runner read Main's fields directly"},
    {{"Code/table/CEnemyTable.cpp", "Code/table/EventTable.cpp"}, {"Code/game/*", "Code/window/CWin_Event.h"},
     "the stage schedule and the event scripts run what they list: actors, sprites, the banner, the event window"},
};

bool Matches(const std::string& pattern, const std::string& path) {
    if (!pattern.empty() && pattern.back() == '*') return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return pattern == path;
}

bool MatchesAny(const std::vector<std::string>& patterns, const std::string& path) {
    for (const auto& p : patterns)
        if (Matches(p, path)) return true;
    return false;
}

// The layer of a file, or -1 when the map does not place it.
int LayerOf(const std::string& path) {
    if (path.rfind("Code/", 0) == 0 && path.find('/', 5) == std::string::npos) {
        auto it = kCodeFiles.find(fs::path(path).stem().string());
        return it == kCodeFiles.end() ? -1 : it->second;
    }
    int layer = -1;
    size_t longest = 0;
    for (const auto& [prefix, l] : kFolders)
        if (path.rfind(prefix, 0) == 0 && prefix.size() > longest) {
            longest = prefix.size();
            layer = l;
        }
    return layer;
}

struct Include {
    std::string file;  // relative to the repository, as the layer map names it
    int line;
    std::string target;  // the file it resolves to; empty when it resolves to none
    std::string text;    // as written
};

// Quoted includes resolve as the compiler finds them: beside the file, then in Code/,
// then from the repository's root.
std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const char* top : {"Code", "platform", "entry"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch m;
                if (!std::regex_search(text, m, kInclude)) continue;
                Include inc{file, line, "", m[1]};
                for (const fs::path& base : {entry.path().parent_path(), root / "Code", root}) {
                    if (fs::exists(base / inc.text)) {
                        inc.target = fs::relative(fs::weakly_canonical(base / inc.text), root).generic_string();
                        break;
                    }
                }
                out.push_back(inc);
            }
        }
    }
    return out;
}

class Layers : public ::testing::Test {
protected:
    const fs::path root = LUMORA_SOURCE_DIR;
    const std::vector<Include> includes = ReadIncludes(root);
};

TEST_F(Layers, EveryFileAndIncludeIsPlaced) {
    ASSERT_GT(includes.size(), 500u);
    for (const auto& inc : includes) {
        EXPECT_NE(LayerOf(inc.file), -1) << inc.file << ": not in the layer map";
        EXPECT_FALSE(inc.target.empty()) << inc.file << ":" << inc.line << ": \"" << inc.text << "\" is no file";
    }
}

TEST_F(Layers, NoIncludeRunsUpTheOrderUnlessAllowed) {
    std::vector<int> used(kAllowed.size(), 0);
    for (const auto& inc : includes) {
        const int from = LayerOf(inc.file), to = LayerOf(inc.target);
        if (from < 0 || to < 0 || to <= from) continue;
        bool allowed = false;
        for (size_t i = 0; i < kAllowed.size(); ++i)
            if (MatchesAny(kAllowed[i].from, inc.file) && MatchesAny(kAllowed[i].to, inc.target)) {
                ++used[i];
                allowed = true;
                break;
            }
        EXPECT_TRUE(allowed) << inc.file << ":" << inc.line << ": \"" << inc.text << "\" runs up from "
                             << kLayerNames[from] << " to " << kLayerNames[to];
    }
    // An entry that no include needs any more goes from the list.
    for (size_t i = 0; i < kAllowed.size(); ++i) EXPECT_GT(used[i], 0) << "unused: " << kAllowed[i].reason;
}

TEST_F(Layers, ThePlatformKnowsNothingOfTheGame) {
    for (const auto& inc : includes)
        if (LayerOf(inc.file) == Platform)
            EXPECT_EQ(LayerOf(inc.target), Platform) << inc.file << ":" << inc.line << ": \"" << inc.text << "\"";
}

}  // namespace
