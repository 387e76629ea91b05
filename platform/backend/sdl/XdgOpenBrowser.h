#pragma once
// The desktop's system browser: addresses go to `xdg-open` as one argument of
// an argument vector, never through a shell.
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/Browser.h"

namespace pf {

class XdgOpenBrowser : public BrowserBackend {
public:
    ~XdgOpenBrowser() override;
    // Both targets open the system browser; only web addresses are handed on.
    void Launch(const std::string& url, const std::string& target) override;
    // Waits for the launched helpers to end (tests); the host never blocks on them.
    void WaitAll();

private:
    void Reap();
    std::vector<pid_t> children_;
};

}  // namespace pf
