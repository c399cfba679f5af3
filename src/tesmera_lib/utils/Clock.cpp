/*
 * Reads the system wall clock through gettimeofday and returns it as seconds in a double.
 */
#include "tesmera_lib/utils/Clock.h"

#include <sys/time.h>

namespace tesmera_lib {
namespace utils {

Clock::~Clock() = default;

double Clock::getTime() const {
    struct timeval now;
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1e6;
}

} // namespace utils
} // namespace tesmera_lib
