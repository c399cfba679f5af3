#ifndef CONTROL_KEYFRAME_KEYFRAMETYPE_H
#define CONTROL_KEYFRAME_KEYFRAMETYPE_H

#include <string>
#include <vector>

namespace control {
namespace keyframe {

// Names of the keyframe motions the rest of the agent asks for; each must be
// the "name" of a page in the keyframe files.
class KeyframeType {
public:
    static const std::string TEST;
    static const std::string INIT;
    static const std::string STAND_UP_FROM_BACK;
    static const std::string STAND_UP_FROM_FRONT;
    static const std::string MOVE_ARM_TO_FALL_BACK;
    static const std::string KICK_RIGHT_LEG;
    static const std::string KICK_LEFT_LEG;
    // Shorter kicks after which the robot stays on its feet.
    static const std::string KICK_RIGHT_LEG_STANDING;
    static const std::string KICK_LEFT_LEG_STANDING;
    static const std::string CATCH_RIGHT;
    static const std::string CATCH_LEFT;
    static const std::string HOCKEY;
    static const std::string FALL_BACK;
    static const std::string FALL_FRONT;
    static const std::string FALL_RIGHT_SIDE;

    // Every name above, in the order above.
    static const std::vector<std::string>& getAll();
};

} // namespace keyframe
} // namespace control

#endif
