#ifndef DECISION_MAKING_BEHAVIOR_SAY_H
#define DECISION_MAKING_BEHAVIOR_SAY_H

#include <memory>
#include <string>
#include <vector>

#include "decision_making/behavior/Behavior.h"

namespace modeling {
class WorldModel;
}

namespace decision_making {
namespace behavior {

// The team message (layouts in representations/TeamMessageLayout). Players
// take turns, one message each per SPEAKING_PERIOD cycles of 0.02 s: player
// n speaks in the cycles whose number modulo SPEAKING_PERIOD is 2n - 2. A
// player tells its own position, whether it has fallen, where it sees the
// ball, its proposal of formation slots and whom it ranks closest to the
// ball. The goalkeeper, while it sees all eleven opponents, tells four of
// them instead of the ball and the proposal, the next four in each turn.
// Moves no body.
class Say : public Behavior {
public:
    static constexpr int SPEAKING_PERIOD = 22;

    explicit Say(BehaviorFactory *factory = nullptr) : Behavior(factory) {}

    void behave(modeling::Modeling &modeling) override;

    // This cycle's text; empty in the cycles this player does not speak.
    std::shared_ptr<std::string> getSayMessage() const { return message; }
    // The text last spoken ("" before the first).
    std::string getStringMessage() const { return lastText; }

    // The cycle number of a global time (s); -1 for a time that is negative
    // or not a number, in which nobody speaks.
    static long long cycleOf(double globalTime);
    static bool isTurnOf(int uniformNumber, long long cycle);

    // Append the fields of the normal and of the goalkeeper layout.
    void dataToBits(std::vector<int> &bits) const;
    void dataToBitsGoalie(std::vector<int> &bits, modeling::WorldModel &world) const;

private:
    // Our own view of who is closest to the ball; unchanged when no
    // teammate standing up is known.
    void voteClosestToBall(const modeling::WorldModel &world);

    std::shared_ptr<std::string> message;
    long long cycle = -1;
    int uniformNumber = 0;
    // Field frame, m.
    double ownX = 0.0;
    double ownY = 0.0;
    double ballX = 0.0;
    double ballY = 0.0;
    bool fallen = false;
    // 0 until a candidate is known.
    int closestToBall = 0;
    std::vector<int> roleAssignment;
    std::string lastText;
};

} // namespace behavior
} // namespace decision_making

#endif
