/*
 * Builds this player's team message each cycle. behave first stores in members the facts to send:
 * the cycle, the player's number, its own pose, the ball, the fallen flag, the role proposal and
 * the closest-to-ball vote. It does this whether or not it speaks. Only in its own turn does it
 * encode them with TeamMessageLayout into a bit vector, in the goalkeeper layout or the normal
 * one, and turn the bits into text.
 */
#include "decision_making/behavior/Say.h"

#include <algorithm>
#include <cmath>

#include "modeling/Modeling.h"
#include "representations/TeamMessageLayout.h"

namespace decision_making {
namespace behavior {

namespace {

using Layout = representations::TeamMessageLayout;

// s: well past any match; a larger time is not a real clock.
const double LATEST_TIME = 1.0e9;
const double CYCLES_PER_SECOND = 50.0;
// Times arrive rounded to the hundredth: 0.1 cycle of slack against 0.02 *
// 50 coming out as 0.999...
const double CYCLE_SLACK = 0.1;

// Only numbers 1 to TEAM_SIZE pass; 0, the unset value of uniformNumber and closestToBall, fails.
bool isUniformNumber(int number) {
    return number >= 1 && number <= Layout::TEAM_SIZE;
}

// Eleven slots, or the block that says "no proposal" for anything else: a
// partial or out-of-range proposal is not sent at all.
void roleBlockToBits(std::vector<int> &bits, const std::vector<int> &roles) {
    // Complete means exactly TEAM_SIZE entries, each from 0 to MAX_SLOT. Either way TEAM_SIZE
    // fields of ROLE_BITS are written, so the message length never depends on the proposal.
    const bool complete = roles.size() == static_cast<std::size_t>(Layout::TEAM_SIZE) &&
                          std::all_of(roles.begin(), roles.end(),
                                      [](int slot) { return slot >= 0 && slot <= Layout::MAX_SLOT; });
    for (int i = 0; i < Layout::TEAM_SIZE; ++i) {
        Layout::intToBits(bits, complete ? roles[static_cast<std::size_t>(i)] : Layout::NO_PROPOSAL,
                          Layout::ROLE_BITS);
    }
}

} // namespace

long long Say::cycleOf(double globalTime) {
    // Written as a negated range so that NaN, for which both comparisons are false, also yields
    // -1.
    if (!(globalTime >= 0.0 && globalTime <= LATEST_TIME)) {
        return -1;
    }
    // Example: 1.23 s gives 61.5 + 0.1, truncated to cycle 61; 0.02 s stored as 0.0199... still
    // gives cycle 1.
    return static_cast<long long>(CYCLES_PER_SECOND * globalTime + CYCLE_SLACK);
}

bool Say::isTurnOf(int uniformNumber, long long cycle) {
    // Player 1 speaks at remainder 0 and player 11 at 20; odd remainders and 21 belong to nobody.
    // Example: cycle 46 leaves 2, so player 2 speaks.
    return isUniformNumber(uniformNumber) && cycle >= 0 && cycle % SPEAKING_PERIOD == 2 * uniformNumber - 2;
}

void Say::behave(modeling::Modeling &modeling) {
    // Cleared first, so a cycle without a turn leaves getSayMessage returning a null pointer.
    message.reset();
    modeling::WorldModel &world = modeling.getWorldModel();
    cycle = cycleOf(world.getTime());
    uniformNumber = modeling.getAgentModel().getAgentNumber();
    const auto &own = world.getSelf().getPosition();
    ownX = own.translationX;
    ownY = own.translationY;
    const auto &ball = world.getBall().getPosition();
    ballX = ball.translationX;
    ballY = ball.translationY;
    fallen = modeling.getAgentModel().hasFallen();
    roleAssignment = world.getMyRoleAssignmentVector();
    // The vote is taken every cycle, even off-turn, so the number sent comes from the latest view.
    voteClosestToBall(world);

    if (!isTurnOf(uniformNumber, cycle)) {
        return;
    }
    std::vector<int> bits;
    // The goalkeeper layout needs all TEAM_SIZE opponents known, since it reports opponents by
    // number.
    if (uniformNumber == 1 && world.getOpponents().size() == static_cast<std::size_t>(Layout::TEAM_SIZE)) {
        dataToBitsGoalie(bits, world);
        // Called after encoding, so this turn's block starts at the opponent getOpponentToTalk
        // gave before the call.
        world.newOpponentToTalk();
    } else {
        dataToBits(bits);
    }
    lastText = Layout::bitsToString(bits);
    message = std::make_shared<std::string>(lastText);
}

void Say::voteClosestToBall(const modeling::WorldModel &world) {
    if (world.selfIsClosestToBallPerceived()) {
        closestToBall = uniformNumber;
        return;
    }
    for (const auto &entry : world.getTeammatesFromBall()) {
        if (!entry.second->isFallen()) {
            closestToBall = entry.second->getId();
            return;
        }
    }
}

void Say::dataToBits(std::vector<int> &bits) const {
    Layout::intToBits(bits, uniformNumber, Layout::NUMBER_BITS);
    Layout::coordinateToBits(bits, ownX);
    Layout::coordinateToBits(bits, ownY);
    bits.push_back(fallen ? 1 : 0);
    Layout::coordinateToBits(bits, ballX);
    Layout::coordinateToBits(bits, ballY);
    roleBlockToBits(bits, roleAssignment);
    // A number no player wears is no vote.
    Layout::intToBits(bits, isUniformNumber(closestToBall) ? closestToBall : 0, Layout::NUMBER_BITS);
}

void Say::dataToBitsGoalie(std::vector<int> &bits, modeling::WorldModel &world) const {
    Layout::intToBits(bits, uniformNumber, Layout::NUMBER_BITS);
    Layout::coordinateToBits(bits, ownX);
    Layout::coordinateToBits(bits, ownY);
    bits.push_back(fallen ? 1 : 0);
    // With all eleven listed, the k-th opponent is number k.
    int id = isUniformNumber(world.getOpponentToTalk()) ? world.getOpponentToTalk() : 1;
    for (int k = 0; k < Layout::OPPONENTS_REPORTED; ++k) {
        const auto &position = world.getOpponent(id).getPosition();
        Layout::intToBits(bits, id, Layout::NUMBER_BITS);
        Layout::coordinateToBits(bits, position.translationX);
        Layout::coordinateToBits(bits, position.translationY);
        // Wraps after TEAM_SIZE: a start of 10 runs 10, 11, 1, 2.
        id = id % Layout::TEAM_SIZE + 1;
    }
}

} // namespace behavior
} // namespace decision_making
