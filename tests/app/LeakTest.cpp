// A person's whole session with the program of the sanitizer build, from its start through typing,
// the entry's menu, the clipboard, Calculate, a hint and the error box to Exit, LeakSanitizer
// watching: by the end the program has let go of all it took, forms, widget set and display alike.
// A leak would end it with the sanitizer's own exit code, its report on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include "PersonsSession.h"

namespace {

using namespace running_program;
using Leaks = PersonsSession;

TEST_F(Leaks, NoneOverAWholeSession) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilExit());
    const auto status = program_->WaitForExit(std::chrono::milliseconds(20000));
    ASSERT_TRUE(status.has_value()) << "Exit should end the program";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << "the program ended with " << *status << ": its report, if any, follows on standard error";
}

}  // namespace
