/*
 * Runs pf::XdgOpenBrowser against a script that logs its arguments, then compares the log with the
 * one address that should have got through.
 */
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/backend/sdl/XdgOpenBrowser.h"

namespace fs = std::filesystem;

// A stand-in xdg-open on PATH writes down each argument it gets on a line of its own.
TEST(XdgOpenBrowser, HandsTheAddressOverAsOneArgumentWithoutAShell) {
    fs::path dir = fs::temp_directory_path() / ("lumora-xdg-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path log = dir / "args";
    {
        // The inner block closes the script, so that it is fully written before anything runs it.
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string() << "'; done\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Put first on PATH, the folder wins over an installed xdg-open.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    const std::string tricky = "https://example.com/?q=a;touch${IFS}pwned&x=$(id)|`id`";
    pf::XdgOpenBrowser browser;
    browser.Launch(tricky, "_blank");
    browser.Launch("file:///etc/passwd", "_blank");  // never handed on
    browser.WaitAll();
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(log);
    std::stringstream got;
    got << in.rdbuf();
    // The exact match also shows that the file address left no line.
    EXPECT_EQ(got.str(), tricky + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(dir);
}
#endif
