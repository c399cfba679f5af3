#include "decision_making/behavior/ActiveVision.h"

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "perception/VisiblePlayer.h"
#include "tesmera_lib/math/MathUtils.h"
#include "tesmera_lib/math/Pose3D.h"

namespace decision_making {
namespace behavior {
namespace {

using active_vision::ActiveVisionFileParser;
using Grid = ActiveVisionFileParser;
using testing::BehaviorScene;
using testing::degrees;
using tesmera_lib::math::MathUtils;

// A table whose value at (x, y, gaze pan, tilt) cell indices the test gives.
ActiveVisionFileParser tableOf(const std::function<double(int, int, int, int)> &value) {
    std::vector<double> values(static_cast<std::size_t>(Grid::N_RECORDS));
    for (int i = 0; i < Grid::N_X; ++i)
        for (int j = 0; j < Grid::N_Y; ++j)
            for (int k = 0; k < Grid::N_PAN; ++k)
                for (int l = 0; l < Grid::N_TILT; ++l)
                    values[static_cast<std::size_t>(Grid::recordIndex(i, j, k, l))] = value(i, j, k, l);
    return ActiveVisionFileParser(std::move(values));
}

// The robot at the origin with `heading`; the ball 5 m straight behind it,
// past where any reachable gaze sees it (119.5° + 45° < 180°).
class ActiveVisionTest : public ::testing::Test {
protected:
    const control::LookRequest &lookFrom(double heading, ActiveVision &vision) {
        scene.self(0, 0, heading).ball(-5 * std::cos(heading), -5 * std::sin(heading)).ballSeenAt(10.0).time(10.0);
        vision.behave(scene.models());
        return *vision.getLookRequest();
    }

    BehaviorScene scene;
};

TEST_F(ActiveVisionTest, NeverLooksPastTheNecksStopsHoweverMuchIsToBeSeenThere) {
    for (double heading : {0.0, 2.5, -1.0}) {
        // Worth most straight behind and at the lowest tilt, nearly nothing
        // anywhere the neck reaches.
        ActiveVision vision(tableOf([heading](int, int, int k, int l) {
            const bool behind = std::fabs(MathUtils::normalizeAngle(Grid::panOf(k) - heading)) > 2.2;
            return behind ? 1.0 : (l == 0 ? 0.02 : 0.01);
        }));
        const control::LookRequest &look = lookFrom(heading, vision);
        EXPECT_LE(std::fabs(look.getPan()), ActiveVision::PAN_LIMIT) << "heading " << heading;
        EXPECT_GE(look.getTilt(), ActiveVision::TILT_MIN_LIMIT) << "heading " << heading;
        EXPECT_LE(look.getTilt(), ActiveVision::TILT_MAX_LIMIT) << "heading " << heading;
    }
}

TEST_F(ActiveVisionTest, WithoutTheBallInSightLooksWhereTheTableIsBest) {
    const int bestGaze = Grid::panIndex(1.0);
    const int bestTilt = 2;
    ActiveVision vision(tableOf([&](int, int, int k, int l) { return k == bestGaze && l == bestTilt ? 1.0 : 0.0; }));
    const double heading = 0.5;
    const control::LookRequest &look = lookFrom(heading, vision);
    // The table's gaze is in the field frame; the head's pan is not.
    EXPECT_NEAR(Grid::panOf(bestGaze) - heading, look.getPan(), Grid::DPAN);
    EXPECT_NEAR(Grid::tiltOf(bestTilt), look.getTilt(), 1e-9);
}

TEST_F(ActiveVisionTest, LooksAtTheBallWhenItMattersMost) {
    ActiveVision vision(tableOf([](int, int, int, int) { return 1.0; }));
    vision.setBallImportance(10.0);
    const double heading = 0.3;
    const double bearing = degrees(40);
    scene.self(0, 0, heading).ball(3 * std::cos(heading + bearing), 3 * std::sin(heading + bearing));
    scene.ballSeenAt(10.0).time(10.0);
    vision.behave(scene.models());
    EXPECT_NEAR(bearing, vision.getLookRequest()->getPan(), Grid::DPAN / 2 + 1e-9);
    // 3 m away and 0.505 m below the camera: -9.6°, whose nearest grid tilt
    // is -9.4°.
    EXPECT_NEAR(Grid::tiltOf(3), vision.getLookRequest()->getTilt(), 1e-9);
}

TEST(ActiveVision, MovingTheHeadCostsByHowFarItTurns) {
    const struct {
        double pan, tilt, currentPan, currentTilt, expected;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.0, 1.0},
        {2.0, -0.5, 2.0, -0.5, 1.0},
        {-1.2, 0.4, -1.2, 0.4, 1.0},
        {MathUtils::PI, 0.0, 0.0, 0.0, std::exp(-2.0)},
        {0.0, 1.0, 0.0, 0.0, std::exp(-0.5)},
        {1.0, 0.0, 0.0, 0.0, std::exp(std::cos(1.0) - 1.0)},
        {-1.0, 0.0, 0.0, 0.0, std::exp(std::cos(1.0) - 1.0)},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(c.expected, ActiveVision::headMovementPenalization(c.pan, c.tilt, c.currentPan, c.currentTilt),
                    1e-12)
            << "from (" << c.currentPan << ", " << c.currentTilt << ") to (" << c.pan << ", " << c.tilt << ")";
    }
}

// A player seen at `bearing` (robot frame, rad), `distance` away on the
// ground.
perception::VisiblePlayer playerAt(double bearing, double distance) {
    perception::VisiblePlayer player;
    tesmera_lib::math::Pose3D place(distance * std::cos(bearing), distance * std::sin(bearing), 0.0);
    player.transformPosition(place);
    return player;
}

// The penalty compares the player's bearing in the robot's frame with the
// head's pan: it is lowest straight at the player on either side, not at
// the mirrored pan.
TEST(ActiveVision, PlayersInViewCostMostStraightAtThem) {
    const struct {
        double bearing, lowestPan;
    } cases[] = {
        {degrees(60), degrees(60)},   {degrees(-60), degrees(-60)},
        {degrees(100), degrees(100)}, {degrees(-25), degrees(-25)},
        // Behind the neck's reach: the nearest stop.
        {degrees(150), ActiveVision::PAN_LIMIT}, {degrees(-150), -ActiveVision::PAN_LIMIT},
    };
    for (const auto &c : cases) {
        const perception::VisiblePlayer player = playerAt(c.bearing, 2.0);
        const double tilt = std::atan2(-ActiveVision::CAMERA_ABOVE_PLAYER, 2.0);
        double lowest = 1e9;
        double lowestPan = 0.0;
        for (double pan = -ActiveVision::PAN_LIMIT; pan <= ActiveVision::PAN_LIMIT; pan += 0.001) {
            const double value = ActiveVision::obstaclesPenalization(pan, tilt, player);
            if (value < lowest) {
                lowest = value;
                lowestPan = pan;
            }
        }
        EXPECT_NEAR(c.lowestPan, lowestPan, 0.002) << "player at " << c.bearing;
        EXPECT_GT(ActiveVision::obstaclesPenalization(-c.lowestPan, tilt, player), lowest + 0.01)
            << "the mirrored pan is not the player's";
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
