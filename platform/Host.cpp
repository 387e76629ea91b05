/*
 * Holds the set-up and wind-down that concrete hosts share: options become platform state, the
 * records may be put in a folder, and the final state becomes an exit status.
 */
#include "platform/Host.h"

#include <cstdio>

#include "platform/Letterbox.h"

namespace pf {

Host::~Host() {
    // Uninstalls only its own platform, so another one installed since stays in place.
    if (&Get() == &platform_) Install(nullptr);
}

void Host::Configure(const HostOptions& o, const std::string& hostLanguage, uint32_t defaultSeed) {
    const bool phone = o.mode != Mode::Web;
    platform_.stage.stageWidth = phone ? kPhoneStageWidth : kWebStageWidth;
    platform_.stage.stageHeight = phone ? kPhoneStageHeight : kWebStageHeight;
    System& sys = platform_.system;
    // Width and height fall back separately: a phone given only a height of 900 gets 450 x 900.
    sys.fullScreenWidth = !phone ? kWebStageWidth : o.deviceWidth > 0 ? o.deviceWidth : kPhoneDeviceWidth;
    sys.fullScreenHeight = !phone ? kWebStageHeight : o.deviceHeight > 0 ? o.deviceHeight : kPhoneDeviceHeight;
    sys.touchSupported = phone;
    sys.language = o.language.empty() ? hostLanguage : o.language;
    sys.Seed(o.seeded ? o.seed : defaultSeed);
    platform_.network.up = !o.offline;
    view_ = DeviceView(platform_.stage.stageWidth, platform_.stage.stageHeight, sys.fullScreenWidth,
                       sys.fullScreenHeight);
}

int Host::Finish() {
    System& sys = platform_.system;
    if (sys.exitRequested) platform_.trace.Line("exit");
    // A failure gives status 1 even if the game also asked to exit.
    if (!sys.failure.empty()) {
        std::fprintf(stderr, "lumora: %s\n", sys.failure.c_str());
        return 1;
    }
    return 0;
}

void Host::UseFolder(const HostOptions& o, const std::string& folder) {
    files_ = std::make_unique<FileStorage>(folder);
    files_->failOpen = o.failStorageOpen;
    files_->failFlush = o.failStorageFlush;
    files_->failWrite = o.failStorageWrite;
    // The platform gets a plain pointer; `files_` keeps ownership.
    platform_.storage = files_.get();
}

bool Host::FolderFree() const {
    if (!files_ || !files_->InUse()) return true;
    std::fprintf(stderr, "lumora: the data folder %s is in use by another game; close that one first\n",
                 files_->Folder().c_str());
    return false;
}

}  // namespace pf
