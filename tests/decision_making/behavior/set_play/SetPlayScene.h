#ifndef TESTS_DECISION_MAKING_BEHAVIOR_SET_PLAY_SETPLAYSCENE_H
#define TESTS_DECISION_MAKING_BEHAVIOR_SET_PLAY_SETPLAYSCENE_H

#include <array>
#include <string>
#include <vector>

#include "../BehaviorScene.h"
#include "PerceptionMessageBuilder.h"
#include "perception/Perception.h"

namespace decision_making {
namespace behavior {
namespace testing {

// A BehaviorScene in a play mode of our team's view (RelativePlayMode); we
// play on the left, so the server's left modes are ours. The world model
// takes the play mode only from the server's game state, one cycle late, so
// playMode runs two cycles and then puts the own pose, the ball and the
// players back where the test put them.
class SetPlayScene {
public:
    explicit SetPlayScene(int agentNumber, int relativePlayMode) : scene(agentNumber), perception("Tesmera") {
        // Only the game state: nobody seen or heard but whom the test stages.
        builder.setAccelerometer(0, 0, 9.81).setVision(false).clearHear();
        builder.setUniformNumber(agentNumber, "left");
        playMode(relativePlayMode);
    }

    SetPlayScene &playMode(int relativePlayMode) {
        builder.setPlayMode(serverText(relativePlayMode));
        for (int cycle = 0; cycle < 2; ++cycle) {
            perception.perceiveMessage(builder.build());
            scene.world().update(perception.getAgentPerception(), scene.models().getAgentModel(),
                                 tesmera_lib::math::Pose2D());
        }
        scene.self(selfPose.translationX, selfPose.translationY, selfPose.psi).ball(ballX, ballY);
        for (const Player &p : players) {
            p.teammate ? scene.teammate(p.number, p.x, p.y) : scene.opponent(p.number, p.x, p.y);
        }
        return *this;
    }
    SetPlayScene &self(double x, double y, double psi = 0.0) {
        selfPose = tesmera_lib::math::Pose2D(psi, x, y);
        scene.self(x, y, psi);
        return *this;
    }
    SetPlayScene &ball(double x, double y) {
        ballX = x;
        ballY = y;
        scene.ball(x, y);
        return *this;
    }
    // s: when the player last saw the ball.
    SetPlayScene &ballSeenAt(double time) {
        scene.ballSeenAt(time);
        return *this;
    }
    SetPlayScene &teammate(int number, double x, double y) {
        players.push_back({number, x, y, true});
        scene.teammate(number, x, y);
        return *this;
    }
    SetPlayScene &opponent(int number, double x, double y) {
        players.push_back({number, x, y, false});
        scene.opponent(number, x, y);
        return *this;
    }

    modeling::Modeling &models() { return scene.models(); }
    modeling::WorldModel &world() { return scene.world(); }

    // The server's text of a relative play mode for the left team.
    static std::string serverText(int relativePlayMode) {
        static const std::array<const char *, 19> TEXTS = {
            "BeforeKickOff",   "KickOff_Left",          "KickOff_Right",         "PlayOn",
            "KickIn_Left",     "KickIn_Right",          "corner_kick_left",      "corner_kick_right",
            "goal_kick_left",  "goal_kick_right",       "offside_left",          "offside_right",
            "GameOver",        "Goal_Left",             "Goal_Right",            "free_kick_left",
            "free_kick_right", "direct_free_kick_left", "direct_free_kick_right"};
        return relativePlayMode >= 0 && relativePlayMode < static_cast<int>(TEXTS.size())
                   ? TEXTS[static_cast<std::size_t>(relativePlayMode)]
                   : "no_such_mode";
    }

private:
    struct Player {
        int number;
        double x;
        double y;
        bool teammate;
    };

    BehaviorScene scene;
    perception::Perception perception;
    test_server::PerceptionMessageBuilder builder;
    tesmera_lib::math::Pose2D selfPose{0.0, -5.0, 0.0};
    double ballX = 0.0;
    double ballY = 0.0;
    std::vector<Player> players;
};

} // namespace testing
} // namespace behavior
} // namespace decision_making

#endif
