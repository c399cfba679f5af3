/*
 * Exercises the model of one other player, which is updated each cycle with the time, a sighting
 * or null, the own odometry and the own field pose. It publishes an OtherPlayer record in both the
 * local and the field frame, with its relevance, fall state and last seen or heard times. Teammate
 * reports and records taken from elsewhere can also place the player, and expireHeard drops these
 * once they are too old. Estimates that are not finite are rejected, with a line written to the
 * model's error stream. Copies and assignments are checked to carry the tracker state along with
 * the record.
 */
#include "modeling/OtherPlayerModel.h"

#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "modeling/SeenObjects.h"
#include "representations/HearData.h"

namespace {

using modeling::OtherPlayerModel;
using modeling::TeammateReport;
using modeling::testing::SeenObjects;
using representations::OtherPlayer;
using tesmera_lib::math::Pose2D;

// One cycle; 100 unseen cycles make the 2 s over which a lost player is still predicted.
const double DT = 0.02;
// A default pose, passed as odometry on cycles without own motion.
const Pose2D STILL;

void expectPoseNear(const Pose2D &actual, double x, double y, double tolerance, const std::string &what) {
    EXPECT_NEAR(actual.translationX, x, tolerance) << what;
    EXPECT_NEAR(actual.translationY, y, tolerance) << what;
}

// Builds a report that passes the own-message and empty-text checks, from `number` standing at (x,
// y) with heading 0.
TeammateReport reportFrom(int number, double x, double y, double time) {
    TeammateReport report;
    report.time = time;
    report.fromSelf = false;
    report.emptyText = false;
    report.uniformNumber = number;
    report.senderPosition = Pose2D(0.0, x, y);
    return report;
}

// The robot stands at (1, 2) facing +y; cycles are 0.02 s apart.
class OtherPlayerModelTest : public ::testing::Test {
protected:
    // Id 7 is what getId reports before any sighting.
    OtherPlayerModelTest() : model(7, errors) {}

    // Time advances before the update, so the first cycle runs at 0.02 s and getLastSeenTime can
    // be compared with `time` afterwards.
    void cycle(const perception::VisiblePlayer *player, const Pose2D &odometry = STILL) {
        time += DT;
        model.update(time, player, odometry, selfPose);
    }
    // Each cycle gets a freshly built sighting at the same camera-frame point.
    void seeAt(int n, double x, double y) {
        for (int k = 0; k < n; ++k) {
            cycle(seen.playerAt(x, y).get());
        }
    }
    void unseen(int n) {
        for (int k = 0; k < n; ++k) {
            cycle(nullptr);
        }
    }
    const OtherPlayer &player() const { return model.getObject(); }

    double time = 0.0;
    // Heading pi/2 at (1, 2): a local point (a, b) lies at field (1 - b, 2 + a), so (3, -1) maps
    // to (2, 5).
    Pose2D selfPose{M_PI / 2, 1.0, 2.0};
    std::ostringstream errors;
    SeenObjects seen;
    OtherPlayerModel model;
};

TEST_F(OtherPlayerModelTest, ASeenPlayerIsPublishedInBothFrames) {
    EXPECT_EQ(player().getId(), 7);
    EXPECT_FALSE(player().isRelevant());
    // 50 sightings are enough to make a player relevant that was not relevant when the model was
    // built.
    seeAt(50, 3.0, -1.0);
    EXPECT_TRUE(player().isRelevant());
    EXPECT_FALSE(player().isFallen()) << "standing";
    expectPoseNear(player().getLocalPosition(), 3.0, -1.0, 0.01, "local position");
    // Rotating (3, -1) by 90 degrees gives (1, 3), and adding the own position (1, 2) gives (2,
    // 5).
    expectPoseNear(player().getPosition(), 1.0 + 1.0, 2.0 + 3.0, 0.01, "field position");
    EXPECT_DOUBLE_EQ(player().getLastSeenTime(), time);
    EXPECT_EQ(errors.str(), "");
}

// Lying: at least three body parts seen, all within 0.25 m of height.
TEST_F(OtherPlayerModelTest, APlayerLiesWhenThreeOrMoreBodyPartsAreAtOneHeight) {
    using Part = SeenObjects::Part;
    struct Case {
        const char *name;
        std::vector<Part> parts;
        bool lying;
    };
    for (const Case &c : {
             Case{"two parts on the ground", {{"lfoot", 2, 0, -0.5}, {"rfoot", 2, 0.2, -0.5}}, false},
             Case{"three parts at 0.05, 0.1, 0.2",
                  {{"head", 2, 0, 0.05}, {"lfoot", 2.5, 0, 0.1}, {"rfoot", 2.4, 0.2, 0.2}},
                  true},
             Case{"standing", {{"head", 2, 0, 0.5}, {"lfoot", 2, 0.1, 0.0}, {"rfoot", 2, -0.1, 0.0}}, false},
             Case{"heights 0.3 apart", {{"head", 2, 0, 0.3}, {"lfoot", 2.5, 0, 0.0}, {"rfoot", 2.4, 0.2, 0.1}}, false},
             Case{"four parts 0.2 apart", {{"head", 2, 0, 0.2}, {"llowerarm", 2.2, 0.2, 0.1},
                                           {"lfoot", 2.5, 0, 0.0}, {"rfoot", 2.4, 0.2, 0.05}}, true},
         }) {
        // The static test and the model's published fall state must agree. The same model takes
        // every case in turn, so isFallen follows the latest sighting.
        const auto seenPlayer = seen.playerWith(c.parts);
        EXPECT_EQ(OtherPlayerModel::isLying(*seenPlayer), c.lying) << c.name;
        cycle(seenPlayer.get());
        EXPECT_EQ(player().isFallen(), c.lying) << c.name;
    }
}

// After 20 sightings, 100 unseen cycles (2 s) keep the player relevant and the 101st ends that.
TEST_F(OtherPlayerModelTest, ALostPlayerKeepsItsLastFieldPositionAndIsNotRelevant) {
    seeAt(20, 3.0, -1.0);
    unseen(100);
    EXPECT_TRUE(player().isRelevant()) << "predicted for 2 s";
    unseen(1);
    EXPECT_FALSE(player().isRelevant());
    expectPoseNear(player().getPosition(), 2.0, 5.0, 0.01, "the last known field position");

    // The robot has turned to face +x and walked to (2, 2).
    selfPose = Pose2D(0.0, 2.0, 2.0);
    // Facing +x from (2, 2), the kept field point (2, 5) is seen at local (0, 3). The local
    // position is derived again from the current own pose even though the player is not seen.
    unseen(50);
    EXPECT_FALSE(player().isRelevant()) << "until seen again";
    expectPoseNear(player().getPosition(), 2.0, 5.0, 0.01, "the last known field position");
    expectPoseNear(player().getLocalPosition(), 0.0, 3.0, 0.01, "seen from the new own pose");
    // A tolerance of zero: a lost player's velocity is exactly zero.
    expectPoseNear(player().getVelocity(), 0.0, 0.0, 0.0, "no velocity is known");
}

TEST_F(OtherPlayerModelTest, ASeenPlayerWhosePositionIsNotFiniteCountsAsNotSeen) {
    seeAt(20, 3.0, -1.0);
    const double seenAt = time;
    // A sighting with a non-finite position is treated like no sighting: the last seen time stays
    // put, the prediction stands, and nothing is written to the error stream.
    cycle(SeenObjects::spoilt(seen.playerAt(1.0, 0.0)).get());
    EXPECT_DOUBLE_EQ(player().getLastSeenTime(), seenAt);
    expectPoseNear(player().getLocalPosition(), 3.0, -1.0, 0.01, "predicted");
    EXPECT_EQ(errors.str(), "");

    // Non-finite odometry spoils the prediction itself. The model then drops the track, keeps the
    // last finite field position and writes an error line.
    cycle(nullptr, Pose2D(0.0, NAN, 0.0));
    EXPECT_FALSE(player().isRelevant()) << "an estimate that is not finite is dropped";
    EXPECT_TRUE(model.getTracker().hasLostPlayer());
    expectPoseNear(player().getPosition(), 2.0, 5.0, 0.01, "the last sound estimate");
    EXPECT_NE(errors.str().find("other player estimate"), std::string::npos) << errors.str();
}

TEST_F(OtherPlayerModelTest, ATeammatesReportPlacesItUntilItExpires) {
    // Built without an id, the model reports id 0 until a believable report names the player.
    OtherPlayerModel heard;
    // Numbers 0 and 12 lie outside 1 to 11, so these reports and the empty message that follows
    // leave the record untouched.
    for (const TeammateReport &ignored : {reportFrom(0, -5.0, 1.0, 3.0), reportFrom(12, -5.0, 1.0, 3.0)}) {
        heard.update(ignored);
    }
    heard.update(representations::HearData("Tesmera", 3.0, false, 0.0, "")); // empty
    EXPECT_FALSE(heard.getObject().isRelevant());
    EXPECT_EQ(heard.getObject().getId(), 0);
    EXPECT_DOUBLE_EQ(heard.getObject().getLastHeardTime(), 0.0);

    heard.update(reportFrom(9, -5.0, 1.0, 3.0));
    EXPECT_TRUE(heard.getObject().isRelevant());
    EXPECT_EQ(heard.getObject().getId(), 9);
    EXPECT_DOUBLE_EQ(heard.getObject().getLastHeardTime(), 3.0);
    EXPECT_FALSE(heard.getObject().isFallen());
    expectPoseNear(heard.getObject().getPosition(), -5.0, 1.0, 0.0, "as heard");
    // Heard at 3.0 with a maximum age of 2.0: at 5.0 the age is exactly 2.0 and the report stays,
    // while at 5.02 it is 2.02 and is dropped.
    heard.expireHeard(5.0, 2.0);
    EXPECT_TRUE(heard.getObject().isRelevant());
    heard.expireHeard(5.02, 2.0);
    EXPECT_FALSE(heard.getObject().isRelevant());
}

// The world model hands a long-unseen player the record of a model fed by
// messages; the own tracker then starts afresh at the next sighting.
TEST_F(OtherPlayerModelTest, TakingAnotherRecordReplacesTheOwnEstimate) {
    // Taking over another record replaces the fields and drops the own track. The record's local
    // position is derived from the own pose: (-4, 3) minus (1, 2) is (-5, 1), which turned by -90
    // degrees gives (1, 5).
    seeAt(20, 3.0, -1.0);
    OtherPlayer other(Pose2D(0.0, -4.0, 3.0), Pose2D(0.0, 1.0, 1.0));
    other.setRelevant(true);
    other.setIsFallen(true);
    other.setId(9);
    other.setLastHeardTime(0.3);
    model.update(other);
    EXPECT_TRUE(model.getTracker().hasLostPlayer());
    EXPECT_TRUE(player().isRelevant());
    EXPECT_TRUE(player().isFallen());
    EXPECT_EQ(player().getId(), 9);
    EXPECT_DOUBLE_EQ(player().getLastHeardTime(), 0.3);
    expectPoseNear(player().getPosition(), -4.0, 3.0, 0.0, "taken over");
    expectPoseNear(player().getLocalPosition(), 1.0, 5.0, 1e-9, "seen from the own pose");

    unseen(1);
    EXPECT_TRUE(player().isRelevant()) << "the record's relevance stands until it expires";
    // The record was heard at 0.3, so at 2.31 its age is 2.01, above 2.0.
    model.expireHeard(2.31, 2.0);
    EXPECT_FALSE(player().isRelevant());
    // A single sighting sets the local position at once, with no blending into the replaced
    // estimate.
    seeAt(1, 2.0, 0.0);
    expectPoseNear(player().getLocalPosition(), 2.0, 0.0, 0.01, "a fresh track");
}

TEST_F(OtherPlayerModelTest, CopiesCarryTheTrackerAndTheRecord) {
    seeAt(20, 3.0, -1.0);
    // A copy and an assignment over a model with another id must both carry id 7 and the same
    // tracker state.
    OtherPlayerModel copied(model);
    OtherPlayerModel assigned(3);
    assigned = model;
    for (OtherPlayerModel *m : {&model, &copied, &assigned}) {
        for (int k = 1; k <= 30; ++k) {
            // Each model gets the same 30 unseen cycles, turning 0.1 rad and moving 0.01 m per
            // cycle. Equal predictions afterwards show that every copy holds tracker state equal
            // to the original's.
            m->update(time + k * DT, nullptr, Pose2D(0.1, 0.01, 0.0), selfPose);
        }
    }
    for (const OtherPlayerModel *m : {&copied, &assigned}) {
        EXPECT_EQ(m->getObject().getId(), 7);
        EXPECT_EQ(m->getObject().isRelevant(), player().isRelevant());
        EXPECT_DOUBLE_EQ(m->getObject().getLocalPosition().translationX, player().getLocalPosition().translationX);
        EXPECT_DOUBLE_EQ(m->getObject().getLocalPosition().translationY, player().getLocalPosition().translationY);
        EXPECT_DOUBLE_EQ(m->getObject().getLastSeenTime(), player().getLastSeenTime());
    }
}

} // namespace
