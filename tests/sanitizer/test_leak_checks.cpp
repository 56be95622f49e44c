// A body run in a fresh process that loses a block of its own fails, though the child ends with
// _Exit, which skips the leak check at exit.

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "tests/support/fresh_process.h"

namespace {

struct Forgotten {
    char bytes[4243];
};

Forgotten* volatile forgotten = nullptr;

TEST(FreshProcessLeaks, ABodyThatLosesABlockFails)
{
    EXPECT_NONFATAL_FAILURE(inFreshProcess([] {
                                forgotten = new Forgotten{};
                                forgotten = nullptr;
                            }),
                            "Direct leak of 4243 byte");
}

} // namespace
