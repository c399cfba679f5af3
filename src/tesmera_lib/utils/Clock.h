#ifndef TESMERA_LIB_UTILS_CLOCK_H
#define TESMERA_LIB_UTILS_CLOCK_H

namespace tesmera_lib {
namespace utils {

// Wall clock.
class Clock {
public:
    virtual ~Clock();

    // Seconds since the Unix epoch, to the microsecond.
    double getTime() const;
};

} // namespace utils
} // namespace tesmera_lib

#endif
