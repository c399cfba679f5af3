// The kick repertoire: what it picks, and that control can play every page
// it may ask for.
#include "decision_making/behavior/kick_behavior/KickManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "control/KeyframeRequest.h"
#include "control/keyframe/KeyframeType.h"
#include "control/keyframe/manager/KeyframePageManager.h"
#include "decision_making/behavior/BehaviorScene.h"
#include "decision_making/behavior/kick_behavior/KeyframeKicks.h"
#include "representations/RobotType.h"
#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"
#include "utils/configure_tree/ParameterTreeCreator.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {
namespace {

using control::keyframe::KeyframeType;

// Up to the standing kick's reach the robot kicks and stays up; farther
// targets take the far kick.
TEST(KickManager, TakesTheStandingKickForNearTargetsTheFarKickBeyondAndRemembersIt) {
    // A fresh manager holds five kicks and has no current kick until getKick is called for the
    // first time.
    KickManager manager;
    ASSERT_EQ(manager.getKicks().size(), 5u);
    EXPECT_FALSE(manager.getCurrentKick());
    // Each case pairs a target distance with the page it must pick; STANDING_KICK_REACH itself
    // still gives the standing kick and 0.01 beyond it the far kick, so the reach is an inclusive
    // bound.
    const struct {
        double distance;
        std::string page;
    } cases[] = {{0.0, KeyframeType::KICK_LEFT_LEG_STANDING},
                 {2.0, KeyframeType::KICK_LEFT_LEG_STANDING},
                 {KickManager::STANDING_KICK_REACH, KeyframeType::KICK_LEFT_LEG_STANDING},
                 {KickManager::STANDING_KICK_REACH + 0.01, KeyframeType::KICK_LEFT_LEG},
                 {8.0, KeyframeType::KICK_LEFT_LEG},
                 {25.0, KeyframeType::KICK_LEFT_LEG}};
    for (const auto &c : cases) {
        // The angle never changes the pick: every distance is tried at three angles, negative ones
        // included, and must give the same page.
        for (double angle : {-3.0, 0.0, 1.5}) {
            // getKick returns a base pointer; the cast yields null if the pick is not a
            // KeyframeKick, and the ASSERT then reports the distance and angle that caused it.
            auto kick = std::dynamic_pointer_cast<KeyframeKick>(manager.getKick(c.distance, angle));
            ASSERT_TRUE(kick) << c.distance << " " << angle;
            EXPECT_EQ(kick->getKeyframeName(), c.page) << c.distance << " " << angle;
            // getKick also remembers its pick: the current kick is the very object just returned,
            // not an equal copy.
            EXPECT_EQ(manager.getCurrentKick(), kick);
        }
    }
}

// The kick's request is built without reading the models: before behave there is none, and after
// behave it names kickLeftLeg, not inverted, even though the own and ball positions are NaN.
TEST(KeyframeKick, AsksForItsPageNotMirroredWithoutLookingAtTheModels) {
    testing::BehaviorScene scene;
    scene.self(NAN, 0, 0).ball(NAN, 0);
    BestKick kick;
    EXPECT_FALSE(kick.getMovementRequest());
    kick.behave(scene.models());
    auto request = std::dynamic_pointer_cast<control::KeyframeRequest>(kick.getMovementRequest());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->getName(), "kickLeftLeg");
    EXPECT_FALSE(request->isInverted());
}

// Every page a kick may ask for is a motion control knows by name, and every
// robot type's shipped pages define it; without one, loading is refused
// with the name.
TEST(KickManager, EveryPageItMayAskForShipsForEveryRobotType) {
    // A default-built manager lists the far kick first and the standing kick second; EXPECT_EQ
    // compares the vectors element by element, so a new order fails the test.
    const std::vector<std::string> names = KickManager().getKeyframeNames();
    EXPECT_EQ(names, (std::vector<std::string>{KeyframeType::KICK_LEFT_LEG, KeyframeType::KICK_LEFT_LEG_STANDING}));
    // Each name must appear in KeyframeType::getAll(), the motions control knows by name.
    for (const std::string &name : names) {
        const auto &all = KeyframeType::getAll();
        EXPECT_NE(std::find(all.begin(), all.end(), name), all.end()) << name;
    }
    // For each of the five robot types the shipped configuration under the source tree is loaded,
    // its keyframe subtree is given to a page manager, and checkRequiredPages must accept both
    // names.
    for (auto type : {representations::RobotType::TYPE_0, representations::RobotType::TYPE_1,
                      representations::RobotType::TYPE_2, representations::RobotType::TYPE_3,
                      representations::RobotType::TYPE_4}) {
        auto root = utils::configure_tree::ParameterTreeCreator(TESMERA_SOURCE_DIR "/configuration/core/", type).getRoot();
        control::keyframe::manager::KeyframePageManager pages;
        pages.setParameter(root->getChild("control").getChild("stateMachine").getChild("keyframe"));
        EXPECT_NO_THROW(pages.checkRequiredPages(names, "core/control/keyframe/")) << type;
    }
    // A page manager given no parameters has no pages, so the check must throw
    // InvalidConfigurationValue; the message must quote the standing kick's page name and the
    // configuration folder, and FAIL catches a check that throws nothing.
    control::keyframe::manager::KeyframePageManager empty;
    try {
        empty.checkRequiredPages(names, "core/control/keyframe/");
        FAIL() << "missing kick pages accepted";
    } catch (const tesmera_lib::utils::patterns::InvalidConfigurationValue &error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"kickLeftLegStanding\""), std::string::npos) << message;
        EXPECT_NE(message.find("core/control/keyframe/"), std::string::npos) << message;
    }
}

} // namespace
} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
