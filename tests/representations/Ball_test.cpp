/*
 * Tests the Ball record: each of its four poses keeps its last finite value when handed a NaN or
 * infinite pose, it starts relevant at the origin, and its age runs from the last sighting.
 */
#include "representations/Ball.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

using representations::Ball;
using tesmera_lib::math::Pose2D;

// The record never holds a value that is not finite: a lost or broken
// estimate leaves the last sound one in place (readers see isRelevant()).
TEST(Ball, APoseThatIsNotFiniteLeavesTheLastOneInPlace) {
    // Ties a setter and getter pair to a label, so that one loop covers all four poses.
    struct Field {
        const char *name;
        std::function<void(Ball &, const Pose2D &)> set;
        std::function<const Pose2D &(const Ball &)> get;
    };
    for (const Field &f : {Field{"position", &Ball::setPosition, &Ball::getPosition},
                           Field{"local position", &Ball::setLocalPosition, &Ball::getLocalPosition},
                           Field{"velocity", &Ball::setVelocity, &Ball::getVelocity},
                           Field{"local velocity", &Ball::setLocalVelocity, &Ball::getLocalVelocity}}) {
        // Each bad pose makes a single component non-finite: first y, then the angle, then x.
        for (const Pose2D &bad : {Pose2D(0.0, NAN, 2.0), Pose2D(NAN, 1.0, 2.0), Pose2D(0.0, 1.0, INFINITY)}) {
            Ball ball;
            // A sound pose is set first, so the check shows the bad one did not replace it.
            f.set(ball, Pose2D(0.5, 1.0, -2.0));
            f.set(ball, bad);
            EXPECT_DOUBLE_EQ(f.get(ball).psi, 0.5) << f.name;
            EXPECT_DOUBLE_EQ(f.get(ball).translationX, 1.0) << f.name;
            EXPECT_DOUBLE_EQ(f.get(ball).translationY, -2.0) << f.name;
        }
    }
}

TEST(Ball, StartsRelevantAtTheCentreSpotAndAgesFromTheLastSighting) {
    Ball ball;
    EXPECT_TRUE(ball.isRelevant());
    EXPECT_DOUBLE_EQ(ball.getPosition().translationX, 0.0);
    ball.setLastSeenTime(7.5);
    ball.setLastHeardTime(9.0);
    // 10.0 - 7.5 = 2.5: the hearing at 9.0 does not change the age, which runs from the last
    // sighting only.
    EXPECT_DOUBLE_EQ(ball.getAge(10.0), 2.5);
}

} // namespace
