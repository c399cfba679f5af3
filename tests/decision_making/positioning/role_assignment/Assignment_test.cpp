/*
 * Checks the two role-assignment solvers against brute force over every permutation on seeded
 * random inputs, then on small hand-made scenes and the role biases. HungarianAlg takes a square
 * table of Bit64Operator weights, and hungarianLarge returns one column per row. The test accepts
 * any result that is a permutation with the largest total. SCRAMByMMDR is built from agents and
 * targets, optionally reweighted by solvePriority(roles), and mmdrSolve returns one Assignment per
 * agent. Both the solver check and the brute force score through cost(i, j), so any biases apply
 * equally to both.
 */
#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "decision_making/positioning/role_assignment/HungarianAlg.h"
#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {
namespace {

using Point = tesmera_lib::math::Vector2<double>;

// Keeps the vector's order, so for mmdrSolve output entry i is agent i's target, as the check on
// solution[i].agent confirms.
std::vector<int> targetsOf(const std::vector<Assignment> &assignments) {
    std::vector<int> targets;
    for (const Assignment &a : assignments) {
        targets.push_back(a.target);
    }
    return targets;
}

// n cycles through 1 to 7, so brute force tries at most 7! = 5040 permutations; weights from -40
// to 40 include negatives, zeros and ties.
TEST(HungarianAlg, FindsTheHeaviestAssignmentAsBruteForceDoesOnRandomTables) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> weight(-40, 40);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + trial % 7;
        std::vector<std::vector<int>> table(n, std::vector<int>(n));
        std::vector<std::vector<Bit64Operator>> weights(n, std::vector<Bit64Operator>(n));
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                table[x][y] = weight(random);
                weights[x][y] = Bit64Operator(table[x][y]);
            }
        }
        std::vector<int> permutation(n);
        std::iota(permutation.begin(), permutation.end(), 0);
        // Starts at the lowest int so that the first permutation's total replaces it even when
        // every weight is negative.
        int best = std::numeric_limits<int>::min();
        do {
            int total = 0;
            for (int x = 0; x < n; ++x) {
                total += table[x][permutation[x]];
            }
            best = std::max(best, total);
        } while (std::next_permutation(permutation.begin(), permutation.end()));

        const std::vector<int> match = HungarianAlg(weights).hungarianLarge();
        std::vector<int> columns = match;
        std::sort(columns.begin(), columns.end());
        std::iota(permutation.begin(), permutation.end(), 0);
        // Once sorted, match equals 0 ... n-1 only if every column is used exactly once.
        ASSERT_EQ(columns, permutation) << "every column once";
        int total = 0;
        for (int x = 0; x < n; ++x) {
            total += table[x][match[x]];
        }
        // Only the total is compared, because ties can allow several matchings that are equally
        // heavy.
        EXPECT_EQ(total, best) << "trial " << trial;
    }
}

TEST(HungarianAlg, RejectsTablesItCannotSolve) {
    // An empty table, a 16-by-16 table and a 2-by-3 table must each throw.
    EXPECT_THROW(HungarianAlg({}), std::invalid_argument);
    EXPECT_THROW(HungarianAlg(std::vector<std::vector<Bit64Operator>>(16, std::vector<Bit64Operator>(16))),
                 std::invalid_argument);
    EXPECT_THROW(HungarianAlg(std::vector<std::vector<Bit64Operator>>(2, std::vector<Bit64Operator>(3))),
                 std::invalid_argument);
}

// The walks of an assignment, longest first: MMDR makes this the smallest in
// lexicographic order.
std::vector<double> costsLongestFirst(const SCRAMByMMDR &scram, const std::vector<int> &targetOfAgent) {
    std::vector<double> costs;
    for (std::size_t i = 0; i < targetOfAgent.size(); ++i) {
        costs.push_back(scram.cost(static_cast<int>(i), targetOfAgent[i]));
    }
    // Sorting in descending order makes the vector comparison look at the longest walk first, then
    // at the next longest.
    std::sort(costs.begin(), costs.end(), std::greater<>());
    return costs;
}

// Random agents and targets on the field, sometimes fewer agents than
// targets, sometimes with the team's biases; the solver's walks against the
// best over every assignment. With the team's biases the longest cost, not
// the longest distance, is what is kept small.
TEST(SCRAMByMMDR, LongestWalkThenTheNextAreAsShortAsBruteForceFindsOnRandomScenes) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> x(-15, 15), y(-10, 10);
    std::uniform_int_distribution<int> roleId(0, 15);
    for (int trial = 0; trial < 400; ++trial) {
        const int targetCount = 1 + trial % 7;
        // Every other block of seven trials has one agent fewer than targets, but never zero
        // agents: with one target the factor is 0. For example, trial 8 has 2 targets and (8 / 7)
        // % 2 = 1, so it has 1 agent.
        const int agentCount = targetCount - (trial / 7) % 2 * (targetCount > 1 ? 1 : 0);
        std::vector<Point> agents, targets;
        for (int i = 0; i < agentCount; ++i) {
            agents.emplace_back(x(random), y(random));
        }
        std::vector<int> roles;
        for (int j = 0; j < targetCount; ++j) {
            targets.emplace_back(x(random), y(random));
            roles.push_back(roleId(random));
        }
        SCRAMByMMDR scram(agents, targets);
        // Every third trial biases the costs by random role ids, so the solver is also checked on
        // costs that are not plain distances.
        if (trial % 3 == 0) {
            scram.solvePriority(roles);
        }
        const std::vector<Assignment> solution = scram.mmdrSolve();
        ASSERT_EQ(static_cast<int>(solution.size()), agentCount);

        std::vector<int> permutation(targetCount);
        std::iota(permutation.begin(), permutation.end(), 0);
        std::vector<double> best;
        do {
            // The first agentCount targets of each permutation form one assignment. Permutations
            // that differ only in the unused tail repeat the same costs, which does not change the
            // minimum.
            const std::vector<int> used(permutation.begin(), permutation.begin() + agentCount);
            const std::vector<double> costs = costsLongestFirst(scram, used);
            // std::vector's operator< is lexicographic, so best ends up as the smallest
            // longest-first cost vector.
            if (best.empty() || costs < best) {
                best = costs;
            }
        } while (std::next_permutation(permutation.begin(), permutation.end()));

        const std::vector<int> chosen = targetsOf(solution);
        std::vector<int> distinct = chosen;
        std::sort(distinct.begin(), distinct.end());
        ASSERT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "one agent per target";
        // Costs are compared rather than targets, since different assignments with equal costs are
        // all acceptable.
        EXPECT_EQ(costsLongestFirst(scram, chosen), best) << "trial " << trial;
        for (int i = 0; i < agentCount; ++i) {
            EXPECT_EQ(solution[i].agent, i);
            // The reported distance is the plain Euclidean one even when biases steered the
            // choice.
            EXPECT_DOUBLE_EQ(solution[i].distance, (agents[i] - targets[solution[i].target]).abs());
        }
    }
}

struct SceneCase {
    const char *what;
    std::vector<Point> agents;
    std::vector<Point> targets;
    std::vector<int> expected;
};

TEST(SCRAMByMMDR, SmallScenes) {
    const std::vector<SceneCase> cases = {
        {"agents on their targets keep them",
         {{-14, 0}, {-8, 3}, {-8, -3}, {2, 0}},
         {{-14, 0}, {-8, 3}, {-8, -3}, {2, 0}},
         {0, 1, 2, 3}},
        {"two agents standing on each other's targets take those",
         {{-8, -3}, {-8, 3}, {2, 0}},
         {{-8, 3}, {-8, -3}, {2, 0}},
         {1, 0, 2}},
        // 3 + 4.12 m beat 0 + 4.47 m: the longest walk counts, not the sum.
        {"the longest walk counts, not the sum", {{4, 4}, {0, 3}}, {{4, 1}, {4, 4}}, {0, 1}},
        {"a spare target stays free", {{5, 5}}, {{0, 0}, {5, 4}}, {1}},
    };
    for (const SceneCase &c : cases) {
        // Each expected entry is the target index of the agent at that position.
        EXPECT_EQ(targetsOf(SCRAMByMMDR(c.agents, c.targets).mmdrSolve()), c.expected) << c.what;
    }
}

TEST(SCRAMByMMDR, BiasesByRole) {
    // Default points are enough here: only the thresholds and biases derived from roles 0, 3, 8
    // and 14 are read.
    SCRAMByMMDR scram(std::vector<Point>(1), std::vector<Point>(4));
    scram.solvePriority({0, 3, 8, 14});
    EXPECT_EQ(scram.getThresholds(), (std::vector<double>{3, 7, 3, 3}));
    EXPECT_EQ(scram.getBiases(), (std::vector<double>{10, -5, 10, 100}));

    // The bias starts beyond the threshold: a marking target 3 m away costs
    // 3 m, 4 m away 104 m; a field slot 5 m away 5 m, 8 m away 3 m.
    SCRAMByMMDR costs({{0, 0}}, {{3, 0}, {4, 0}, {5, 0}, {8, 0}});
    // From the first call, role 14 has threshold 3 and bias 100. So 3 m, which is not beyond the
    // threshold, stays 3, while 4 m becomes 4 + 100.
    costs.solvePriority({14, 14, 2, 2});
    EXPECT_DOUBLE_EQ(costs.cost(0, 0), 3.0);
    EXPECT_DOUBLE_EQ(costs.cost(0, 1), 104.0);
    EXPECT_DOUBLE_EQ(costs.cost(0, 2), 5.0);
    EXPECT_DOUBLE_EQ(costs.cost(0, 3), 3.0);

    // More agents than targets throws, and so does one agent with 16 targets.
    EXPECT_THROW(SCRAMByMMDR(std::vector<Point>(3), std::vector<Point>(2)), std::invalid_argument);
    EXPECT_THROW(SCRAMByMMDR(std::vector<Point>(1), std::vector<Point>(16)), std::invalid_argument);
    // The role list must have one entry per target; scram has four targets.
    EXPECT_THROW(scram.solvePriority({1, 2}), std::invalid_argument);
}

} // namespace
} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
