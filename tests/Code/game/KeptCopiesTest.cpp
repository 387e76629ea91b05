// Damaged records in a data folder. User records one step after another, each game loading the
// record as the start-up does and saving its progress: after every step the newest readable
// progress (the game's save, or the save text inside a damaged file) is in the main file, and no
// kept copy that holds a readable save text is ever lost or replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <unistd.h>

#include "Code/base/RecordTestKit.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Storage.h"

namespace {

namespace fs = std::filesystem;

const std::string kMain = "_pivanu_mivvelad2_0_", kBackup = kMain + "_bak";

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes a record file whole, as a game does (a new file renamed over the old one).
void StoreFile(const fs::path& file, const std::string& text) {
    const fs::path tmp = file.string() + ".other";
    std::ofstream(tmp, std::ios::binary) << text;
    fs::rename(tmp, file);
}

// The save text of a user record holding this much gold.
std::string SaveText(int gold) {
    MemoryPlatform mp;
    CUserData user;
    user.SetFileNo(0);
    user.GetClick(GAME::SAVECLK_GOLD).SetInt(gold);
    EXPECT_TRUE(user.SaveCookie());
    return user.GetString();
}

// The gold of the user record that a file holds, read whole whatever its size; -1 when none decodes.
int GoldIn(const fs::path& file) {
    pf::Fields fields;
    if (!pf::DecodeFields(FileText(file), fields) || !fields.count(CBaseSave::FIELD_NAME)) return -1;
    MemoryPlatform mp;
    mp.Store(kMain, fields[CBaseSave::FIELD_NAME]);
    CUserData user;
    user.SetFileNo(0);
    return user.LoadCookie() ? user.GetClick(GAME::SAVECLK_GOLD).GetInt() : -1;
}

// The gold held by each file of the folder that holds a readable user record.
std::map<std::string, int> Golds(const fs::path& folder) {
    std::map<std::string, int> golds;
    for (const auto& entry : fs::directory_iterator(folder))
        if (int gold = GoldIn(entry.path()); gold >= 0) golds[entry.path().filename().string()] = gold;
    return golds;
}

struct Step {
    enum Kind { NoField, BadSaveText, LargeWithSave, Play } kind;
    int gold = 0;  // LargeWithSave: the gold in the damaged file; Play: the gold the game saves
    // Play: another game stores a record of this much gold between this one's load and its save (0: none).
    int otherGold = 0;
    bool keeps = false;  // Play: the save keeps the main file first
};

// Lays a damaged main record in place, as a crash, a disk or a hand may leave it.
void Damage(const fs::path& main, const Step& step, const std::map<int, std::string>& texts) {
    switch (step.kind) {
        case Step::NoField: StoreFile(main, std::string("\x01\x02 no field \xff", 14)); break;
        case Step::BadSaveText: StoreFile(main, pf::EncodeFields({{"savedata", "!!bad"}})); break;
        case Step::LargeWithSave:
            StoreFile(main, pf::EncodeFields({{"note", std::string(pf::FileStorage::kMaxRecordBytes, 'n')},
                                              {"savedata", texts.at(step.gold)}}));
            break;
        case Step::Play: break;
    }
}

// The platform of a game whose records live in a folder, installed while it lives.
struct GameOnFolder {
    explicit GameOnFolder(const fs::path& folder) : files(folder.string()) {
        platform.storage = &files;
        platform.system.debugSink = [](const std::string&) {};
        pf::Install(&platform);
    }
    ~GameOnFolder() { pf::Install(nullptr); }
    pf::FileStorage files;
    pf::Platform platform;
};

// A game on the folder: loads the user record as the start-up does, earns to `step.gold` and
// saves. Gives the trace lines of its keeps.
std::vector<std::string> Play(const fs::path& folder, const Step& step, const std::map<int, std::string>& texts) {
    GameOnFolder game(folder);
    const pf::Platform& platform = game.platform;
    CUserData user;
    user.SetFileNo(0);
    if (!user.LoadCookie()) user.LoadCookie(true);
    if (step.otherGold) StoreFile(folder / (kMain + ".rec"), pf::EncodeFields({{"savedata", texts.at(step.otherGold)}}));
    user.GetClick(GAME::SAVECLK_GOLD).SetInt(step.gold);
    EXPECT_TRUE(user.SaveCookie());
    std::vector<std::string> keeps;
    for (const std::string& line : platform.trace.Lines())
        if (line.find(" keep ") != std::string::npos) keeps.push_back(line.substr(line.find(' ') + 1));
    return keeps;
}

}  // namespace

TEST(KeptCopies, TheNewestProgressIsStoredAndNoKeptSaveTextIsLost) {
    using K = Step::Kind;
    struct Case {
        const char* name;
        std::vector<Step> steps;  // over a folder holding a backup of 100 G
    };
    const Case cases[] = {
        {"first damage",
         {{K::NoField}, {K::Play, 1000, 0, true}, {K::Play, 2000}}},
        {"second damage",
         {{K::BadSaveText}, {K::Play, 1000, 0, true}, {K::NoField}, {K::Play, 2000, 0, true},
          {K::BadSaveText}, {K::Play, 3000, 0, true}}},
        {"a kept copy with a readable text, then damage after damage",
         {{K::LargeWithSave, 5000}, {K::Play, 1000, 0, true}, {K::NoField}, {K::Play, 2000, 0, true},
          {K::LargeWithSave, 6000}, {K::Play, 3000, 0, true}, {K::BadSaveText}, {K::Play, 4000, 0, true}}},
        {"two games on a main record whose save text does not decode",
         {{K::BadSaveText}, {K::Play, 1000, 7000, false}, {K::BadSaveText}, {K::Play, 2000, 0, true}}},
        {"two games on a main record with no field",
         {{K::NoField}, {K::Play, 1000, 7000, false}}},
        {"two games on a main record too large to read",
         {{K::LargeWithSave, 5000}, {K::Play, 1000, 7000, false}, {K::LargeWithSave, 6000}, {K::Play, 2000, 0, true}}},
    };
    std::map<int, std::string> texts;
    for (int gold : {100, 5000, 6000, 7000}) texts[gold] = SaveText(gold);
    const fs::path folder = fs::temp_directory_path() / ("lumora-kept-" + std::to_string(::getpid()));
    const fs::path main = folder / (kMain + ".rec");
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        StoreFile(folder / (kBackup + ".rec"), pf::EncodeFields({{"savedata", texts[100]}}));
        std::map<std::string, int> keptBefore;  // the kept copies that hold readable progress
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(i + 1));
            if (step.kind == K::Play) {
                const std::vector<std::string> keeps = Play(folder, step, texts);
                EXPECT_EQ(keeps, step.keeps ? std::vector<std::string>{"keep " + kMain + " ok"} : std::vector<std::string>{});
            } else {
                Damage(main, step, texts);
            }
            const std::map<std::string, int> golds = Golds(folder);
            // The newest progress: what the game just saved, or the save text inside the damaged file.
            if (step.kind == K::Play || step.kind == K::LargeWithSave)
                EXPECT_EQ(GoldIn(main), step.gold);
            // The other game's record is written over, never moved aside as if it were the damage.
            for (const auto& [file, gold] : golds)
                if (file != kMain + ".rec") EXPECT_NE(gold, 7000) << file;
            for (const auto& [file, gold] : keptBefore) {
                auto now = golds.find(file);
                EXPECT_TRUE(now != golds.end() && now->second == gold) << file << " held " << gold;
            }
            for (const auto& [file, gold] : golds)
                if (file.find(".rec.unreadable") != std::string::npos) keptBefore[file] = gold;
        }
    }
    fs::remove_all(folder);
}

// The config record is kept as the user record is: a file whose save text does not decode is moved
// aside whole, byte for byte, before the first write over it, and the trace says so.
TEST(KeptCopies, ADamagedConfigFileIsKeptWhole) {
    const fs::path folder = fs::temp_directory_path() / ("lumora-kept-config-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string damaged = "lumora-record 1\r\nsavedata\tKQMNOWQRSUXWWXY\r\nnote\tby hand\r\n";
    const fs::path file = folder / (std::string(GAME::CONFIG_NAME) + ".rec");
    std::ofstream(file, std::ios::binary) << damaged;
    {
        GameOnFolder game(folder);
        CConfigData config;
        EXPECT_FALSE(config.LoadCookie());
        EXPECT_TRUE(config.SetVolume(1));
        EXPECT_TRUE(config.IsStored());
        const std::vector<std::string>& lines = game.platform.trace.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "0 keep " + std::string(GAME::CONFIG_NAME) + " ok"), lines.end());
    }
    EXPECT_EQ(FileText(folder / pf::FileStorage::KeptFile(GAME::CONFIG_NAME)), damaged);
    fs::remove_all(folder);
}
