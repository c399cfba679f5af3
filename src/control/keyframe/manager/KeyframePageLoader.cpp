/*
 * Non-template helpers of KeyframePageLoader: the fixed table from step-object keys to hinge
 * joints, and the place prefix that starts every loading message.
 */
#include "control/keyframe/manager/KeyframePageLoader.h"

namespace control {
namespace keyframe {
namespace manager {

using representations::NaoJoints;

const std::map<std::string, NaoJoints::HINGE_JOINTS>& getKeyframeJointKeys() {
    // Built once on first call and shared by every step read; makeStep ignores a step key that is
    // not in it, so a misspelled joint key leaves that joint at 0.
    static const std::map<std::string, NaoJoints::HINGE_JOINTS> keys = {
        {"neckYaw", NaoJoints::NECK_YAW},
        {"neckPitch", NaoJoints::NECK_PITCH},
        {"leftShoulderPitch", NaoJoints::LEFT_SHOULDER_PITCH},
        {"leftShoulderYaw", NaoJoints::LEFT_SHOULDER_YAW},
        {"leftArmRoll", NaoJoints::LEFT_ARM_ROLL},
        {"leftArmYaw", NaoJoints::LEFT_ARM_YAW},
        {"leftHipYawpitch", NaoJoints::LEFT_HIP_YAWPITCH},
        {"leftHipRoll", NaoJoints::LEFT_HIP_ROLL},
        {"leftHipPitch", NaoJoints::LEFT_HIP_PITCH},
        {"leftKneePitch", NaoJoints::LEFT_KNEE_PITCH},
        {"leftFootPitch", NaoJoints::LEFT_FOOT_PITCH},
        {"leftFootRoll", NaoJoints::LEFT_FOOT_ROLL},
        {"rightShoulderPitch", NaoJoints::RIGHT_SHOULDER_PITCH},
        {"rightShoulderYaw", NaoJoints::RIGHT_SHOULDER_YAW},
        {"rightArmRoll", NaoJoints::RIGHT_ARM_ROLL},
        {"rightArmYaw", NaoJoints::RIGHT_ARM_YAW},
        {"rightHipYawpitch", NaoJoints::RIGHT_HIP_YAWPITCH},
        {"rightHipRoll", NaoJoints::RIGHT_HIP_ROLL},
        {"rightHipPitch", NaoJoints::RIGHT_HIP_PITCH},
        {"rightKneePitch", NaoJoints::RIGHT_KNEE_PITCH},
        {"rightFootPitch", NaoJoints::RIGHT_FOOT_PITCH},
        {"rightFootRoll", NaoJoints::RIGHT_FOOT_ROLL},
    };
    return keys;
}

std::string describeKeyframePlace(const std::string& source, const std::string& pageName) {
    // Example: source "a.json" and page "kick" give keyframe file "a.json", page "kick"; an empty
    // source and an empty page give just keyframe data.
    std::string place = source.empty() ? std::string("keyframe data") : "keyframe file \"" + source + "\"";
    if (!pageName.empty()) {
        place += ", page \"" + pageName + "\"";
    }
    return place;
}

} // namespace manager
} // namespace keyframe
} // namespace control
