// A person's whole session with the built program, each of its calls that could change a file
// traced with strace: started with an empty home folder, a click in the entry box, typing, its
// context menu, the clipboard both ways with another program, Calculate, a hint, the error box,
// and Exit. The program keeps no settings, not its own and not its toolkit's: it writes, creates,
// renames or removes no file, and the home folder is still empty at the end.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "PersonsSession.h"

namespace {

using namespace running_program;
namespace fs = std::filesystem;

// Every call that writes, creates, renames or removes a file, or changes what one is; `?` lets
// strace pass over a name the processor has no such call for (aarch64 has no open, no mkdir).
// Opening is among them: an opening's flags say whether it may write.
const std::string kFileCalls =
    "?open,?openat,?openat2,?creat,?mkdir,?mkdirat,?mknod,?mknodat,?rename,?renameat,?renameat2,?unlink,?unlinkat,"
    "?rmdir,?link,?linkat,?symlink,?symlinkat,?truncate,?ftruncate,?chmod,?fchmod,?fchmodat,?chown,?fchown,?lchown,"
    "?fchownat,?utime,?utimes,?utimensat,?futimesat";

// The flags of an opening that may write, create or empty a file (O_APPEND and O_TMPFILE come
// with one of the first two).
const std::vector<std::string> kWritingFlags = {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC"};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// One line of strace's log: "PID call(arguments) = result", a call cut short by another process's
// ("PID call(arguments <unfinished ...>" then "PID <... call resumed>) = result"), or what
// happened to a process ("PID +++ exited with 0 +++", "PID --- SIGCHLD ... ---").
struct TracedCall {
    std::string name, arguments;
};
std::optional<TracedCall> Parse(const std::string& line) {
    const auto call = line.find_first_not_of("0123456789 ");
    const auto open = line.find('(', call);
    // A resumed call's arguments were on the line that began it; the others are no calls.
    if (call == std::string::npos || open == std::string::npos || line.compare(call, 3, "+++") == 0 ||
        line.compare(call, 3, "---") == 0 || line.compare(call, 4, "<...") == 0)
        return std::nullopt;
    return TracedCall{line.substr(call, open - call), line.substr(open + 1)};
}

// Whether a traced call writes, creates, renames or removes a file, or tries to: the attempt is
// the fault, whether or not the file system let it. Nothing is let off. The X server's socket is
// reached with socket and connect, which change no file and are not traced; what the program and
// its libraries read, /dev and /proc/self among it (a sanitizer build reads /proc/self/maps), is
// opened read-only, and passes as every read-only opening does.
bool ChangesAFile(const TracedCall& call) {
    if (call.name != "open" && call.name != "openat" && call.name != "openat2") return true;
    // The flags follow the quoted path.
    const auto pathEnd = call.arguments.find("\", ");
    const std::string flags = pathEnd == std::string::npos ? call.arguments : call.arguments.substr(pathEnd);
    for (const std::string& flag : kWritingFlags)
        if (flags.find(flag) != std::string::npos) return true;
    return false;
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

class WholeSession : public PersonsSession {
protected:
    void SetUp() override {
        char home[] = "/tmp/quarvel-home-XXXXXX";
        ASSERT_NE(mkdtemp(home), nullptr);
        home_ = home;
        char log[] = "/tmp/quarvel-strace-XXXXXX";
        const int fd = mkstemp(log);
        ASSERT_GE(fd, 0);
        close(fd);
        log_ = log;
        PersonsSession::SetUp();
    }
    void TearDown() override {
        PersonsSession::TearDown();
        fs::remove_all(home_);
        fs::remove(log_);
    }

    // The program under strace, which follows each process it starts and writes its log itself:
    // the tracer is not traced. seccomp-bpf stops the program at the traced calls only.
    std::vector<std::string> Command() override {
        std::vector<std::string> command = {"strace", "-f", "--seccomp-bpf", "-o", log_, "-e", "trace=" + kFileCalls};
        for (const std::string& part : ProgramCommand()) command.push_back(part);
        return command;
    }
    // An empty home folder, and no other place named for the user's settings, caches or data: a
    // program that kept any would keep them there. In a sanitizer build the leak check at exit
    // stops the program's threads with ptrace, which strace holds already: the check is left to
    // the other display tests (the sanitizers write nothing but standard error).
    std::vector<std::string> ProgramEnvironment() override {
        std::vector<std::string> env;
        std::string sanitizer = "ASAN_OPTIONS=";
        for (const std::string& e : child_process::Environment())
            if (StartsWith(e, "ASAN_OPTIONS="))
                sanitizer = e + ":";
            else if (!StartsWith(e, "HOME=") && !StartsWith(e, "XDG_CONFIG_HOME=") &&
                     !StartsWith(e, "XDG_CACHE_HOME=") && !StartsWith(e, "XDG_DATA_HOME=") &&
                     !StartsWith(e, "XDG_STATE_HOME="))
                env.push_back(e);
        env.push_back("HOME=" + home_.string());
        env.push_back(sanitizer + "detect_leaks=0");
        return env;
    }

    fs::path home_;
    std::string log_;
};

TEST_F(WholeSession, WritesCreatesRenamesAndRemovesNoFile) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilExit());
    const auto status = program_->WaitForExit(milliseconds(10000));
    ASSERT_TRUE(status.has_value()) << "Exit should end the program";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "the program (or strace) failed: " << *status;

    const std::vector<std::string> trace = Lines(log_);
    std::vector<std::string> changes;
    bool openedFltk = false, exited = false;
    for (const std::string& line : trace) {
        openedFltk = openedFltk || line.find("libfltk") != std::string::npos;
        exited = exited || line.find("+++ exited with 0 +++") != std::string::npos;
        if (const auto call = Parse(line); call && ChangesAFile(*call)) changes.push_back(line);
    }
    // A trace that saw nothing would prove nothing: it saw the program open FLTK, and end.
    EXPECT_TRUE(openedFltk) << "strace did not see the program open its libraries";
    EXPECT_TRUE(exited) << "strace did not see the program end";
    std::string shown;
    for (const std::string& line : changes) shown += line + "\n";
    EXPECT_TRUE(changes.empty()) << "the program changed files:\n" << shown;
    EXPECT_TRUE(fs::is_empty(home_)) << "the program left files in its home folder " << home_;
}

}  // namespace
