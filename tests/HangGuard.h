#ifndef TESTS_HANGGUARD_H
#define TESTS_HANGGUARD_H

#include <chrono>

namespace test_support {

// The bound of every wait in the tests for something another thread or
// process does. What is waited for comes within milliseconds on an idle
// machine, but a shared one may hold the other side up for seconds; only a
// hang runs into this bound, so no test passes or fails by how busy the
// machine is. (ctest's timeout catches the waits that have no bound.)
constexpr std::chrono::seconds HANG_GUARD{60};

} // namespace test_support

#endif
