/*
 * Tests HearData, which holds one team message heard from the server and can decode it into a
 * teammate's uniform number, own and ball position, fallen flag, role proposal and player closest
 * to the ball, or, for the goalkeeper, four opponent positions. Helpers build valid messages bit
 * by bit with TeamMessageLayout and turn them into text, so each test can change one field through
 * put and see whether decode takes the whole message or nothing. In each tested case where the
 * length, a character, a field range or the team does not fit, decode returns false and leaves
 * every decoded field as it was. The closing random test checks that rule over many generated
 * texts.
 */
#include "representations/HearData.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "representations/TeamMessageLayout.h"

namespace representations {
namespace {

using Layout = TeamMessageLayout;

// Overwrites the `count` bits of a field starting at `first` with value.
void put(std::vector<int> &bits, int first, int count, int value) {
    // intToBits appends count bits of value to field, which is then copied over the existing bits
    // starting at first; bits must already be long enough to hold them.
    std::vector<int> field;
    Layout::intToBits(field, value, count);
    std::copy(field.begin(), field.end(), bits.begin() + first);
}

// A normal message of player 7: at (-3.47, 2.0), standing, the ball at
// (0.55, -0.04), slots 10, 9, ..., 0 proposed, player 9 closest. Padded to
// whole characters.
std::vector<int> normalBits() {
    // The order here is the normal layout: sender in 4 bits, own x and y, a fallen bit, ball x and
    // y, eleven 5-bit role slots and the 4-bit closest player.
    std::vector<int> bits;
    Layout::intToBits(bits, 7, 4);
    Layout::coordinateToBits(bits, -3.47);
    Layout::coordinateToBits(bits, 2.0);
    bits.push_back(0);
    Layout::coordinateToBits(bits, 0.55);
    Layout::coordinateToBits(bits, -0.04);
    for (int slot = 10; slot >= 0; --slot) {
        Layout::intToBits(bits, slot, 5);
    }
    Layout::intToBits(bits, 9, 4);
    // Padding with zero bits to 102 gives 17 characters of six bits each, the length the
    // normal-layout test asserts.
    bits.resize(102, 0);
    return bits;
}

// The goalkeeper's message: at (-14.2, 0.3), fallen, opponents 9, 10, 11, 1
// at (k, -k) for opponent k.
std::vector<int> goalieBits() {
    std::vector<int> bits;
    Layout::intToBits(bits, 1, 4);
    Layout::coordinateToBits(bits, -14.2);
    Layout::coordinateToBits(bits, 0.3);
    // Fallen bit set; the goalkeeper layout then carries no ball or roles, only four blocks of
    // opponent id, x and y.
    bits.push_back(1);
    for (int id : {9, 10, 11, 1}) {
        Layout::intToBits(bits, id, 4);
        Layout::coordinateToBits(bits, id);
        Layout::coordinateToBits(bits, -id);
    }
    // The 114 zero-padded bits give the 19 characters the goalkeeper test asserts.
    bits.resize(114, 0);
    return bits;
}

// Every message built here is heard from another player (not self) at time 42.0 and direction 0.3;
// that time later shows up as each opponent's last heard time.
HearData heard(const std::string &text, const std::string &team = "Tesmera") {
    return HearData(team, 42.0, false, 0.3, text);
}

// These are the values a HearData holds before any successful decode; the closest player defaults
// to 11 and the role list to empty.
void expectUndecoded(const HearData &data) {
    EXPECT_EQ(data.getUniformNumber(), 0);
    EXPECT_FALSE(data.isFallen());
    EXPECT_EQ(data.getHeardBallXPosition(), 0.0);
    EXPECT_EQ(data.getHeardBallYPosition(), 0.0);
    EXPECT_EQ(data.getHeardAgentXPosition(), 0.0);
    EXPECT_EQ(data.getHeardAgentYPosition(), 0.0);
    EXPECT_EQ(data.getCycle(), 0.0);
    EXPECT_EQ(data.getPlayerClosestToBall(), 11);
    EXPECT_TRUE(data.getRoleAssigment().empty());
}

TEST(HearDataTest, DefaultIsUnknownTeamFromSelf) {
    const HearData data;
    EXPECT_EQ(data.getTeam(), "unknown");
    EXPECT_TRUE(data.isFromSelf());
    EXPECT_EQ(data.getTime(), 0.0);
    EXPECT_EQ(data.getDirection(), 0.0);
    EXPECT_EQ(data.getMessage(), "");
    expectUndecoded(data);
}

TEST(HearDataTest, RawConstructorKeepsWhatWasHeard) {
    const HearData data("Tesmera", 12.5, false, -0.4, "AQIDBAUGBwgJ");
    EXPECT_EQ(data.getTeam(), "Tesmera");
    EXPECT_EQ(data.getTime(), 12.5);
    EXPECT_EQ(data.getHeardServerTime(), 12.5);
    EXPECT_FALSE(data.isFromSelf());
    EXPECT_EQ(data.getDirection(), -0.4);
    EXPECT_EQ(data.getMessage(), "AQIDBAUGBwgJ");
    expectUndecoded(data);
}

TEST(HearDataTest, HasStartedSkipsFirstSecondsOfEachHalf) {
    const struct {
        double time;
        bool started;
    } cases[] = {
        {0.0, false}, {3.0, false}, {3.02, true}, {299.98, true}, {300.0, false}, {303.0, false}, {303.02, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HearData("Tesmera", c.time, false, 0.0, "x").hasStarted(), c.started) << c.time;
    }
}

TEST(HearDataDecodeTest, NormalLayoutGivesEveryField) {
    // Coordinates come back to one decimal: -3.47 reads as -3.5, 0.55 as 0.6 and -0.04 as 0.0, so
    // the expectations compare the rounded values exactly.
    HearData data = heard(Layout::bitsToString(normalBits()));
    ASSERT_EQ(data.getMessage().size(), 17u);
    ASSERT_TRUE(data.decode("Tesmera"));
    EXPECT_EQ(data.getUniformNumber(), 7);
    EXPECT_EQ(data.getHeardAgentXPosition(), -3.5);
    EXPECT_EQ(data.getHeardAgentYPosition(), 2.0);
    EXPECT_FALSE(data.isFallen());
    EXPECT_EQ(data.getHeardBallXPosition(), 0.6);
    EXPECT_EQ(data.getHeardBallYPosition(), 0.0);
    EXPECT_EQ(data.getRoleAssigment(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(data.getPlayerClosestToBall(), 9);
    EXPECT_TRUE(data.getOpponentPositions().empty());
}

TEST(HearDataDecodeTest, ABlockOfNoProposalGivesNoRoleEntries) {
    std::vector<int> bits = normalBits();
    for (int i = 0; i < 11; ++i) {
        // All eleven role fields set to NO_PROPOSAL mean no proposal at all; decode then clears
        // the role list set just before, while the other fields still decode.
        put(bits, Layout::ROLES + 5 * i, 5, Layout::NO_PROPOSAL);
    }
    HearData data = heard(Layout::bitsToString(bits));
    data.setRoleAssignment({0, 1, 2});
    ASSERT_TRUE(data.decode("Tesmera"));
    EXPECT_EQ(data.getUniformNumber(), 7);
    EXPECT_TRUE(data.getRoleAssigment().empty());
    EXPECT_EQ(data.getPlayerClosestToBall(), 9);
}

TEST(HearDataDecodeTest, GoalkeeperLayoutGivesTheOpponents) {
    HearData data = heard(Layout::bitsToString(goalieBits()));
    ASSERT_EQ(data.getMessage().size(), 19u);
    data.setRoleAssignment({0, 1, 2});
    ASSERT_TRUE(data.decode("Tesmera"));
    EXPECT_EQ(data.getUniformNumber(), 1);
    EXPECT_EQ(data.getHeardAgentXPosition(), -14.2);
    EXPECT_EQ(data.getHeardAgentYPosition(), 0.3);
    EXPECT_TRUE(data.isFallen());
    EXPECT_TRUE(data.getRoleAssigment().empty()) << "the goalkeeper's message proposes nothing";
    EXPECT_EQ(data.getHeardBallXPosition(), 0.0) << "nor tells the ball";
    const std::vector<OtherPlayer> opponents = data.getOpponentPositions();
    ASSERT_EQ(opponents.size(), 4u);
    const int ids[] = {9, 10, 11, 1};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(opponents[k].getId(), ids[k]);
        EXPECT_EQ(opponents[k].getPosition().translationX, ids[k]);
        EXPECT_EQ(opponents[k].getPosition().translationY, -ids[k]);
        EXPECT_TRUE(opponents[k].isRelevant());
        EXPECT_FALSE(opponents[k].isFallen());
        EXPECT_EQ(opponents[k].getLastHeardTime(), 42.0);
    }

    // While it does not see all opponents the goalkeeper sends the normal
    // layout, which the length tells apart.
    std::vector<int> bits = normalBits();
    // Sender 1 in the 17-character layout still decodes as a normal message: the length, not the
    // sender, picks the layout.
    put(bits, Layout::SENDER, 4, 1);
    HearData normal = heard(Layout::bitsToString(bits));
    ASSERT_TRUE(normal.decode("Tesmera"));
    EXPECT_EQ(normal.getUniformNumber(), 1);
    EXPECT_EQ(normal.getPlayerClosestToBall(), 9);
    EXPECT_TRUE(normal.getOpponentPositions().empty());
}

// A message that does not fit its layout as a whole is ignored: nothing of
// it is taken, whatever looked right in it.
TEST(HearDataDecodeTest, AMessageThatDoesNotFitItsLayoutIsIgnoredAsAWhole) {
    const std::string normal = Layout::bitsToString(normalBits());
    const std::string goalie = Layout::bitsToString(goalieBits());
    // Both helpers take their argument by value, so each case edits its own copy of the valid bits
    // or text.
    const auto withField = [](std::vector<int> bits, int first, int count, int value) {
        put(bits, first, count, value);
        return Layout::bitsToString(bits);
    };
    const auto replaced = [](std::string text, std::size_t at, char c) {
        text[at] = c;
        return text;
    };
    // Each case breaks one thing in an otherwise valid message: the length, a character outside
    // the text alphabet, a sender outside 1 to 11, a role slot of 11 or 30, a single NO_PROPOSAL
    // among real slots, a tenths digit above 9, a set padding bit, or a goalkeeper message that is
    // cut short, names opponent 0 or 13, or has a field player's sender.
    const struct {
        const char *label;
        std::string text;
    } cases[] = {
        {"16 characters", normal.substr(0, 16)},
        {"one character", normal.substr(0, 1)},
        {"18 characters", normal + "A"},
        {"padding character", normal + "="},
        {"an '=' inside", replaced(normal, 5, '=')},
        {"a blank inside", replaced(normal, 3, ' ')},
        {"a parenthesis inside", replaced(normal, 16, ')')},
        {"sender 0", withField(normalBits(), Layout::SENDER, 4, 0)},
        {"sender 12", withField(normalBits(), Layout::SENDER, 4, 12)},
        {"sender 15", withField(normalBits(), Layout::SENDER, 4, 15)},
        {"role entry 11", withField(normalBits(), Layout::ROLES + 15, 5, 11)},
        {"role entry 30", withField(normalBits(), Layout::ROLES + 50, 5, 30)},
        {"one entry marked as no proposal", withField(normalBits(), Layout::ROLES, 5, Layout::NO_PROPOSAL)},
        {"closest player 12", withField(normalBits(), Layout::CLOSEST_TO_BALL, 4, 12)},
        {"tenths digit 10", withField(normalBits(), Layout::OWN_X + 5, 4, 10)},
        {"tenths digit 15", withField(normalBits(), Layout::BALL_Y + 5, 4, 15)},
        {"a padding bit set", withField(normalBits(), 101, 1, 1)},
        {"goalkeeper, 18 characters", goalie.substr(0, 18)},
        {"goalkeeper, opponent 0", withField(goalieBits(), Layout::OPPONENTS, 4, 0)},
        {"goalkeeper, opponent 13", withField(goalieBits(), Layout::OPPONENTS + 66, 4, 13)},
        {"19 characters from a field player", withField(goalieBits(), Layout::SENDER, 4, 2)},
    };
    for (const auto &c : cases) {
        HearData fresh = heard(c.text);
        EXPECT_FALSE(fresh.decode("Tesmera")) << c.label;
        expectUndecoded(fresh);

        // The staged copy has fields preset before decoding; a refused message must leave them
        // exactly as set, which shows decode writes nothing unless the whole message fits.
        HearData staged = heard(c.text);
        staged.setUniformNumber(5);
        staged.setPlayerClosestToBall(4);
        staged.setRoleAssignment({3, 1, 4});
        EXPECT_FALSE(staged.decode("Tesmera")) << c.label;
        EXPECT_EQ(staged.getUniformNumber(), 5) << c.label;
        EXPECT_EQ(staged.getPlayerClosestToBall(), 4) << c.label;
        EXPECT_EQ(staged.getRoleAssigment(), (std::vector<int>{3, 1, 4})) << c.label;
        EXPECT_TRUE(staged.getOpponentPositions().empty()) << c.label;
    }
}

TEST(HearDataDecodeTest, AMessageOfTheOtherTeamStaysUndecoded) {
    // decode compares the message's team with the team passed in: the same valid texts heard from
    // Opp are refused for Tesmera and accepted for Opp.
    for (const std::string &text : {Layout::bitsToString(normalBits()), Layout::bitsToString(goalieBits())}) {
        HearData data = heard(text, "Opp");
        EXPECT_FALSE(data.decode("Tesmera")) << text;
        expectUndecoded(data);
        EXPECT_TRUE(data.getOpponentPositions().empty());
        EXPECT_TRUE(data.decode("Opp")) << "the same text, of the team it belongs to";
    }
}

// Whatever text arrives, decoding either takes a message whose fields are
// all possible or takes nothing; it never fails otherwise. Under the
// sanitizers (scripts/sanitize.sh) this also shows that no read leaves the
// text.
TEST(HearDataDecodeTest, RandomTextsAreTakenOnlyWhenEveryFieldIsPossible) {
    // A fixed seed (5489, which is also std::mt19937's default) makes every run generate the same
    // 20000 texts, so a failure can be repeated.
    std::mt19937 random(5489);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Texts are built from the Base64 alphabet, with one stray in eight on average drawn from '=',
    // blanks, punctuation, control characters and bytes at or above 127.
    const std::string strays = "= ()-_.\n\t\x7f\x80\xff";
    const auto pick = [&](const std::string &from) { return from[random() % from.size()]; };
    const std::vector<std::string> valid = {Layout::bitsToString(normalBits()), Layout::bitsToString(goalieBits())};
    int taken = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::string text;
        switch (trial % 4) {
        case 0: // anything
            for (std::size_t n = random() % 26; n > 0; --n) {
                text.push_back(random() % 8 == 0 ? pick(strays) : pick(alphabet));
            }
            break;
        case 1: // a valid message cut short or made longer
            text = valid[random() % 2];
            // resize either keeps a prefix or pads with one repeated alphabet character, giving
            // lengths from 0 to 23.
            text.resize(random() % 24, pick(alphabet));
            break;
        case 2: // a valid message with one character changed
            text = valid[random() % 2];
            text[random() % text.size()] = random() % 8 == 0 ? pick(strays) : pick(alphabet);
            break;
        default: // the right length from a possible sender, the rest random
            text = std::string(random() % 2 == 0 ? 17 : 19, 'A');
            for (char &c : text) {
                c = pick(alphabet);
            }
            // The first character's alphabet index is sender*4 plus two random bits, so its top
            // four bits name a sender from 1 to 11; for sender 7 the index is 28 to 31.
            text[0] = alphabet[(1 + random() % 11) * 4 + random() % 4];
        }
        HearData data = heard(text);
        // A refused text must still look undecoded, whatever part of it was read.
        if (!data.decode("Tesmera")) {
            expectUndecoded(data);
            continue;
        }
        ++taken;
        // Only the two layout lengths can be accepted; everything checked below is the range each
        // decoded field may take.
        ASSERT_TRUE(text.size() == 17 || text.size() == 19) << text;
        EXPECT_GE(data.getUniformNumber(), 1) << text;
        EXPECT_LE(data.getUniformNumber(), 11) << text;
        for (double coordinate : {data.getHeardAgentXPosition(), data.getHeardAgentYPosition(),
                                  data.getHeardBallXPosition(), data.getHeardBallYPosition()}) {
            EXPECT_LE(std::fabs(coordinate), Layout::MAX_COORDINATE) << text;
        }
        const std::vector<int> roles = data.getRoleAssigment();
        EXPECT_TRUE(roles.empty() || roles.size() == 11u) << text;
        for (int slot : roles) {
            EXPECT_TRUE(slot >= 0 && slot <= Layout::MAX_SLOT) << text;
        }
        EXPECT_TRUE(data.getPlayerClosestToBall() >= 0 && data.getPlayerClosestToBall() <= 11) << text;
        const std::vector<OtherPlayer> opponents = data.getOpponentPositions();
        // Opponents appear only together with sender 1, and then exactly four of them.
        EXPECT_TRUE(opponents.empty() || (opponents.size() == 4u && data.getUniformNumber() == 1)) << text;
        for (const OtherPlayer &opponent : opponents) {
            EXPECT_TRUE(opponent.getId() >= 1 && opponent.getId() <= 11) << text;
        }
    }
    // The random part is not all rejected for one reason or another.
    EXPECT_GT(taken, 100);
}

} // namespace
} // namespace representations
