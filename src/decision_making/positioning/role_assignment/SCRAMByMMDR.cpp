/*
 * Builds the minimum-maximal-distance-recursive role assignment. The constructor checks the sizes
 * and starts every target with zero threshold and bias. solvePriority, or setPriority directly,
 * then sets each target's threshold and bias, which enter only through cost. mmdrSolve ranks every
 * agent-target cost, writes each rank as one bit in a square weight matrix and lets HungarianAlg
 * choose the targets; the results carry the plain distance, not the biased cost.
 */
#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "decision_making/positioning/role_assignment/HungarianAlg.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

using tesmera_lib::math::Vector2;

// thresholds and biases are sized from the member targets, which is already set because it is
// declared before them; the parameter has been moved from by then.
SCRAMByMMDR::SCRAMByMMDR(std::vector<Vector2<double>> agentPositions, std::vector<Vector2<double>> targetPositions)
    : agents(std::move(agentPositions)), targets(std::move(targetPositions)), thresholds(targets.size(), 0.0),
      biases(targets.size(), 0.0) {
    // For example, 10 agents and 11 targets pass, while 12 agents and 11 targets throw.
    if (targets.size() > static_cast<std::size_t>(MAX_SIZE) || agents.size() > targets.size()) {
        throw std::invalid_argument("role assignment takes up to 15 targets and no more agents than targets");
    }
}

void SCRAMByMMDR::solvePriority(const std::vector<int> &roleIds) {
    if (roleIds.size() != targets.size()) {
        throw std::invalid_argument("one role id per target");
    }
    for (std::size_t j = 0; j < roleIds.size(); ++j) {
        const int role = roleIds[j];
        // A far player is drawn to these slots: one 9 m away costs 9 - 5 = 4, less than a 5 m walk
        // to another slot.
        if (role >= 1 && role <= 6) {
            setPriority(static_cast<int>(j), 7.0, -5.0);
        } else if (role >= 11) {
            // A marking target 2.5 m away costs 2.5, but one 4 m away costs 104.
            setPriority(static_cast<int>(j), 3.0, 100.0);
        } else {
            setPriority(static_cast<int>(j), 3.0, 10.0);
        }
    }
}

void SCRAMByMMDR::setPriority(int target, double threshold, double bias) {
    // at() throws std::out_of_range for a target outside 0 ... targets - 1.
    thresholds.at(static_cast<std::size_t>(target)) = threshold;
    biases.at(static_cast<std::size_t>(target)) = bias;
}

double SCRAMByMMDR::cost(int agent, int target) const {
    const auto i = static_cast<std::size_t>(agent);
    const auto j = static_cast<std::size_t>(target);
    const double distance = (agents[i] - targets[j]).abs();
    // The comparison is strict: at exactly the threshold no bias is added.
    return distance + (distance > thresholds[j] ? biases[j] : 0.0);
}

std::vector<Assignment> SCRAMByMMDR::mmdrSolve() const {
    const int agentCount = static_cast<int>(agents.size());
    const int n = static_cast<int>(targets.size());
    // With no agents HungarianAlg is never called.
    if (agentCount == 0) {
        return {};
    }
    // Rank every (agent, target) pair by cost; equal costs share the rank of
    // the first of them, so ties never decide by their order.
    std::vector<std::tuple<double, int, int>> pairs;
    pairs.reserve(static_cast<std::size_t>(agentCount * n));
    for (int i = 0; i < agentCount; ++i) {
        for (int j = 0; j < n; ++j) {
            pairs.emplace_back(cost(i, j), i, j);
        }
    }
    std::sort(pairs.begin(), pairs.end());

    // Maximise the sum of -2^rank. Rows beyond the agents stand for nobody:
    // their weights are all 0, so they take whatever targets are left.
    std::vector<std::vector<Bit64Operator>> weights(static_cast<std::size_t>(n),
                                                    std::vector<Bit64Operator>(static_cast<std::size_t>(n)));
    int rank = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto &[pairCost, i, j] = pairs[k];
        // Costs 1, 2, 2, 5 get ranks 0, 1, 1, 3.
        if (k > 0 && pairCost != std::get<0>(pairs[k - 1])) {
            rank = static_cast<int>(k);
        }
        // Each (agent, target) pair occurs once, so every cell holds a single bit; rows from
        // agentCount up stay zero.
        weights[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].setBit(rank, true);
    }
    // Entry i is the target of row i; only the agent rows are read below.
    const std::vector<int> targetOf = HungarianAlg(std::move(weights)).hungarianLarge();

    std::vector<Assignment> result;
    result.reserve(static_cast<std::size_t>(agentCount));
    for (int i = 0; i < agentCount; ++i) {
        const int j = targetOf[static_cast<std::size_t>(i)];
        // The distance is recomputed without the bias.
        result.push_back({(agents[static_cast<std::size_t>(i)] - targets[static_cast<std::size_t>(j)]).abs(), i, j});
    }
    return result;
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
