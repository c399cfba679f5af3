/*
 * Tests DelaunayPositioning. slotFor maps own corner kicks, own goal kicks and opponent goal kicks
 * to their own formations, and every other mode to the default one. A fixture then feeds built
 * server messages through Perception into the world model so that it reports a real play mode. The
 * formation folder is written so that only the own-corner-kick formation sits at x = +40, and
 * everything else sits at -40. The agent's place follows the play mode's formation, while the team
 * position stays on the default one.
 */
#include "decision_making/positioning/DelaunayPositioning.h"

#include <gtest/gtest.h>

#include <string>

#include "FormationFiles.h"
#include "PerceptionMessageBuilder.h"
#include "modeling/Modeling.h"
#include "perception/Perception.h"
#include "representations/PlayMode.h"

using decision_making::positioning::DelaunayFormationFactory;
using decision_making::positioning::DelaunayPositioning;
using decision_making::positioning::testing::fixedFormation;
using decision_making::positioning::testing::TemporaryFolder;
using representations::RelativePlayMode;

namespace {

TEST(DelaunayPositioningTest, ThePlayModeChoosesTheFormation) {
    struct Case {
        int playMode;
        DelaunayFormationFactory::Slot slot;
    };
    for (const Case &c : {Case{RelativePlayMode::OWN_CORNER_KICK, DelaunayFormationFactory::OWN_CORNER_KICK},
                          Case{RelativePlayMode::OWN_GOAL_KICK, DelaunayFormationFactory::OWN_GOAL_KICK},
                          Case{RelativePlayMode::OPPONENT_GOAL_KICK, DelaunayFormationFactory::OPPONENT_GOAL_KICK},
                          Case{RelativePlayMode::OPPONENT_CORNER_KICK, DelaunayFormationFactory::DEFAULT},
                          Case{RelativePlayMode::PLAY_ON, DelaunayFormationFactory::DEFAULT},
                          Case{RelativePlayMode::BEFORE_KICK_OFF, DelaunayFormationFactory::DEFAULT},
                          Case{RelativePlayMode::NONE, DelaunayFormationFactory::DEFAULT}}) {
        // OPPONENT_CORNER_KICK and the non-set-play modes share DEFAULT.
        EXPECT_EQ(DelaunayPositioning::slotFor(c.playMode), c.slot) << "play mode " << c.playMode;
    }
}

// A player whose world model has seen the server's play mode: the corner-kick
// formation stands around x = +40, every other around x = -40 (file units):
// player k at (x + k - 1, k - 1).
class DelaunayPositioningModelTest : public ::testing::Test {
protected:
    // The shirt number 7 here matches the one set on the builder.
    DelaunayPositioningModelTest() : modeling(7, "Tesmera"), perception("Tesmera") {
        for (const std::string &stem : DelaunayFormationFactory::STEMS) {
            // Every stem is written, so the factory finds all slots.
            folder.write(stem + ".conf", fixedFormation(stem == "own-corner-kick-formation" ? 40.0 : -40.0, 0.0));
        }
        builder.setAccelerometer(0, 0, 9.81);
        builder.setUniformNumber(7, "left");
    }

    // The world model reads the play mode one cycle late.
    void see(const std::string &serverPlayMode) {
        builder.setPlayMode(serverPlayMode);
        // Two cycles pass, so the world model's one-cycle lag has caught up with the new play
        // mode.
        for (int cycle = 0; cycle < 2; ++cycle) {
            perception.perceiveMessage(builder.build());
            modeling.getWorldModel().update(perception.getAgentPerception(), modeling.getAgentModel(),
                                            tesmera_lib::math::Pose2D());
        }
    }

    TemporaryFolder folder;
    modeling::Modeling modeling;
    perception::Perception perception;
    test_server::PerceptionMessageBuilder builder;
};

TEST_F(DelaunayPositioningModelTest, OwnCornerKickMovesTheAgentButNotTheTeamPosition) {
    // The positioning is built before any play mode is seen and only queries the model later, so
    // it must pick up mode changes on each call.
    DelaunayPositioning positioning(folder.folder());
    see("corner_kick_left");
    ASSERT_EQ(modeling.getWorldModel().getPlayMode(), RelativePlayMode::OWN_CORNER_KICK);
    const auto agent = positioning.getAgentPosition(modeling);
    // Player 7 stands at 40 + 6 = 46 file units, which is 13.14 m. Its y is 6 units, which is 1.76
    // m.
    EXPECT_NEAR(agent.translationX, 46.0 * 30.0 / 105.0, 1e-9); // player 7
    EXPECT_NEAR(agent.translationY, 6.0 * 20.0 / 68.0, 1e-9);
    EXPECT_EQ(agent.psi, 0.0);

    const auto team = positioning.getTeamPosition(modeling);
    ASSERT_EQ(team.size(), 11u);
    for (int k = 0; k < 11; ++k) {
        // The team position comes from the default formation at -40, so player k + 1 is at x = -40
        // + k and y = k, scaled.
        EXPECT_NEAR(team[k].x, (k - 40.0) * 30.0 / 105.0, 1e-9) << "player " << k + 1;
        EXPECT_NEAR(team[k].y, k * 20.0 / 68.0, 1e-9) << "player " << k + 1;
    }

    // The opponent's corner kick is played from the default formation.
    see("corner_kick_right");
    // For the opponent's corner kick, player 7 is at -40 + 6 = -34 units in the default formation.
    EXPECT_NEAR(positioning.getAgentPosition(modeling).translationX, -34.0 * 30.0 / 105.0, 1e-9);
}

} // namespace
