#pragma once
// Runs the built `lumora` binary in a folder and collects its exit status and output.
#include <string>
#include <vector>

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
