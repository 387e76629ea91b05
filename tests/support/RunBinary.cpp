#include "support/RunBinary.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

void WriteUntilClosed(int fd, const std::string& text) {
    // The broken pipe comes back as EPIPE to this thread alone, never as a signal to the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
    }
}

int OpenFifoWriter(const std::string& path) {
    for (int tries = 0; tries < 500; ++tries) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

namespace {

// The child's standard input is `stdinFd` when it is not -1.
BinaryRun Spawn(const std::vector<std::string>& args, const std::string& folder, const std::vector<std::string>& env,
                int stdinFd) {
    namespace fs = std::filesystem;
    fs::path outFile = fs::path(folder) / ".stdout", errFile = fs::path(folder) / ".stderr";
    std::vector<std::string> argStore = {LUMORA_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : env) changed |= c.substr(0, c.find('=')) == name;
        if (!changed) envStore.push_back(entry);
    }
    for (const auto& c : env)
        if (c.find('=') != std::string::npos) envStore.push_back(c);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The child runs in `folder`: the binary's path is absolute.
    fs::path here = fs::current_path();
    fs::current_path(folder);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
    BinaryRun run;
    pid_t pid = 0;
    int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    fs::current_path(here);
    if (err != 0) {
        run.err = std::strerror(err);
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

}  // namespace

BinaryRun RunLumora(const std::vector<std::string>& args, const std::string& folder,
                    const std::vector<std::string>& env) {
    return Spawn(args, folder, env, -1);
}

BinaryRun RunLumoraPiped(const std::vector<std::string>& args, const std::string& folder, const std::string& input) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return BinaryRun{-1, "", std::strerror(errno)};
    std::thread writer(WriteUntilClosed, ends[1], input);
    BinaryRun run = Spawn(args, folder, {}, ends[0]);
    ::close(ends[0]);
    writer.join();
    return run;
}
