#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_HUNGARIANALG_H

#include <vector>

#include "decision_making/positioning/role_assignment/Bit64Operator.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

// The Hungarian method on a square table of big-integer weights: the
// assignment of rows (agents) to columns (targets) of greatest total weight,
// in O(n^3). Row labels start at the row's largest weight (never below 0),
// column labels at 0; each augmentation grows its tree from the
// lowest-numbered unmatched row, so among equally good assignments the row
// order decides, the same way every time.
class HungarianAlg {
public:
    static constexpr int MAX_SIZE = 15;

    // weights[row][column]: n rows of n entries, 1 <= n <= MAX_SIZE;
    // std::invalid_argument otherwise.
    explicit HungarianAlg(std::vector<std::vector<Bit64Operator>> weights);

    // Solves (once; later calls return the same) and gives the column of each
    // row.
    std::vector<int> hungarianLarge();

private:
    void initLabelsLarge();
    // Adds one matched pair: grows an alternating tree from the first
    // unmatched row until an unmatched column is tight, then flips the path.
    void augmentLarge();
    // Puts row x in the tree, reached through row previousX.
    void addToTreeLarge(int x, int previousX);
    // Moves the labels by the smallest slack outside the tree.
    void updateLabelsLarge();
    // lx[x] + ly[y] - weight: 0 on a tight edge, never negative.
    Bit64Operator slackOf(int x, int y) const;

    int n;
    std::vector<std::vector<Bit64Operator>> weights;
    std::vector<Bit64Operator> lx, ly, slack;
    // The tree row whose edge gives slack[y].
    std::vector<int> slackX;
    // Rows and columns in the alternating tree, and each tree row's parent.
    std::vector<bool> inS, inT;
    std::vector<int> previous;
    // The column of each row and the row of each column, -1 while unmatched.
    std::vector<int> xy, yx;
    int matched = 0;
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
