/*
 * Tests PotentialFieldNavigation and SoccerPotentialField. Each case builds a BehaviorScene of
 * players and ball, sets a target, and checks either the field direction or the walk request that
 * behave produces. Every case makes a fresh scene and navigation object, so nothing carries over
 * from one case to the next. setTarget is always called before calculateFieldDirection or behave.
 * Where the arithmetic is simple the components are compared exactly; otherwise only the sign of
 * the sideways component, or whether it is present, is checked.
 */
#include "decision_making/behavior/PotentialFieldNavigation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "BehaviorScene.h"

namespace decision_making {
namespace behavior {
namespace {

using potential_field_navigation::SoccerPotentialField;
using testing::BehaviorScene;
using testing::degrees;
using testing::walkOf;
using Vector2 = tesmera_lib::math::Vector2<double>;

TEST(PotentialFieldNavigation, WithNobodyNearTheTargetPullsStraight) {
    BehaviorScene scene;
    PotentialFieldNavigation navigation;
    navigation.setTarget({3, 0});
    // The robot stands at the origin with the target 3 m along x, and the scene holds nobody else,
    // so only the target's pull acts.
    const Vector2 direction = navigation.calculateFieldDirection({0, 0}, scene.models());
    // Unit pull 10 plus inverse pull 10 / 3.
    EXPECT_NEAR(direction.x, 13.333333333333334, 1e-9);
    EXPECT_NEAR(direction.y, 0.0, 1e-12);
    // getFieldDirection returns the vector that the last calculateFieldDirection call produced.
    EXPECT_EQ(navigation.getFieldDirection(), direction);
}

// Robot at the origin walking to (3, 0), an opponent 0.8 m ahead: it pushes
// back and swirls the robot past it on the side away from it (on the left
// when straight ahead).
TEST(PotentialFieldNavigation, AnOpponentAheadSwirlsThePathToOneSide) {
    struct Case {
        const char *label;
        double opponentY;
        double sidewaysSign;
    };
    const Case cases[] = {
        {"on the line: the flag is clear, pass left", 0.0, 1},
        {"a little left: pass right", 0.1, -1},
        {"a little right: pass left", -0.1, 1},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.opponent(4, 0.8, c.opponentY);
        PotentialFieldNavigation navigation;
        navigation.setTarget({3, 0});
        const Vector2 direction = navigation.calculateFieldDirection({0, 0}, scene.models());
        // The expression gives -1, 0 or +1 from the sign of y, so a zero sideways component fails
        // every case, because each sidewaysSign is ±1.
        EXPECT_EQ((direction.y > 0) - (direction.y < 0), c.sidewaysSign) << c.label;
        // 13.3 sits just under the free pull of 13.333 from the first test, so any push back drops
        // x below it.
        EXPECT_LT(direction.x, 13.3) << c.label << ": pushed back";
    }
    // On the line: pull (13.333, 0), push 10 / 0.64 back and the swirl 10 / 0.64 left.
    BehaviorScene scene;
    scene.opponent(4, 0.8, 0.0);
    PotentialFieldNavigation navigation;
    navigation.setTarget({3, 0});
    const Vector2 direction = navigation.calculateFieldDirection({0, 0}, scene.models());
    // The push outweighs the pull at 0.8 m, so x turns negative: 13.333 - 15.625 = -2.292.
    EXPECT_NEAR(direction.x, 13.333333333333334 - 15.625, 1e-9);
    EXPECT_NEAR(direction.y, 15.625, 1e-9);
}

TEST(PotentialFieldNavigation, OnlyPlayersWithinTheirInfluenceRadiusCount) {
    struct Case {
        const char *label;
        bool teammate;
        double x;
        bool counts;
    };
    const Case cases[] = {
        {"opponent at 0.9 m", false, 0.9, true},
        {"opponent at 1.1 m", false, 1.1, false},
        {"teammate at 0.4 m", true, 0.4, true},
        {"teammate at 0.6 m", true, 0.6, false},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        if (c.teammate) {
            scene.teammate(3, c.x, 0);
        } else {
            scene.opponent(3, c.x, 0);
        }
        PotentialFieldNavigation navigation;
        navigation.setTarget({3, 0});
        const Vector2 direction = navigation.calculateFieldDirection({0, 0}, scene.models());
        // A player on the line to the target adds no sideways pull, so only a swirl can make y
        // nonzero, and that is read as the player having counted.
        EXPECT_EQ(std::fabs(direction.y) > 1e-9, c.counts) << c.label;
    }
}

// Near the opponent goal the player on the ball walks through opponents.
TEST(PotentialFieldNavigation, NearTheGoalThePlayerOnTheBallIgnoresOpponents) {
    struct Case {
        const char *label;
        double selfX;
        bool teammateNearerTheBall;
        bool opponentCounts;
    };
    const Case cases[] = {
        {"within 3 m of the goal, on the ball", 13, false, false},
        {"within 3 m, a teammate nearer the ball", 13, true, true},
        {"farther from the goal", 11, false, true},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        // The opponent stands 0.5 m ahead and 0.1 m off the line, inside the 0.9 m range shown
        // above. The self is 2 m from the target at x 13 and 4 m at x 11.
        scene.self(c.selfX, 0, 0).ball(c.selfX + 0.3, 0.5).opponent(5, c.selfX + 0.5, 0.1);
        if (c.teammateNearerTheBall) {
            // This teammate is 0.1 m from the ball, against the self's sqrt(0.09 + 0.25) = 0.58 m.
            // It is also 0.67 m from the self, outside a teammate's 0.5 m range, so it adds no
            // sideways term of its own.
            scene.teammate(9, c.selfX + 0.3, 0.6);
        }
        PotentialFieldNavigation navigation;
        navigation.setTarget({15, 0});
        const Vector2 direction = navigation.calculateFieldDirection({c.selfX, 0}, scene.models());
        EXPECT_EQ(std::fabs(direction.y) > 1e-9, c.opponentCounts) << c.label;
    }
}

TEST(PotentialFieldNavigation, TurnsTowardTheDirectionAndSprintsAlongIt) {
    struct Case {
        const char *label;
        double selfPsi;
        double forward;
        double turn;
    };
    // The sprint set: 0.9 m/s forward, 115 deg/s; turning eats the translation.
    const Case cases[] = {
        {"facing the target", 0, 0.9, 0},
        {"facing the field's y", degrees(90), 0, -degrees(115)},
        {"facing away, the short way round", degrees(-179), 0, degrees(115)},
    };
    for (const Case &c : cases) {
        BehaviorScene scene;
        scene.self(0, 0, c.selfPsi);
        PotentialFieldNavigation navigation;
        navigation.setTarget({3, 0});
        navigation.behave(scene.models());
        // walkOf yields something that tests as a boolean; ASSERT_TRUE ends the test before an
        // empty result is dereferenced.
        auto walk = walkOf(navigation.getMovementRequest());
        ASSERT_TRUE(walk) << c.label;
        EXPECT_EQ(walk->getWalkMode(), control::WalkMode::SPRINT) << c.label;
        EXPECT_NEAR(walk->getVelocity().translationX, c.forward, 1e-9) << c.label;
        // Facing 90°, the target lies at -90°, so the turn is negative. Facing -179°, the target
        // lies at +179° rather than -181°, so the turn is positive.
        EXPECT_NEAR(walk->getVelocity().psi, c.turn, 1e-9) << c.label;
    }
}

TEST(SoccerPotentialField, BuildsTheObjectsOfEachSoccerThing) {
    SoccerPotentialField field;
    // A heading of 90° places the third object 0.5 m along +y from the target, at (10, 2.5).
    field.addTargetDipole({10, 2}, degrees(90));
    ASSERT_EQ(field.getObjects().size(), 3u);
    EXPECT_NEAR(field.getObjects()[2].getPosition().x, 10.0, 1e-12) << "0.5 m from the target";
    EXPECT_NEAR(field.getObjects()[2].getPosition().y, 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(field.getObjects()[2].getAtractionFactor(), 10.0) << "the pole pushes";

    // clear empties the object list, so the border objects start again at index 0.
    field.clear();
    field.addXFieldBorder({3, 4});
    field.addYFieldBorder({3, 4});
    ASSERT_EQ(field.getObjects().size(), 4u);
    // The x borders sit at x = ±15 and keep the point's y; the y borders sit at y = ±10 and keep
    // its x.
    const Vector2 borders[] = {{-15, 4}, {15, 4}, {3, -10}, {3, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(field.getObjects()[i].getPosition(), borders[i]) << i;
        EXPECT_DOUBLE_EQ(field.getObjects()[i].getAtractionFactor(), 5.0) << i;
    }
    // At the centre of the x borders their pushes cancel.
    field.clear();
    field.addXFieldBorder({0, 0});
    EXPECT_NEAR(field.calculateFieldDirection({0, 0}).x, 0.0, 1e-12);
}

} // namespace
} // namespace behavior
} // namespace decision_making
