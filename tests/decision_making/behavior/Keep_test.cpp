/*
 * Checks which keyframe Keep plays to stop a ball: a catch to the left, a catch to the right, or
 * the hockey block. The choice follows the sign and size of the offset given in the comment on the
 * cases. HockeyBehavior is checked to play the block whatever the ball does.
 */
#include "decision_making/behavior/Keep.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "decision_making/behavior/HockeyBehavior.h"

namespace decision_making {
namespace behavior {
namespace {

using control::keyframe::KeyframeType;
using testing::BehaviorScene;

// Reduces a behaviour's request to the keyframe name plus " inverted" when mirrored, or "no
// keyframe" for any other or absent request. This way a wrong request shows up as a readable
// mismatch.
std::string pageOf(const Behavior &behavior) {
    const auto keyframe = std::dynamic_pointer_cast<control::KeyframeRequest>(behavior.getMovementRequest());
    if (!keyframe) {
        return "no keyframe";
    }
    return keyframe->getName() + (keyframe->isInverted() ? " inverted" : "");
}

TEST(Keep, CatchesToTheSideTheBallPassesOrBlocks) {
    struct Case {
        const char *label;
        double ballX, ballY, selfX, selfY;
        const std::string &page;
    };
    // offset = (ball x - self x) / ball x * ball y + (ball y - self y)
    const Case cases[] = {
        {"ball left of the keeper: offset 1.2", -10, 2, -14, 0, KeyframeType::CATCH_LEFT},
        {"ball right of the keeper: offset -1.2", -10, -2, -14, 0, KeyframeType::CATCH_RIGHT},
        {"straight at the keeper: block", -10, 0, -14, 0, KeyframeType::HOCKEY},
        {"offset 0.024, inside the margin: block", -10, 0.04, -14, 0, KeyframeType::HOCKEY},
        {"keeper stepped left of a centred ball: catch right", -10, 0, -14, 0.3, KeyframeType::CATCH_RIGHT},
        {"offset just over the margin: catch left", -10, 0.1, -14, 0, KeyframeType::CATCH_LEFT},
        {"ball on the halfway line, left: catch left", 0, 3, -14, 0, KeyframeType::CATCH_LEFT},
        {"ball on the centre spot: block", 0, 0, -14, 0, KeyframeType::HOCKEY},
    };
    // Offsets of 0.024 block and 0.06 catch (the latter from (4 / −10) × 0.1 + 0.1), so the block
    // margin lies between those two values. A keeper 0.3 m left of a centred ball gives an offset
    // of −0.3, which means a catch to the right.
    for (const Case &c : cases) {
        BehaviorScene scene(1);
        scene.self(c.selfX, c.selfY, 0).ball(c.ballX, c.ballY);
        Keep keep;
        keep.behave(scene.models());
        EXPECT_EQ(c.page, pageOf(keep)) << c.label;
    }
}

TEST(HockeyBehavior, AlwaysBlocks) {
    BehaviorScene scene(1);
    scene.self(-14, 0, 0).ball(-10, 3);
    HockeyBehavior hockey;
    // Under Keep this ball would give an offset of 1.8 and a catch to the left, yet HockeyBehavior
    // still blocks.
    hockey.behave(scene.models());
    EXPECT_EQ(KeyframeType::HOCKEY, pageOf(hockey));
}

} // namespace
} // namespace behavior
} // namespace decision_making
