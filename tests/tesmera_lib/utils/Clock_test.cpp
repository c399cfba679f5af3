#include "tesmera_lib/utils/Clock.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace tesmera_lib {
namespace utils {
namespace {

double systemSeconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() / 1e6;
}

TEST(Clock, GivesSecondsSinceTheEpoch) {
    Clock clock;
    const double before = systemSeconds();
    const double time = clock.getTime();
    const double after = systemSeconds();
    EXPECT_GE(time, before - 1e-3);
    EXPECT_LE(time, after + 1e-3);
}

TEST(Clock, ResolvesMilliseconds) {
    Clock clock;
    const double systemBefore = systemSeconds();
    const double start = clock.getTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double elapsed = clock.getTime() - start;
    const double systemElapsed = systemSeconds() - systemBefore;
    EXPECT_GE(elapsed, 0.004);
    // A clock of whole seconds would give 0 or 1 here, whatever the system
    // clock says passed meanwhile.
    EXPECT_LE(elapsed, systemElapsed + 1e-3);
}

} // namespace
} // namespace utils
} // namespace tesmera_lib
