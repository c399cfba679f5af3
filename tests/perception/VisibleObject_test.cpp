/*
 * Tests the geometry of seen objects: the polar triple (distance, horizontal angle, latitude angle
 * in degrees) is turned into a camera-frame vector, and the distance and angles are read back from
 * that vector. It also checks how names map to object types and how transformPosition moves a
 * point object, or both end points of a line, through a pose. The polar values are read leniently,
 * so garbage or missing numbers count as 0 instead of failing.
 */
#include "perception/VisibleObject.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "PerceptionTestSupport.h"
#include "tesmera_lib/math/Pose3D.h"

using ObjectNode = perception::testing::ParsedExpression;
using perception::testing::expectVectorNear;
using perception::VisibleBall;
using perception::VisibleFlag;
using perception::VisibleGoalPost;
using perception::VisibleLine;
using perception::VisibleObject;
using perception::VisibleObjectType;
using representations::FlagType;
using representations::GoalPostType;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using tesmera_lib::math::Vector3;

namespace {

// Written out in full so the expected vectors in the cases below can be computed from exact
// angles.
const double PI = 3.141592653589793;

// One polar expression together with the camera-frame vector it should turn into.
struct PolarCase {
    const char *expression;
    Vector3<double> expected;
};

class LenientPolarPosition : public ::testing::TestWithParam<PolarCase> {};

// The ball is built straight from the parsed node, so this goes through the same polar reading
// that every point object uses.
TEST_P(LenientPolarPosition, ConvertsToTheCameraFrame) {
    ObjectNode tree(GetParam().expression);
    VisibleBall ball(tree.node());
    expectVectorNear(GetParam().expected, ball.getPosition());
}

// Worked case: (pol 10 0 30) has a latitude of 30 degrees, so x = 10·cos 30° ≈ 8.66 and z = 10·sin
// 30° = 5; a horizontal angle of 90 degrees instead turns the distance onto +y.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientPolarPosition,
    ::testing::Values(
        PolarCase{"(B (pol 2 90 0))", Vector3<double>(0, 2, 0)},
        PolarCase{"(B (pol 10 0 30))", Vector3<double>(10 * std::cos(PI / 6), 0, 5)},
        PolarCase{"(B (pol 1 180 0))", Vector3<double>(-1, 0, 0)},
        PolarCase{"(B (pol 4 -90 -90))", Vector3<double>(0, 0, -4)},
        // The key is not looked at; the value is what counts.
        PolarCase{"(B (xyz 2 90 0))", Vector3<double>(0, 2, 0)},
        // Non-numeric and missing numbers read as 0; a numeric prefix counts.
        PolarCase{"(B (pol abc 90 0))", Vector3<double>(0, 0, 0)},
        PolarCase{"(B (pol 2 abc 0))", Vector3<double>(2, 0, 0)},
        PolarCase{"(B (pol 2.5xyz 0 0))", Vector3<double>(2.5, 0, 0)},
        PolarCase{"(B (pol 3 0))", Vector3<double>(3, 0, 0)},
        PolarCase{"(B (pol 3))", Vector3<double>(3, 0, 0)},
        PolarCase{"(B (pol))", Vector3<double>(0, 0, 0)},
        // Two blanks make an empty second token, so 90 is read as the
        // vertical angle.
        PolarCase{"(B (pol 2  90))", Vector3<double>(0, 0, 2)},
        // Without the polar child the object stays at the origin.
        PolarCase{"(B)", Vector3<double>(0, 0, 0)}));

// Angles come back in radians from the plain getters and in degrees from the Deg getters.
TEST(VisibleObject, AnglesAndDistanceOfAPosition) {
    ObjectNode tree("(B (pol 2 90 0))");
    VisibleBall ball(tree.node());
    EXPECT_NEAR(PI / 2, ball.getHorizontalAngle(), 1e-12);
    EXPECT_NEAR(90.0, ball.getHorizontalAngleDeg(), 1e-9);
    EXPECT_NEAR(0.0, ball.getLatitudeAngle(), 1e-12);

    // The looser tolerances allow for the distance being taken in single precision (see the next
    // test).
    ObjectNode flagTree("(F1L (pol 10 -45 30))");
    VisibleFlag flag(flagTree.node());
    EXPECT_NEAR(10.0, flag.getDistance(), 1e-5);
    EXPECT_NEAR(-45.0, flag.getHorizontalAngleDeg(), 1e-9);
    EXPECT_NEAR(30.0, flag.getLatitudeAngleDeg(), 1e-4);
}

// sqrt(3) for (1, 1, 1) is compared bit-for-bit with the float result and must differ from the
// double one, so the distance is worked out in float and then widened.
TEST(VisibleObject, DistanceIsTakenInSinglePrecision) {
    VisibleObject object("B", VisibleObjectType::BALL, Vector3<double>(1, 1, 1));
    EXPECT_EQ(static_cast<double>(std::sqrt(3.0f)), object.getDistance());
    EXPECT_NE(std::sqrt(3.0), object.getDistance());
}

// With a zero vector there is no direction, so the latitude is NaN, and that holds for the degree
// form as well.
TEST(VisibleObject, LatitudeOfAnObjectAtTheOriginIsNotANumber) {
    VisibleObject object;
    EXPECT_TRUE(std::isnan(object.getLatitudeAngle()));
    EXPECT_TRUE(std::isnan(object.getLatitudeAngleDeg()));
}

TEST(VisibleObject, DefaultIsAnUnknownObjectAtTheOrigin) {
    VisibleObject object;
    EXPECT_EQ("unknown", object.getName());
    EXPECT_EQ(VisibleObjectType::NONE, object.getVisibleObjectType());
    EXPECT_EQ(Vector3<double>(), object.getPosition());
}

// One object name together with the type that setObjectType should give for it.
struct TypeCase {
    const char *name;
    VisibleObjectType::VISIBLE_OBJECT_TYPE expected;
};

class SetObjectType : public ::testing::TestWithParam<TypeCase> {};

// The object starts as a LINE, so any name that is not recognised shows up as LINE after the call.
TEST_P(SetObjectType, MapsServerNamesAndKeepsTheTypeForOthers) {
    // Start from a line so that "leaves the type unchanged" is visible.
    VisibleObject object("x", VisibleObjectType::LINE, Vector3<double>());
    object.setObjectType(GetParam().name);
    EXPECT_EQ(GetParam().expected, object.getVisibleObjectType()) << GetParam().name;
}

// " B\t" maps to BALL because blanks are trimmed, while "b" and "F3L" do not match and keep LINE;
// the empty name also keeps LINE.
INSTANTIATE_TEST_SUITE_P(
    Names, SetObjectType,
    ::testing::Values(TypeCase{"F1L", VisibleObjectType::FLAG}, TypeCase{"F2L", VisibleObjectType::FLAG},
                      TypeCase{"F1R", VisibleObjectType::FLAG}, TypeCase{"F2R", VisibleObjectType::FLAG},
                      TypeCase{"G1L", VisibleObjectType::GOAL_POST}, TypeCase{"G2L", VisibleObjectType::GOAL_POST},
                      TypeCase{"G1R", VisibleObjectType::GOAL_POST}, TypeCase{"G2R", VisibleObjectType::GOAL_POST},
                      TypeCase{"B", VisibleObjectType::BALL}, TypeCase{"P", VisibleObjectType::PLAYER},
                      TypeCase{" B\t", VisibleObjectType::BALL}, TypeCase{"b", VisibleObjectType::LINE},
                      TypeCase{"F3L", VisibleObjectType::LINE}, TypeCase{"", VisibleObjectType::LINE}));

// The node name selects both the general object type and the goal post's own type.
TEST(VisibleObject, NodeGivesNameAndType) {
    ObjectNode tree("(G2R (pol 30.91 -19.70 0.38))");
    VisibleGoalPost post(tree.node());
    EXPECT_EQ("G2R", post.getName());
    EXPECT_EQ(VisibleObjectType::GOAL_POST, post.getVisibleObjectType());
    EXPECT_EQ(GoalPostType::G2R, post.getGoalPostType());
}

// A 90 degree turn about z takes (1, 0, 0) to (0, 1, 0), and adding the translation (0, 0, 0.5)
// then gives (0, 1, 0.5).
TEST(VisibleObject, TransformPositionAppliesRotationThenTranslation) {
    VisibleObject object("B", VisibleObjectType::BALL, Vector3<double>(1, 0, 0));
    Pose3D pose(RotationMatrix().rotateZ(PI / 2), Vector3<double>(0, 0, 0.5));
    object.transformPosition(pose);
    expectVectorNear(Vector3<double>(0, 1, 0.5), object.getPosition());
}

TEST(VisibleFlag, TypeFromTheNodeName) {
    ObjectNode right("(F2R (pol 1 2 3))");
    EXPECT_EQ(FlagType::F2R, VisibleFlag(right.node()).getFlagType());
    ObjectNode left("(F1L (pol 1 2 3))");
    EXPECT_EQ(FlagType::F1L, VisibleFlag(left.node()).getFlagType());
}

// Building a flag from its type alone also sets the name, so both routes into VisibleFlag give the
// same name.
TEST(VisibleFlag, FromTypeAndPositionIsNamedAfterTheFlag) {
    VisibleFlag flag(FlagType::F2L, Vector3<double>(1, 2, 3));
    EXPECT_EQ("F2L", flag.getName());
    EXPECT_EQ(FlagType::F2L, flag.getFlagType());
    EXPECT_EQ(VisibleObjectType::FLAG, flag.getVisibleObjectType());
    EXPECT_EQ(Vector3<double>(1, 2, 3), flag.getPosition());
}

// The first polar child becomes the main position and the second becomes position 2, with its own
// distance and angle getters.
TEST(VisibleLine, ReadsBothEndPoints) {
    ObjectNode tree("(L (pol 2 90 0) (pol 10 0 30))");
    VisibleLine line(tree.node());
    EXPECT_EQ("L", line.getName());
    EXPECT_EQ(VisibleObjectType::LINE, line.getVisibleObjectType());
    expectVectorNear(Vector3<double>(0, 2, 0), line.getPosition());
    expectVectorNear(Vector3<double>(10 * std::cos(PI / 6), 0, 5), line.getPosition2());
    EXPECT_NEAR(10.0, line.getDistance2(), 1e-5);
    EXPECT_NEAR(0.0, line.getHorizontalAngle2(), 1e-12);
    EXPECT_NEAR(0.0, line.getHorizontalAngleDeg2(), 1e-9);
    EXPECT_NEAR(PI / 6, line.getLatitudeAngle2(), 1e-6);
    EXPECT_NEAR(30.0, line.getLatitudeAngleDeg2(), 1e-4);
}

// Garbage in the second end point gives the zero vector, and so does leaving the second end out.
TEST(VisibleLine, SecondEndPointIsLenientAndZeroWhenMissing) {
    ObjectNode garbled("(L (pol 2 90 0) (pol x 0 0))");
    EXPECT_EQ(Vector3<double>(), VisibleLine(garbled.node()).getPosition2());
    ObjectNode cut("(L (pol 2 90 0))");
    EXPECT_EQ(Vector3<double>(), VisibleLine(cut.node()).getPosition2());
}

// (1, 0, 0) turns to (0, 1, 0) and (0, 2, 0) turns to (-2, 0, 0); adding (1, 1, 1) to each gives
// (1, 2, 1) and (-1, 1, 1). Calling through the base reference shows the override moves both ends.
TEST(VisibleLine, TransformMovesBothEndPoints) {
    VisibleLine line(Vector3<double>(1, 0, 0), Vector3<double>(0, 2, 0));
    Pose3D pose(RotationMatrix().rotateZ(PI / 2), Vector3<double>(1, 1, 1));
    // Through the base class, as the world model does it.
    VisibleObject &object = line;
    object.transformPosition(pose);
    expectVectorNear(Vector3<double>(1, 2, 1), line.getPosition());
    expectVectorNear(Vector3<double>(-1, 1, 1), line.getPosition2());
}

} // namespace
