#pragma once
// A check that needs a process nothing ran in before: what the protocol
// library builds once for the whole run (the type descriptions of a
// protocol file) stays built, so a check that a path builds none would see
// what an earlier test of the same executable built. `inFreshProcess` runs
// the check in a new process of the test executable, started for this test
// alone (the threadsafe style of death tests): the check's failures are
// printed there and fail the test here.

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace kh::test {

// Ends the fresh process: the check's failures to its error output, and an
// exit status of 1 when there were any. Nothing of the run is torn down.
[[noreturn]] inline void endFreshProcess() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const ::testing::TestResult* result = info ? info->result() : nullptr;
    bool failed = false;
    for (int i = 0; result && i < result->total_part_count(); ++i) {
        const auto& part = result->GetTestPartResult(i);
        if (!part.failed()) continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: Failure\n%s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                     part.message());
    }
    std::fflush(stderr);
    std::_Exit(failed ? 1 : 0);
}

// Runs `check` (gtest assertions) in a fresh process of this test alone.
// The test must do nothing before it: all it does is rerun up to here in
// that process.
inline void inFreshProcess(const std::function<void()>& check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            endFreshProcess();
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace kh::test
