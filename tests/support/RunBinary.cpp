/*
 * Launches the binary with posix_spawn and gathers what it prints and how it ends. Runs that go to
 * their end and runs beside the test both prepare redirections, hand them to Spawn and get their
 * status from ExitStatus. A run to its end writes to files that are read after the child has
 * exited, while LumoraProcess reads a pipe and keeps the text not yet handed out. The pipes are
 * close-on-exec, so the child keeps only the ends duplicated onto its standard streams.
 */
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
    // A zero timeout only polls: it takes the SIGPIPE a failed write left pending on this thread
    // and returns at once when there is none.
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
    }
}

int OpenFifoWriter(const std::string& path) {
    for (int tries = 0; tries < 500; ++tries) {
        // Without O_NONBLOCK this open would wait for a reader without limit; with it, the open
        // fails with ENXIO until one is there. The flag is cleared afterwards so that writes wait
        // when the pipe is full.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        // Only a missing reader is worth another try, 500 times 10 ms in all; a wrong path, for
        // one, fails at once.
        if (errno != ENXIO) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

namespace {

// Starts the binary in `folder` with the file actions given; the child's id, or -1 with `why`.
pid_t Spawn(const std::vector<std::string>& args, const std::string& folder, const std::vector<std::string>& env,
            const posix_spawn_file_actions_t& actions, std::string& why) {
    // Filled completely before argv takes pointers into it, since a growing vector may move its
    // strings.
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
        // An entry without '=' is compared whole, so with {"A=1", "B"} the inherited A and B are
        // both left out, and only A=1 is added back below.
        for (const auto& c : env) changed |= c.substr(0, c.find('=')) == name;
        if (!changed) envStore.push_back(entry);
    }
    for (const auto& c : env)
        if (c.find('=') != std::string::npos) envStore.push_back(c);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    // The child runs in `folder`: the binary's path is absolute.
    namespace fs = std::filesystem;
    // The child inherits the working directory, which belongs to the whole process: it is changed
    // just for the spawn and put back before the error check.
    fs::path here = fs::current_path();
    fs::current_path(folder);
    pid_t pid = 0;
    int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    fs::current_path(here);
    if (err != 0) {
        why = std::strerror(err);
        return -1;
    }
    return pid;
}

// Reaps the child, waiting again when a signal interrupts. Exit codes are never negative, so -1
// stands apart as death by a signal.
int ExitStatus(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the binary to its end, its output to files in `folder`; its standard input is `stdinFd`
// when that is not -1.
BinaryRun RunToExit(const std::vector<std::string>& args, const std::string& folder,
                    const std::vector<std::string>& env, int stdinFd) {
    namespace fs = std::filesystem;
    // The folder has to be absolute: the child opens these paths after starting in it, so a
    // relative one would be applied twice.
    fs::path outFile = fs::path(folder) / ".stdout", errFile = fs::path(folder) / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (stdinFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdinFd, 0);
    BinaryRun run;
    // When the spawn fails, err holds the reason and status stays -1; otherwise err is replaced by
    // the child's standard error.
    pid_t pid = Spawn(args, folder, env, actions, run.err);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return run;
    run.status = ExitStatus(pid);
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

}  // namespace

BinaryRun RunLumora(const std::vector<std::string>& args, const std::string& folder,
                    const std::vector<std::string>& env) {
    return RunToExit(args, folder, env, -1);
}

BinaryRun RunLumoraPiped(const std::vector<std::string>& args, const std::string& folder, const std::string& input) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return BinaryRun{-1, "", std::strerror(errno)};
    // Written from a second thread because input larger than the pipe's buffer blocks until the
    // child reads. SIGPIPE is blocked only there, so the child, spawned from this thread, doesn't
    // inherit that.
    std::thread writer(WriteUntilClosed, ends[1], input);
    BinaryRun run = RunToExit(args, folder, {}, ends[0]);
    ::close(ends[0]);
    // Joined only after our reading end is closed: if the child left input unread, the writer then
    // gets EPIPE instead of blocking for good.
    writer.join();
    return run;
}

LumoraProcess::LumoraProcess(const std::vector<std::string>& args, const std::string& folder,
                             const std::vector<std::string>& env) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    // The number is the test process's id, not the child's.
    const std::string errFile = folder + "/.stderr-" + std::to_string(::getpid());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string why;
    pid_ = Spawn(args, folder, env, actions, why);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // With our copy of the writing end closed, reads reach the end of output once the child's side
    // is closed.
    out_ = pipeFds[0];
}

LumoraProcess::~LumoraProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // Waiting after the kill leaves no zombie behind.
        ExitStatus(pid_);
    }
    if (out_ >= 0) ::close(out_);
}

bool LumoraProcess::ReadLine(std::string& line) {
    for (;;) {
        // One read may bring several lines or part of one, so buffered text is served before
        // reading more.
        if (size_t end = pending_.find('\n'); end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        char buf[4096];
        ssize_t n = out_ < 0 ? 0 : ::read(out_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        // A last piece without a line end still counts as a line: "a\nb" gives "a", then "b", then
        // false.
        if (n <= 0) {
            line = pending_;
            pending_.clear();
            return !line.empty();
        }
        pending_.append(buf, size_t(n));
    }
}

bool LumoraProcess::ReadUntil(const std::string& text, std::string& out) {
    std::string line;
    while (ReadLine(line)) {
        out += line + "\n";
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LumoraProcess::Pause() { ::kill(pid_, SIGSTOP); }
void LumoraProcess::Resume() { ::kill(pid_, SIGCONT); }

int LumoraProcess::Finish(std::string& out) {
    ReadUntil("\n", out);  // no line holds a line end: reads to the end
    if (pid_ <= 0) return -1;
    const int status = ExitStatus(pid_);
    // Forgets the reaped id, so the destructor can't kill another process that has since received
    // it.
    pid_ = -1;
    return status;
}
