#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_SCRAMBYMMDR_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_SCRAMBYMMDR_H

#include <vector>

#include "tesmera_lib/math/Vector2.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

// One agent sent to one target, and how far it walks (m).
struct Assignment {
    double distance;
    int agent;
    int target;
};

// Sends agents to targets so that the longest walk is as short as possible,
// then the second longest, and so on (minimum maximal distance,
// recursively). A walk costs its length, plus the target's bias once it is
// longer than the target's threshold: the bias makes far-off players leave
// some slots to nearer ones even at the price of a longer walk elsewhere.
// The costs are ranked and the assignment minimises the sum of 2^rank,
// which orders assignments exactly by their sorted costs, largest first;
// HungarianAlg solves it. Positions in the field frame, metres.
class SCRAMByMMDR {
public:
    static constexpr int MAX_SIZE = 15;

    // Up to MAX_SIZE targets and no more agents than targets;
    // std::invalid_argument otherwise. Every threshold and bias starts at 0:
    // the cost is the distance.
    SCRAMByMMDR(std::vector<tesmera_lib::math::Vector2<double>> agents,
                std::vector<tesmera_lib::math::Vector2<double>> targets);

    // The team's thresholds and biases by the role id of each target (one id
    // per target): slots 1 ... 6 look 5 m nearer beyond 7 m (a far player
    // walks to them rather than to another slot); slot 0 and slots 7 ... 10
    // look 10 m farther beyond 3 m; a marking role (11 and above) 100 m
    // farther beyond 3 m, so only a player already near marks.
    void solvePriority(const std::vector<int> &roleIds);
    void setPriority(int target, double threshold, double bias);

    // Every agent's target: entry i is agent i's. With fewer agents than
    // targets, the targets left over stay free.
    std::vector<Assignment> mmdrSolve() const;
    // Distance from agent to target plus the target's bias beyond its
    // threshold.
    double cost(int agent, int target) const;

    const std::vector<double> &getThresholds() const { return thresholds; }
    const std::vector<double> &getBiases() const { return biases; }

private:
    std::vector<tesmera_lib::math::Vector2<double>> agents;
    std::vector<tesmera_lib::math::Vector2<double>> targets;
    std::vector<double> thresholds;
    std::vector<double> biases;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
