/*
 * Tests VisiblePlayer, which reads a team, an id and named body parts from a "P" node. Its
 * position is the mean of the body parts, and that mean moves together with every part under a
 * transform. Body parts are kept in a name-keyed map, so they are listed in sorted order and the
 * first sighting of a name wins. The id and body-part numbers are converted strictly and throw
 * boost::bad_lexical_cast, unlike the lenient polar reading of other objects.
 */
#include "perception/VisiblePlayer.h"

#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tesmera_lib/math/Pose3D.h"
#include "PerceptionTestSupport.h"

using PlayerNode = perception::testing::ParsedExpression;
using perception::testing::expectVectorNear;
using perception::VisibleObject;
using perception::VisibleObjectType;
using perception::VisiblePlayer;
using tesmera_lib::math::Pose3D;
using tesmera_lib::math::RotationMatrix;
using tesmera_lib::math::Vector3;

namespace {

const double PI = 3.141592653589793;

// The position is the mean ((1 + 3) / 2, 0, 0) = (2, 0, 0), and the name stays "unknown" even
// though the node is called P.
TEST(VisiblePlayer, TeamIdAndMeanOfTheBodyParts) {
    // rfoot at (1, 0, 0) and head at (3, 0, 0); head sorts first.
    PlayerNode tree("(P (team Opp) (id 3) (rfoot (pol 1 0 0)) (head (pol 3 0 0)))");
    VisiblePlayer player(tree.node());
    EXPECT_EQ("Opp", player.getTeamName());
    EXPECT_EQ(3, player.getId());
    EXPECT_EQ(VisibleObjectType::PLAYER, player.getVisibleObjectType());
    EXPECT_EQ("unknown", player.getName());
    expectVectorNear(Vector3<double>(2, 0, 0), player.getPosition());
    EXPECT_EQ((std::vector<std::string>{"head", "rfoot"}), player.getAllBodyParts());
    expectVectorNear(Vector3<double>(3, 0, 0), player.getBodyPartPosition("head"));
}

// Each part's vector length is its polar distance, and a negative horizontal angle puts the right
// arm at negative y.
TEST(VisiblePlayer, OwnLowerArmsAsTheServerSendsThem) {
    PlayerNode tree("(P (team Tesmera) (id 7) (rlowerarm (pol 0.18 -33.82 -22.97)) "
                    "(llowerarm (pol 0.19 36.29 -22.17)))");
    VisiblePlayer player(tree.node());
    EXPECT_EQ("Tesmera", player.getTeamName());
    EXPECT_EQ(7, player.getId());
    EXPECT_EQ((std::vector<std::string>{"llowerarm", "rlowerarm"}), player.getAllBodyParts());
    const Vector3<double> right = player.getBodyPartPosition("rlowerarm");
    EXPECT_NEAR(0.18, right.abs(), 1e-6);
    EXPECT_LT(right.y, 0.0);
    // With two parts, the mean is half their sum.
    expectVectorNear((right + player.getBodyPartPosition("llowerarm")) * 0.5, player.getPosition());
}

TEST(VisiblePlayer, WithoutBodyPartsStaysAtTheOrigin) {
    PlayerNode tree("(P (team Opp) (id 3))");
    VisiblePlayer player(tree.node());
    EXPECT_EQ(Vector3<double>(), player.getPosition());
    EXPECT_TRUE(player.getAllBodyParts().empty());
}

// Read from a node with no team child, the team is empty and the id is 0; only a default-built
// player has the team "unknown" and the type NONE.
TEST(VisiblePlayer, FromANodeTheTeamIsEmptyUntilGiven) {
    PlayerNode tree("(P (head (pol 1 0 0)))");
    VisiblePlayer fromNode(tree.node());
    EXPECT_EQ("", fromNode.getTeamName());
    EXPECT_EQ(0, fromNode.getId());

    VisiblePlayer byDefault;
    EXPECT_EQ("unknown", byDefault.getTeamName());
    EXPECT_EQ(0, byDefault.getId());
    EXPECT_EQ(VisibleObjectType::NONE, byDefault.getVisibleObjectType());
}

// The second head, at distance 5, is dropped, so the mean is just the first head.
TEST(VisiblePlayer, TheFirstSightingOfABodyPartWins) {
    PlayerNode tree("(P (head (pol 1 0 0)) (head (pol 5 0 0)))");
    VisiblePlayer player(tree.node());
    EXPECT_EQ(std::vector<std::string>{"head"}, player.getAllBodyParts());
    expectVectorNear(Vector3<double>(1, 0, 0), player.getPosition());
}

// A part with no polar child is skipped, and the remaining part alone gives the position.
TEST(VisiblePlayer, BodyPartWithoutItsPolarChildIsLeftOut) {
    PlayerNode tree("(P (team Opp) (head (pol 1 0 0)) (rfoot))");
    VisiblePlayer player(tree.node());
    EXPECT_EQ(std::vector<std::string>{"head"}, player.getAllBodyParts());
    expectVectorNear(Vector3<double>(1, 0, 0), player.getPosition());
}

// Id and body-part coordinates are read strictly; a missing number is as bad
// as a malformed one.
class StrictPlayerValue : public ::testing::TestWithParam<const char *> {};

TEST_P(StrictPlayerValue, ThrowsTheBadCastError) {
    PlayerNode tree(GetParam());
    // The exception leaves the constructor, so no half-built player remains.
    EXPECT_THROW(VisiblePlayer player(tree.node()), boost::bad_lexical_cast) << GetParam();
}

// "7.5" is rejected for the integer id, and "1.5m" is rejected for a coordinate; a trailing blank
// leaves an empty token that also fails.
INSTANTIATE_TEST_SUITE_P(Cases, StrictPlayerValue,
                         ::testing::Values("(P (id seven))", "(P (id 7.5))", "(P (id))", "(P (id ))",
                                           "(P (head (pol 1 x 0)))", "(P (head (pol 1.5m 0 0)))",
                                           "(P (head (pol 1 0)))", "(P (head (pol 1)))", "(P (head (pol)))",
                                           "(P (head (pol 1 0 )))",
                                           // A duplicate is ignored, but its numbers are still checked.
                                           "(P (head (pol 1 0 0)) (head (pol 1 0 y)))"));

// Setting a name that already exists is ignored, so the first value stays.
TEST(VisiblePlayer, SetBodyPartAddsOnlyNewNames) {
    VisiblePlayer player;
    player.setBodyPartPosition("head", Vector3<double>(1, 2, 3));
    player.setBodyPartPosition("head", Vector3<double>(4, 5, 6));
    EXPECT_EQ(Vector3<double>(1, 2, 3), player.getBodyPartPosition("head"));
}

// Looking up an unknown name adds it with a zero vector, so a lookup changes the part list.
TEST(VisiblePlayer, AskingForAnAbsentBodyPartInsertsItAtZero) {
    VisiblePlayer player;
    EXPECT_EQ(Vector3<double>(), player.getBodyPartPosition("lfoot"));
    EXPECT_EQ(std::vector<std::string>{"lfoot"}, player.getAllBodyParts());
}

// The mean (2, 0, 0) and each part turn 90 degrees about z and then rise by 1, giving (0, 2, 1),
// (0, 1, 1) and (0, 3, 1).
TEST(VisiblePlayer, TransformMovesTheMeanAndEveryBodyPart) {
    PlayerNode tree("(P (head (pol 1 0 0)) (lfoot (pol 3 0 0)))");
    VisiblePlayer player(tree.node());
    Pose3D pose(RotationMatrix().rotateZ(PI / 2), Vector3<double>(0, 0, 1));
    VisibleObject &object = player;
    object.transformPosition(pose);
    expectVectorNear(Vector3<double>(0, 2, 1), player.getPosition());
    expectVectorNear(Vector3<double>(0, 1, 1), player.getBodyPartPosition("head"));
    expectVectorNear(Vector3<double>(0, 3, 1), player.getBodyPartPosition("lfoot"));
}

} // namespace
