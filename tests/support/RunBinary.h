#pragma once
// Runs the built `lumora` binary in a folder and collects its exit status and output.
#include <string>
#include <vector>

#include <sys/types.h>

struct BinaryRun {
    int status = -1;
    std::string out, err;
};

// `env` entries ("NAME=value", or "NAME" to remove it) change the child's environment.
BinaryRun RunLumora(const std::vector<std::string>& args, const std::string& folder,
                    const std::vector<std::string>& env = {});

// As RunLumora, with `input` written to the child's standard input through a pipe, as
// `printf ... | lumora` does; the child may stop reading early.
BinaryRun RunLumoraPiped(const std::vector<std::string>& args, const std::string& folder, const std::string& input);

// Writes all of `text` to a pipe's end `fd`, or as much as its reader takes before it closes its
// end, and closes it; a broken pipe ends the writing and nothing else. Call it on a thread of its
// own: SIGPIPE stays blocked there.
void WriteUntilClosed(int fd, const std::string& text);

// Opens the writing end of the FIFO at `path` once a reader has it open, so that a reader that
// never comes fails a test instead of hanging it: -1 when none comes within 5 seconds.
int OpenFifoWriter(const std::string& path);

// A run of the binary that goes on beside the test, as a second program would: its standard
// output (the trace, with `--trace -`) is read line by line as it comes, its standard error
// goes to FOLDER/.stderr-PID. A run still going at the end is killed.
class LumoraProcess {
public:
    LumoraProcess(const std::vector<std::string>& args, const std::string& folder,
                  const std::vector<std::string>& env = {});
    ~LumoraProcess();
    LumoraProcess(const LumoraProcess&) = delete;
    LumoraProcess& operator=(const LumoraProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line of standard output, without its line end; false once the output has ended.
    bool ReadLine(std::string& line);
    // Reads lines until one holds `text` (true) or the output ends (false); every line read
    // is appended to `out`.
    bool ReadUntil(const std::string& text, std::string& out);
    // Freezes the run where it is (SIGSTOP), and lets it go on (SIGCONT).
    void Pause();
    void Resume();
    // Reads the rest of the output into `out`, then waits: the exit status, -1 when killed.
    int Finish(std::string& out);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};
