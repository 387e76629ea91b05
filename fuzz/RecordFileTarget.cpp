/*
 * Feeds fuzz bytes to the save-record code as if they were files on disk. The input splits at its
 * first zero byte into a main record and an optional backup; the main part goes through the bare
 * decoder, then both are stored and loaded through the config and user data classes. Whatever was
 * loaded must be in range and survive a save and reload in memory. The folder is shared by all
 * inputs, so each run must replace or remove what the last one left.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "GAME.h"
#include "fuzz/Check.h"
#include "fuzz/FuzzTargets.h"
#include "game/CConfigData.h"
#include "game/CUserData.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// One data folder for the whole run, in memory where the system has a place for it; gone at exit.
struct DataFolder {
    DataFolder() {
        const std::string name = "lumora-fuzz-" + std::to_string(::getpid());
        // /dev/shm can be missing or not ours to write (a container, a chroot): then the temporary folder.
        std::error_code ec;
        path = fs::path("/dev/shm") / name;
        // create_directories returns false for a folder that already exists, hence the second
        // test.
        if (fs::create_directories(path, ec) || fs::is_directory(path, ec)) return;
        path = fs::temp_directory_path() / name;
        fs::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

const fs::path& Folder() {
    static const DataFolder folder;
    return folder.path;
}

// Truncating matters: a shorter input would otherwise keep the tail of the previous one.
void Put(const std::string& file, std::string_view bytes) {
    const fs::path path = Folder() / file;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// What the game may rely on in a record it has loaded, whatever was stored.
void CheckUsable(CUserData& user) {
    FUZZ_CHECK(user.GetByte(GAME::BYTEPRM_MAX_STAGE_N) >= 0 && user.GetByte(GAME::BYTEPRM_MAX_STAGE_N) < GAME::MAX_STAGE);
    FUZZ_CHECK(user.GetByte(GAME::BYTEPRM_MAX_STAGE_H) >= 0 && user.GetByte(GAME::BYTEPRM_MAX_STAGE_H) < GAME::MAX_STAGE);
    FUZZ_CHECK(user.GetByte(GAME::BYTEPRM_DIFFICULT) == GAME::DF_NORMAL || user.GetByte(GAME::BYTEPRM_DIFFICULT) == GAME::DF_HARD);
    FUZZ_CHECK(user.GetByte(GAME::BYTEPRM_JK_COUNT) >= 1 && user.GetByte(GAME::BYTEPRM_JK_COUNT) <= GAME::MAX_JK);
    // Relies on the shot level to gold upgrade constants being consecutive.
    for (int i = GAME::BYTEPRM_PL1_SHOT_LV; i <= GAME::BYTEPRM_UPG_GOLD; ++i)
        FUZZ_CHECK(user.GetByte(i) >= 1 && user.GetByte(i) <= GAME::MAX_JK_LV);
    for (int i = 0; i < GAME::SAVEPRM_COUNT; ++i) FUZZ_CHECK(user.GetPrm(i) >= 0 && user.GetPrm(i) <= 0xFFFFFF);
    for (int c = 0; c < GAME::SAVECLK_COUNT; ++c)
        for (int limb = 0; limb < CClickNumber::DATA_SIZE; ++limb) {
            const int v = user.GetClick(c).GetData(limb);
            FUZZ_CHECK(v >= 0 && v < CClickNumber::MAX_NUMBER);
        }
}

bool SameProgress(CUserData& a, CUserData& b) {
    for (int i = 0; i < GAME::BYTEPRM_COUNT; ++i)
        if (a.GetByte(i) != b.GetByte(i)) return false;
    for (int i = 0; i < GAME::SAVEPRM_COUNT; ++i)
        if (a.GetPrm(i) != b.GetPrm(i)) return false;
    for (int c = 0; c < GAME::SAVECLK_COUNT; ++c)
        for (int limb = 0; limb < CClickNumber::DATA_SIZE; ++limb)
            if (a.GetClick(c).GetData(limb) != b.GetClick(c).GetData(limb)) return false;
    for (int f = 0; f < GAME::MAX_SAVE_FLAG; ++f)
        if (a.GetFlag(f) != b.GetFlag(f)) return false;
    return true;
}

}  // namespace

int RecordFile(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string_view main = input.substr(0, split);
    // Input "A" with no zero means no backup file, while "A" followed by a zero means a backup
    // file of no bytes.
    const std::string_view backup = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    // The decoder alone, on the bytes as they come.
    CBaseSave raw("fuzz");
    // The 9 is added on the left because subtracting it from a shorter input's unsigned size would
    // wrap. An input of 20 bytes may decode to at most 11 values.
    if (raw.StringToData(main)) FUZZ_CHECK(raw.GetArray().size() + 9 <= main.size());
    // Checked after a refused decode too, so values left behind must also be in range.
    for (int v : raw.GetArray()) FUZZ_CHECK(v >= 0 && v < CBaseSave::SAVE_BYTE_SIZE);

    Put(std::string(GAME::CONFIG_NAME) + ".rec", main);
    Put(std::string(GAME::COOKIE_NAME) + "0_.rec", main);
    if (split == std::string_view::npos) {
        std::error_code ec;
        fs::remove(Folder() / (std::string(GAME::COOKIE_NAME) + "0__bak.rec"), ec);
    } else {
        Put(std::string(GAME::COOKIE_NAME) + "0__bak.rec", backup);
    }

    pf::Platform platform;
    platform.system.debugSink = [](const std::string&) {};
    pf::FileStorage files(Folder().string());
    pf::MemoryStorage memory;
    platform.storage = &files;
    platform.trace.keep = false;
    pf::Install(&platform);

    CConfigData config;
    config.LoadCookie();
    FUZZ_CHECK(config.GetVolume() >= CConfigData::START_VOLUME && config.GetVolume() <= CConfigData::END_VOLUME);
    FUZZ_CHECK(config.GetLanguage() == 0 || config.GetLanguage() == 1);

    CUserData user;
    user.SetFileNo(0);
    // The second load runs only when the first fails.
    const bool loaded = user.LoadCookie() || user.LoadCookie(true);
    FUZZ_CHECK(loaded == user.IsExistSaveData());
    // Runs even if both loads failed, so a fresh record's defaults must pass as well.
    CheckUsable(user);

    // What was loaded is written and read back unchanged.
    platform.storage = &memory;
    // Saving goes to the empty memory storage, so the reload cannot pick up the fuzzed files.
    FUZZ_CHECK(user.SaveCookie());
    CUserData again;
    again.SetFileNo(0);
    FUZZ_CHECK(again.LoadCookie());
    FUZZ_CHECK(SameProgress(user, again));

    // The installed platform and its storages are locals, so the global pointer must be cleared
    // before they go out of scope.
    pf::Install(nullptr);
    return 0;
}

}  // namespace fuzz
