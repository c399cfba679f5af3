#include "decision_making/behavior/DribbleBall.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"
#include "decision_making/behavior/BehaviorFactory.h"

namespace decision_making {
namespace behavior {
namespace {

using testing::BehaviorScene;
using testing::degrees;
using Vector2 = DribbleBall::Vector2;

// How the field at the ball is built: which borders push, where the pull
// sits and how many dipoles pull.
TEST(DribbleBall, BuildsTheFieldFromBordersAndGoalDipoles) {
    struct Case {
        const char *label;
        double ballX, ballY;
        bool xBorder;
        double targetX; // of the first pull
        int dipoles;
    };
    const Case cases[] = {
        {"midfield, in line with the goal: touch lines only", 5, 0, false, 15, 1},
        {"own half: the goal lines push too", -5, 0, true, 15, 1},
        {"off the goal mouth: the goal lines push", 5, 3, true, 15, 1},
        {"corner: goal lines push, one dipole", 14, 3, true, 15, 1},
        // r = |(14, 0.5) - (15, 0)| = 1.118: the pull 1.882 m behind the line.
        {"in front of the goal: the pull behind the line, three dipoles", 14, 0.5, false,
         15 + 3 - std::hypot(1.0, 0.5), 3},
        {"2.5 m out: behind the line, one dipole", 12.5, 0, false, 15.5, 1},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(c.ballX - 1, c.ballY, 0).ball(c.ballX, c.ballY);
        DribbleBall dribble;
        dribble.calculateDribbleDirection(Vector2(c.ballX, c.ballY), scene.models());
        const auto &objects = dribble.getField().getObjects();
        // Borders come two objects each; each dipole three.
        const std::size_t borders = c.xBorder ? 4 : 2;
        ASSERT_EQ(borders + 3 * c.dipoles, objects.size()) << c.label;
        EXPECT_NEAR(c.targetX, objects[borders].getPosition().x, 1e-9) << c.label;
        EXPECT_EQ(0.0, objects[borders].getPosition().y) << c.label;
    }
}

TEST(DribbleBall, LeadsTheBallToTheGoalAndRoundNearbyPlayers) {
    struct Case {
        const char *label;
        double ballX, ballY;
        // An opponent near the ball; none when NaN.
        double opponentX, opponentY;
        double minX;     // the direction's x at least (unit length)
        double ySign;    // of the direction's y; 0: |y| small
    };
    const Case cases[] = {
        {"nobody near: straight at the goal", 0, 0, NAN, 0, 0.99, 0},
        {"goal to the left: leftward", 5, -6, NAN, 0, 0.5, 1},
        {"opponent ahead, a little left: pass it on the right", 0, 0, 1, 0.3, -1, -1},
        {"opponent ahead, a little right: pass it on the left", 0, 0, 1, -0.3, -1, 1},
        {"opponent 2.5 m off: ignored", 0, 0, 2.5, 0.3, 0.99, 0},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(c.ballX - 1, c.ballY, 0).ball(c.ballX, c.ballY);
        if (!std::isnan(c.opponentX)) {
            scene.opponent(3, c.opponentX, c.opponentY);
        }
        DribbleBall dribble;
        const Vector2 d = dribble.calculateDribbleDirection(Vector2(c.ballX, c.ballY), scene.models());
        const Vector2 unit = d / d.abs();
        EXPECT_GE(unit.x, c.minX) << c.label;
        if (c.ySign == 0) {
            EXPECT_NEAR(0.0, unit.y, 0.1) << c.label;
        } else {
            EXPECT_GT(c.ySign * unit.y, 0.0) << c.label;
        }
    }
}

// Conducting starts on small errors (bearing 20 degrees, heading 40) and
// stops on larger ones (30, 60), and never at the ball.
TEST(DribbleBall, SwitchesBetweenApproachAndConductWithHysteresis) {
    struct Step {
        double bearingDegrees; // of the ball seen from the robot, off the way
        double headingDegrees; // of the robot, off the way
        double distance;       // robot to ball, m
        int state;
    };
    struct Case {
        const char *label;
        std::vector<Step> steps;
    };
    const int A = DribbleBall::APPROACH;
    const int C = DribbleBall::CONDUCT;
    const Case cases[] = {
        {"behind the ball and aligned: conduct", {{5, 5, 0.3, C}}},
        {"bearing 25: not yet", {{25, 0, 0.3, A}}},
        {"heading 45: not yet", {{0, 45, 0.3, A}}},
        {"conducting, bearing 25 then 35: on, then off", {{0, 0, 0.3, C}, {25, 0, 0.3, C}, {35, 0, 0.3, A}}},
        {"conducting, heading 50 then 65: on, then off", {{0, 0, 0.3, C}, {0, 50, 0.3, C}, {0, 65, 0.3, A}}},
        {"conducting, large errors at the ball: on", {{0, 0, 0.3, C}, {80, 80, 0.05, C}}},
    };
    for (const Case &c : cases) {
        BehaviorFactory factory;
        DribbleBall &dribble = factory.getDribbleBall();
        // Ball at midfield, nobody near: the way is +x.
        for (const Step &s : c.steps) {
            BehaviorScene scene;
            const double bearing = degrees(s.bearingDegrees);
            scene.self(5 - s.distance * std::cos(bearing), -s.distance * std::sin(bearing), degrees(s.headingDegrees))
                .ball(5, 0);
            dribble.behave(scene.models());
            EXPECT_EQ(s.state, dribble.getState()) << c.label << " at " << s.bearingDegrees << "/"
                                                   << s.headingDegrees;
            const auto request = dribble.getMovementRequest();
            ASSERT_TRUE(request) << c.label;
            if (s.state == C) {
                EXPECT_EQ(factory.getFollowLine().getMovementRequest(), request) << c.label;
            } else {
                EXPECT_EQ(factory.getCircleBall().getMovementRequest(), request) << c.label;
            }
        }
    }
}

TEST(DribbleBall, GoesStraightForTheBallWhenAnOpponentPressesOutsideTheCorners) {
    struct Case {
        const char *label;
        double ballX, ballY, opponentX, opponentY;
        // m, how far beside the ball the robot stands.
        double selfOffset;
        bool straight;
    };
    const Case cases[] = {
        {"opponent 0.5 m from the ball, robot 1.2 m off: straight", 5, 0, 5.5, 0.2, 1.2, true},
        {"opponent 1.5 m from the ball: circle", 5, 0, 6.5, 0.2, 1.2, false},
        {"opponent 0.5 m off, in a corner: circle", 14, 3, 14.3, 3.3, 1.2, false},
        // The walk would stop short of a ball at the opponent's feet, 1 m
        // from the opponent.
        {"opponent 0.5 m off, robot 0.9 m from the ball: circle", 5, 0, 5.5, 0.2, 0.9, false},
        {"opponent 0.5 m off, robot at the ball: circle", 5, 0, 5.5, 0.2, 0.5, false},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        // Facing away from the goal, beside the ball: approaching.
        scene.self(c.ballX, c.ballY + c.selfOffset, degrees(180))
            .ball(c.ballX, c.ballY)
            .opponent(3, c.opponentX, c.opponentY);
        BehaviorFactory factory;
        DribbleBall &dribble = factory.getDribbleBall();
        dribble.behave(scene.models());
        ASSERT_EQ(DribbleBall::APPROACH, dribble.getState()) << c.label;
        Behavior &expected = c.straight ? static_cast<Behavior &>(factory.getNavigateToBall())
                                        : static_cast<Behavior &>(factory.getCircleBall());
        ASSERT_TRUE(dribble.getMovementRequest()) << c.label;
        EXPECT_EQ(expected.getMovementRequest(), dribble.getMovementRequest()) << c.label;
    }
}

} // namespace
} // namespace behavior
} // namespace decision_making
