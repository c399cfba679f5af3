#ifndef TESTS_DECISION_MAKING_BEHAVIOR_BEHAVIORSCENE_H
#define TESTS_DECISION_MAKING_BEHAVIOR_BEHAVIORSCENE_H

#include <memory>
#include <string>

#include "control/WalkRequest.h"
#include "modeling/Modeling.h"
#include "representations/Ball.h"
#include "representations/OtherPlayer.h"
#include "representations/RepresentationsLoader.h"
#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/math/Pose2D.h"
#include "utils/configure_tree/representations/RepresentationsNodeCreator.h"

namespace decision_making {
namespace behavior {
namespace testing {

inline double degrees(double value) {
    return tesmera_lib::math::MathUtils::degreesToRadians(value);
}

// The navigation sets are process-wide records: every behaviour test runs
// on the ones the agent ships.
inline void loadShippedNavigationSets() {
    auto representations =
        utils::configure_tree::representations::RepresentationsNodeCreator(TESMERA_SOURCE_DIR "/configuration/core/")
            .generateNode();
    representations::RepresentationsLoader::setParameter(*representations);
}

// The real models with the own pose, the ball and the other players put
// where a test wants them (field frame, m and rad), as the world model
// would publish them.
class BehaviorScene {
public:
    explicit BehaviorScene(int agentNumber = 7) : modeling(agentNumber, "Tesmera") {
        loadShippedNavigationSets();
        world().stageBall(ballRecord);
    }

    BehaviorScene &self(double x, double y, double psi) {
        world().getSelf().setPosition(tesmera_lib::math::Pose2D(psi, x, y));
        world().stageBall(ballRecord); // the distances follow the own pose
        return *this;
    }
    BehaviorScene &ball(double x, double y, bool relevant = true) {
        ballRecord.setPosition(tesmera_lib::math::Pose2D(0.0, x, y));
        ballRecord.setRelevant(relevant);
        world().stageBall(ballRecord);
        return *this;
    }
    // m/s, field frame.
    BehaviorScene &ballVelocity(double vx, double vy) {
        ballRecord.setVelocity(tesmera_lib::math::Pose2D(0.0, vx, vy));
        world().stageBall(ballRecord);
        return *this;
    }
    // s: the world's clock, and when the ball was last seen.
    BehaviorScene &time(double now) {
        world().stageTime(now);
        return *this;
    }
    BehaviorScene &ballSeenAt(double time) {
        ballRecord.setLastSeenTime(time);
        world().stageBall(ballRecord);
        return *this;
    }
    BehaviorScene &playMode(int relativePlayMode) {
        world().stagePlayMode(relativePlayMode);
        return *this;
    }
    BehaviorScene &opponent(int number, double x, double y, bool fallen = false) {
        return player(number, x, y, false, fallen);
    }
    BehaviorScene &teammate(int number, double x, double y, bool fallen = false) {
        return player(number, x, y, true, fallen);
    }

    modeling::Modeling &models() { return modeling; }
    modeling::WorldModel &world() { return modeling.getWorldModel(); }

private:
    BehaviorScene &player(int number, double x, double y, bool isTeammate, bool fallen = false) {
        representations::OtherPlayer record;
        record.setId(number);
        record.setIsFallen(fallen);
        record.setPosition(tesmera_lib::math::Pose2D(0.0, x, y));
        world().stagePlayer(record, isTeammate);
        return *this;
    }

    modeling::Modeling modeling;
    representations::Ball ballRecord;
};

// The walk request a behaviour issued; null when it issued none or another
// kind.
inline std::shared_ptr<control::WalkRequest> walkOf(const std::shared_ptr<control::MovementRequest> &request) {
    return std::dynamic_pointer_cast<control::WalkRequest>(request);
}

} // namespace testing
} // namespace behavior
} // namespace decision_making

#endif
