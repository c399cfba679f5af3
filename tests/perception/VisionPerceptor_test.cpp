/*
 * Tests VisionPerceptor, which walks the children of a "See" node and builds one shared
 * VisibleObject of the right subclass for each child it recognises, keeping the message order.
 * Children with unknown names, or lacking required polar children, are dropped without affecting
 * the rest. The tests cover a recorded message, every prefix of that message and a recorded stream
 * of server messages. A player's strict number conversion is the only failure that escapes the
 * constructor.
 */
#include "perception/VisionPerceptor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "perception/Perceptor.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisiblePlayer.h"
#include "PerceptionTestSupport.h"
#include "Script.h"
#include "utils/parser/Parser.h"

using perception::Perceptor;
using perception::VisibleFlag;
using perception::VisibleGoalPost;
using perception::VisibleLine;
using perception::VisibleObject;
using perception::VisibleObjectType;
using perception::VisiblePlayer;
using perception::VisionPerceptor;
using tesmera_lib::math::Vector3;
using Type = VisibleObjectType::VISIBLE_OBJECT_TYPE;

namespace {

// A "See" expression recorded from the server: two goal posts, two flags, the
// ball, the player's own lower arms, an opponent, a teammate and 17 lines.
const std::string RECORDED_SEE =
    "(See (G2R (pol 20.01 4.33 0.78)) (G1R (pol 20.03 10.17 0.87)) (F1R (pol 22.39 33.95 -1.31)) "
    "(F2R (pol 22.35 -19.09 -1.57)) (B (pol 5.02 7.60 -5.81)) (P (team Tesmera) (id 7) (rlowerarm (pol 0.18 "
    "-34.14 -23.10)) (llowerarm (pol 0.18 36.67 -22.51))) (P (team Opp) (id 3) (head (pol 7.08 15.49 0.09)) "
    "(rlowerarm (pol 7.20 14.42 -0.51)) (llowerarm (pol 7.25 15.93 -0.57)) (rfoot (pol 7.12 14.97 -4.10)) "
    "(lfoot (pol 7.14 15.99 -4.11))) (P (team Tesmera) (id 8) (head (pol 2.24 32.88 -0.04)) (rlowerarm (pol "
    "2.34 29.34 -1.69)) (llowerarm (pol 2.41 33.58 -1.74)) (rfoot (pol 2.31 31.27 -13.27)) (lfoot (pol 2.34 "
    "34.11 -13.24))) (L (pol 11.19 -56.03 -2.91) (pol 8.27 59.96 -3.78)) (L (pol 22.36 -19.11 -1.31) (pol "
    "22.37 33.81 -1.53)) (L (pol 22.37 34.08 -1.27) (pol 12.59 60.19 -2.56)) (L (pol 22.33 -19.44 -1.42) (pol "
    "10.84 -59.87 -3.01)) (L (pol 18.45 16.63 -1.84) (pol 18.46 -2.19 -1.82)) (L (pol 18.46 16.64 -1.55) (pol "
    "20.22 15.80 -1.59)) (L (pol 18.45 -2.26 -1.65) (pol 20.23 -1.46 -1.66)) (L (pol 7.01 7.47 -4.49) (pol "
    "6.74 17.56 -4.70)) (L (pol 6.73 17.75 -4.84) (pol 5.96 26.50 -5.41)) (L (pol 5.96 26.05 -5.32) (pol 4.81 "
    "30.99 -6.50)) (L (pol 4.81 31.00 -6.56) (pol 3.62 27.07 -8.94)) (L (pol 3.62 27.02 -8.78) (pol 3.04 7.68 "
    "-10.36)) (L (pol 3.03 7.76 -10.39) (pol 3.60 -11.44 -8.89)) (L (pol 3.60 -11.52 -8.80) (pol 4.79 -15.91 "
    "-6.65)) (L (pol 4.79 -15.90 -6.56) (pol 5.95 -11.44 -5.28)) (L (pol 5.94 -11.20 -5.36) (pol 6.74 -2.62 "
    "-4.69)) (L (pol 6.72 -2.83 -4.82) (pol 7.02 7.19 -4.40)))";

// The parse tree of one message; the perceptor reads its first top-level
// expression, which a cut-off message may lack.
class SeeTree {
public:
    // Parses the whole message; the perceptor is later given the first top-level expression.
    explicit SeeTree(const std::string &message) : parsed(message) {}
    // Returns null when a cut-off message has no top-level expression, and callers must check for
    // that before dereferencing.
    utils::parser::ParserTreeNode *see() { return parsed.tree().getChild(0); }

private:
    perception::testing::ParsedExpression parsed;
};

// Reduces a result to its sequence of object types, which makes order and count easy to compare.
std::vector<Type> kindsOf(const std::vector<std::shared_ptr<VisibleObject>> &objects) {
    std::vector<Type> kinds;
    for (const auto &object : objects) {
        kinds.push_back(object->getVisibleObjectType());
    }
    return kinds;
}

std::vector<Type> kindsSeenIn(const std::string &message) {
    SeeTree tree(message);
    // The perceptor is a temporary, and the shared pointers it hands out keep the objects alive
    // after it is gone.
    return kindsOf(VisionPerceptor(*tree.see()).getVisibleObjects());
}

// Eight point objects and players come before the 17 lines in the message, and the result must
// follow that order.
TEST(VisionPerceptor, RecordedSeeGivesEveryObjectInMessageOrder) {
    SeeTree tree(RECORDED_SEE);
    VisionPerceptor vision(*tree.see());
    EXPECT_EQ("See", vision.getName());
    EXPECT_EQ(Perceptor::VISION, vision.getPerceptorType());

    const auto objects = vision.getVisibleObjects();
    // Two posts, two flags, the ball, then three players: own arms, opponent and teammate.
    std::vector<Type> expected = {VisibleObjectType::GOAL_POST, VisibleObjectType::GOAL_POST,
                                  VisibleObjectType::FLAG,      VisibleObjectType::FLAG,
                                  VisibleObjectType::BALL,      VisibleObjectType::PLAYER,
                                  VisibleObjectType::PLAYER,    VisibleObjectType::PLAYER};
    expected.insert(expected.end(), 17, VisibleObjectType::LINE);
    EXPECT_EQ(expected, kindsOf(objects));

    // Each object is built as its own class, with its own data.
    auto post = std::dynamic_pointer_cast<VisibleGoalPost>(objects[0]);
    // ASSERT stops the test here, so the dereference below never runs on a failed cast.
    ASSERT_NE(nullptr, post);
    EXPECT_EQ(representations::GoalPostType::G2R, post->getGoalPostType());
    auto flag = std::dynamic_pointer_cast<VisibleFlag>(objects[2]);
    ASSERT_NE(nullptr, flag);
    EXPECT_EQ(representations::FlagType::F1R, flag->getFlagType());
    // The tolerance allows for the single-precision distance.
    EXPECT_NEAR(22.39, flag->getDistance(), 1e-5);
    EXPECT_NEAR(33.95, flag->getHorizontalAngleDeg(), 1e-9);

    // Index 5 is the first P, the player's own arms, and index 6 is the opponent with id 3.
    auto ownArms = std::dynamic_pointer_cast<VisiblePlayer>(objects[5]);
    auto opponent = std::dynamic_pointer_cast<VisiblePlayer>(objects[6]);
    ASSERT_NE(nullptr, ownArms);
    ASSERT_NE(nullptr, opponent);
    EXPECT_EQ("Tesmera", ownArms->getTeamName());
    EXPECT_EQ(7, ownArms->getId());
    EXPECT_EQ((std::vector<std::string>{"llowerarm", "rlowerarm"}), ownArms->getAllBodyParts());
    EXPECT_EQ("Opp", opponent->getTeamName());
    EXPECT_EQ(3, opponent->getId());
    EXPECT_EQ(5u, opponent->getAllBodyParts().size());
    // The opponent's five part distances lie between 7.08 and 7.25, so their mean is close to 7.1.
    EXPECT_NEAR(7.1, opponent->getDistance(), 0.1);

    auto lastLine = std::dynamic_pointer_cast<VisibleLine>(objects.back());
    ASSERT_NE(nullptr, lastLine);
    // The last line starts at distance 6.72 and ends at 7.02.
    EXPECT_NEAR(6.72, lastLine->getDistance(), 1e-5);
    EXPECT_NEAR(7.02, lastLine->getDistance2(), 1e-5);
}

// Each call copies the vector of pointers, so both calls point to the same objects while clearing
// one copy does not touch the perceptor's list.
TEST(VisionPerceptor, GetVisibleObjectsSharesTheObjects) {
    SeeTree tree("(See (B (pol 2 90 0)) (F1L (pol 1 0 0)))");
    VisionPerceptor vision(*tree.see());
    auto first = vision.getVisibleObjects();
    auto second = vision.getVisibleObjects();
    ASSERT_EQ(2u, first.size());
    EXPECT_EQ(first[0].get(), second[0].get());
    // The copy is a separate list.
    first.clear();
    EXPECT_EQ(2u, vision.getVisibleObjects().size());
}

// The tree and the perceptor both die at the closing brace, but the copied shared pointers keep
// the ball alive.
TEST(VisionPerceptor, ObjectsOutliveThePerceptorAndTheTree) {
    std::vector<std::shared_ptr<VisibleObject>> kept;
    {
        SeeTree tree("(See (B (pol 2 90 0)))");
        kept = VisionPerceptor(*tree.see()).getVisibleObjects();
    }
    ASSERT_EQ(1u, kept.size());
    EXPECT_NEAR(2.0, kept[0]->getPosition().y, 1e-9);
}

// A label for failure output, a message and the object types it should give.
struct SeeCase {
    const char *label;
    const char *message;
    std::vector<Type> expected;
};

class VisionChildren : public ::testing::TestWithParam<SeeCase> {};

TEST_P(VisionChildren, CreateTheExpectedObjects) {
    EXPECT_EQ(GetParam().expected, kindsSeenIn(GetParam().message)) << GetParam().label;
}

// A player whose part lacks pol is dropped as a whole, while "(L (pol 1 2 3) (po" keeps a line
// because a second child node exists and reads as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisionChildren,
    ::testing::Values(
        SeeCase{"nothing in view", "(See)", {}},
        SeeCase{"unknown name", "(See (X (pol 1 2 3)))", {}},
        SeeCase{"names compare exactly", "(See (b (pol 1 2 3)) (f1l (pol 1 2 3)) (G3L (pol 1 2 3)))", {}},
        SeeCase{"unknown between known",
                "(See (B (pol 1 2 3)) (X (pol 1 2 3)) (G1L (pol 1 2 3)))",
                {VisibleObjectType::BALL, VisibleObjectType::GOAL_POST}},
        SeeCase{"every flag and post",
                "(See (F1L (pol 1 2 3)) (F2L (pol 1 2 3)) (F1R (pol 1 2 3)) (F2R (pol 1 2 3)) (G1L (pol 1 2 3)) "
                "(G2L (pol 1 2 3)) (G1R (pol 1 2 3)) (G2R (pol 1 2 3)))",
                {VisibleObjectType::FLAG, VisibleObjectType::FLAG, VisibleObjectType::FLAG, VisibleObjectType::FLAG,
                 VisibleObjectType::GOAL_POST, VisibleObjectType::GOAL_POST, VisibleObjectType::GOAL_POST,
                 VisibleObjectType::GOAL_POST}},
        SeeCase{"garbled numbers still give a lenient object",
                "(See (B (pol x y z)) (L (pol 1) (pol)))",
                {VisibleObjectType::BALL, VisibleObjectType::LINE}},
        SeeCase{"point object without its polar child", "(See (B) (F1L) (G1R) (B (pol 1 2 3)))",
                {VisibleObjectType::BALL}},
        SeeCase{"line without its second end", "(See (L (pol 1 2 3)) (L))", {}},
        SeeCase{"player with team and id only", "(See (P (team Opp) (id 3)))", {VisibleObjectType::PLAYER}},
        SeeCase{"player whose body part lacks its polar child",
                "(See (P (team Opp) (id 3) (head (pol 1 2 3)) (rfoot)) (B (pol 1 2 3)))",
                {VisibleObjectType::BALL}},
        SeeCase{"cut inside the last object",
                "(See (B (pol 1 2 3)) (L (pol 1 2 3) (po",
                {VisibleObjectType::BALL, VisibleObjectType::LINE}},
        SeeCase{"cut before the polar child", "(See (B (pol 1 2 3)) (F1L", {VisibleObjectType::BALL}}));

// Unlike garbled ball numbers, a bad player id or a short player polar throws out of the
// constructor, and the ball before it is lost as well.
TEST(VisionPerceptor, MalformedPlayerNumbersEndPerception) {
    SeeTree badId("(See (B (pol 1 2 3)) (P (team Opp) (id x) (head (pol 1 2 3))))");
    EXPECT_THROW(VisionPerceptor vision(*badId.see()), boost::bad_lexical_cast);
    SeeTree shortPolar("(See (P (team Opp) (id 3) (head (pol 1 2))))");
    EXPECT_THROW(VisionPerceptor vision(*shortPolar.see()), boost::bad_lexical_cast);
}

// A message can be cut anywhere. Every prefix of a real "See" expression must
// give a prefix of the complete object list, or, when the cut falls inside a
// player's id or body-part numbers, the strict conversion's error.
TEST(VisionPerceptor, EveryPrefixOfARecordedSeeIsHandled) {
    // The full list is the reference that every shorter result must start with.
    const std::vector<Type> complete = kindsSeenIn(RECORDED_SEE);
    // Runs up to and including the full length, so the complete message is tested as well.
    for (std::size_t length = 0; length <= RECORDED_SEE.size(); ++length) {
        const std::string prefix = RECORDED_SEE.substr(0, length);
        SeeTree tree(prefix);
        // Very short prefixes parse to no expression at all and are skipped.
        if (tree.see() == nullptr) {
            continue;
        }
        try {
            const auto objects = VisionPerceptor(*tree.see()).getVisibleObjects();
            const std::vector<Type> kinds = kindsOf(objects);
            // A prefix may not give more objects than the complete message, and std::equal then
            // compares them with the start of the complete list.
            ASSERT_LE(kinds.size(), complete.size()) << prefix;
            EXPECT_TRUE(std::equal(kinds.begin(), kinds.end(), complete.begin())) << prefix;
            for (const auto &object : objects) {
                // Lenient reading must never give a NaN or infinite position, however the numbers
                // are cut.
                EXPECT_TRUE(std::isfinite(object->getPosition().abs())) << prefix;
            }
        } catch (const boost::bad_lexical_cast &) {
            // Only a cut inside a player may end perception.
            const std::size_t lastPlayer = prefix.rfind("(P ");
            // An error needs a player opened somewhere in the prefix.
            ASSERT_NE(std::string::npos, lastPlayer) << prefix;
            // No line may start after the last player; otherwise that player was complete and the
            // error came from something else.
            EXPECT_EQ(std::string::npos, prefix.find("(L ", lastPlayer)) << prefix;
        }
    }
}

// Every "See" in a recorded stream of 150 messages is read completely: one
// object per child, and every player's position is the mean of its parts.
TEST(VisionPerceptor, EveryRecordedSeeIsReadCompletely) {
    // The script's recorded stream; the count is checked first so the totals below mean something.
    const std::vector<std::string> messages = test_server::Script::recordedMessages();
    ASSERT_EQ(150u, messages.size());

    int seeCount = 0;
    for (const std::string &message : messages) {
        // A whole message may hold several top-level expressions, and only the See ones are read
        // here.
        auto whole = utils::parser::Parser().parseMessage(message);
        for (const auto &expression : whole->getChildren()) {
            if (expression->getText() != "See") {
                continue;
            }
            ++seeCount;
            VisionPerceptor vision(*expression);
            const auto objects = vision.getVisibleObjects();
            // Every child must yield an object, so these messages contain no unknown or broken
            // children.
            EXPECT_EQ(expression->getNumberOfChildren(), objects.size());
            for (const auto &object : objects) {
                EXPECT_NE(VisibleObjectType::NONE, object->getVisibleObjectType());
                auto player = std::dynamic_pointer_cast<VisiblePlayer>(object);
                if (player != nullptr) {
                    EXPECT_FALSE(player->getTeamName().empty());
                    // Recorded players always carry a positive id and a team name.
                    EXPECT_GT(player->getId(), 0);
                    Vector3<double> sum;
                    const auto parts = player->getAllBodyParts();
                    ASSERT_FALSE(parts.empty());
                    for (const auto &part : parts) {
                        sum += player->getBodyPartPosition(part);
                    }
                    // Recomputes the mean from the parts to check that the stored position matches
                    // it within 1e-9.
                    const Vector3<double> mean = sum * (1.0 / parts.size());
                    EXPECT_NEAR(mean.x, player->getPosition().x, 1e-9);
                    EXPECT_NEAR(mean.y, player->getPosition().y, 1e-9);
                    EXPECT_NEAR(mean.z, player->getPosition().z, 1e-9);
                }
            }
        }
    }
    // Vision comes every third cycle.
    EXPECT_EQ(50, seeCount);
}

} // namespace
