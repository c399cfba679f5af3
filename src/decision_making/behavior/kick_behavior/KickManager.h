#ifndef DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKMANAGER_H
#define DECISION_MAKING_BEHAVIOR_KICK_BEHAVIOR_KICKMANAGER_H

#include <memory>
#include <string>
#include <vector>

#include "decision_making/behavior/kick_behavior/Kick.h"
#include "representations/RobotType.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

// Owns the kick repertoire (BestKick, LongDistanceKick, ShortDistanceKick,
// ShortDistance5mKick, LongDistance20mKick, in that order) and picks the
// kick for a shot.
class KickManager {
public:
    // m: a target no farther from the ball than this gets the standing kick
    // (ShortDistanceKick, about 3.4 m, the robot stays up); a farther one the
    // far kick (BestKick, about 7.4 m, the robot falls after it).
    static constexpr double STANDING_KICK_REACH = 3.0;

    // The far kicks are placed for the robot type's body.
    explicit KickManager(representations::RobotType::ROBOT_TYPE type = representations::RobotType::TYPE_0);
    virtual ~KickManager() = default;

    // Distance m and angle rad from the ball to the target.
    virtual std::shared_ptr<Kick> selectKick(double distance, double angle);
    // selectKick, remembered as the current kick, its parameters computed.
    std::shared_ptr<Kick> getKick(double distance, double angle);

    std::shared_ptr<Kick> getCurrentKick() const { return currentKick; }
    const std::vector<std::shared_ptr<Kick>> &getKicks() const { return kicks; }
    // The keyframe pages the repertoire may ask for, each once.
    std::vector<std::string> getKeyframeNames() const;

private:
    std::vector<std::shared_ptr<Kick>> kicks;
    std::shared_ptr<Kick> currentKick;
};

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making

#endif
