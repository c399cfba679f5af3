#ifndef DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEERROR_H
#define DECISION_MAKING_BEHAVIOR_ACTIVE_VISION_ACTIVEVISIONFILEERROR_H

#include <stdexcept>

namespace decision_making {
namespace behavior {
namespace active_vision {

// A head-control table the player cannot start with. The message names the
// file and what is wrong with it (the line, where there is one), so that
// the line printed at start-up leads the user to the fault.
class ActiveVisionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace active_vision
} // namespace behavior
} // namespace decision_making

#endif
