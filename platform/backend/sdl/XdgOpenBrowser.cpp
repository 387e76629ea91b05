/*
 * Starts an xdg-open process for a web address without waiting for it, and keeps its process id so
 * that a later launch or the destructor can collect it once it has ended.
 */
#include "platform/backend/sdl/XdgOpenBrowser.h"

#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Platform.h"

extern char** environ;

namespace pf {

XdgOpenBrowser::~XdgOpenBrowser() { Reap(); }

void XdgOpenBrowser::Launch(const std::string& url, const std::string&) {
    Reap();
    if (!IsWebAddress(url)) return;
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        Get().system.DebugLine("cannot start xdg-open: " + std::string(std::strerror(err)));
        return;
    }
    children_.push_back(pid);
}

void XdgOpenBrowser::Reap() {
    // With WNOHANG, 0 means the child still runs, so its id stays; a collected child or a failed
    // call drops it.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void XdgOpenBrowser::WaitAll() {
    for (pid_t pid : children_)
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    children_.clear();
}

}  // namespace pf
