#pragma once
// Runs a test body in a child process of its own, for state that lives once per process (the sound
// is tried once, pictures are kept once loaded). The child's failures are handed to the parent on stderr.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// The child ends with _Exit, which skips the leak check at exit, so the sanitizer build runs it here.
inline bool childLeaked()
{
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

inline void inFreshProcess(const std::function<void()>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int i = 0; i < result->total_part_count(); ++i) {
                const testing::TestPartResult& part = result->GetTestPartResult(i);
                if (part.failed())
                    std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?",
                                 part.line_number(), part.message());
            }
            const bool leaked = childLeaked();
            std::fflush(stderr);
            std::_Exit(::testing::Test::HasFailure() || leaked ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
