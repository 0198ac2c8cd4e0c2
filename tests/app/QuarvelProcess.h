#pragma once

// The built program started as its own process in the test's X server, with what it reports by
// itself: an error it meets goes to its error box, which waits for OK, and what it has to say
// without a window goes to standard error in lines of its own ("quarvel: ..."). A test looks at
// what it brings about: a box still open when the process goes, or a line of its own the test never
// took (TakeOwnLines), is a report the test did not expect, and fails it.
// Include it after gtest: Xlib's macros (None, Bool) would break gtest's headers.

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "XScreen.h"

namespace running_program {

using child_process::Child;
using child_process::WaitUntil;
using std::chrono::milliseconds;

const std::string kTitle = "Quarvel";

// The command that starts the program: the program itself, or, in a cross build, the emulator
// that runs it.
inline std::vector<std::string> ProgramCommand() {
    const std::string launcher = QUARVEL_LAUNCHER;
    if (launcher.empty()) return {QUARVEL_EXECUTABLE};
    return {launcher, QUARVEL_EXECUTABLE};
}

class QuarvelProcess : public Child {
public:
    QuarvelProcess(x_screen::Screen& screen, std::vector<std::string> command, std::vector<std::string> env)
        : QuarvelProcess(screen, std::move(command), std::move(env), NewFile()) {}

    // Ends the program, if it still runs, and waits until its windows have gone.
    ~QuarvelProcess() {
        EXPECT_FALSE(ErrorBox()) << "the program reported an error the test did not expect";
        End();
        EXPECT_TRUE(WaitUntil([this] { return screen_.WindowsTitled(kTitle).empty(); }))
            << "the program's windows outlived it";
        for (const std::string& line : TakeOwnLines())
            ADD_FAILURE() << "the program reported what the test did not expect: " << line;
        // What else the program wrote (a sanitizer's report) goes on to the test's standard error.
        std::ifstream in(stderrPath_);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(kOwnLine, 0) != 0) std::cerr << line << '\n';
        unlink(stderrPath_.c_str());
    }
    QuarvelProcess(const QuarvelProcess&) = delete;
    QuarvelProcess& operator=(const QuarvelProcess&) = delete;

    // Waits until the program shows one window titled Quarvel, its main window; 0 if it does not.
    Window WaitForMainWindow() {
        WaitUntil([this] {
            const auto windows = screen_.WindowsTitled(kTitle);
            if (windows.size() == 1) mainWindow_ = windows.front();
            return windows.size() == 1;
        });
        return mainWindow_;
    }

    // The error box: a second window titled Quarvel.
    std::optional<Window> ErrorBox() {
        if (mainWindow_ == 0) return std::nullopt;
        for (Window w : screen_.WindowsTitled(kTitle))
            if (w != mainWindow_) return w;
        return std::nullopt;
    }

    // The program's own lines on standard error that the test has not taken yet, which it now
    // answers for (a sanitizer's lines would not start so).
    std::vector<std::string> TakeOwnLines() {
        std::ifstream in(stderrPath_);
        std::vector<std::string> lines;
        std::size_t seen = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(kOwnLine, 0) == 0 && ++seen > taken_) lines.push_back(line);
        taken_ += lines.size();
        return lines;
    }

private:
    static constexpr const char* kOwnLine = "quarvel: ";

    QuarvelProcess(x_screen::Screen& screen, std::vector<std::string> command, std::vector<std::string> env,
                   const std::string& stderrPath)
        : Child(std::move(command), std::move(env), stderrPath), screen_(screen), stderrPath_(stderrPath) {}

    // A new empty file for the program's standard error.
    static std::string NewFile() {
        char path[] = "/tmp/quarvel-stderr-XXXXXX";
        const int fd = mkstemp(path);
        if (fd >= 0) close(fd);
        return path;
    }

    x_screen::Screen& screen_;
    std::string stderrPath_;
    Window mainWindow_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace running_program
