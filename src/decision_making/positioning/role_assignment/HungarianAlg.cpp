/*
 * Finds a maximum-weight perfect matching of rows to columns by keeping feasible labels, with
 * lx[x] + ly[y] >= weight, and adding matched pairs along tight edges. hungarianLarge runs
 * initLabelsLarge once, then augmentLarge until all n rows are matched. Each augmentation builds
 * an alternating tree from one free row. addToTreeLarge keeps each column's smallest slack, and
 * updateLabelsLarge relabels whenever the tree is stuck. Labels, slacks and tree marks are members
 * shared by these steps, so they are valid only in that order.
 */
#include "decision_making/positioning/role_assignment/HungarianAlg.h"

#include <stdexcept>
#include <utility>

namespace decision_making {
namespace positioning {
namespace role_assignment {

namespace {

// The parent mark of the tree's root row, distinct from -1 (not in the tree), so that the path
// flip knows where to stop.
constexpr int ROOT = -2;

} // namespace

HungarianAlg::HungarianAlg(std::vector<std::vector<Bit64Operator>> table)
    : n(static_cast<int>(table.size())), weights(std::move(table)) {
    if (n < 1 || n > MAX_SIZE) {
        throw std::invalid_argument("the Hungarian method takes 1 to 15 rows, not " + std::to_string(n));
    }
    for (const auto &row : weights) {
        if (static_cast<int>(row.size()) != n) {
            throw std::invalid_argument("the Hungarian method needs a square table of weights");
        }
    }
}

std::vector<int> HungarianAlg::hungarianLarge() {
    // An empty xy means the table is not yet solved; afterwards xy is full and is returned
    // unchanged.
    if (xy.empty()) {
        initLabelsLarge();
        while (matched < n) {
            augmentLarge();
        }
    }
    return xy;
}

void HungarianAlg::initLabelsLarge() {
    lx.assign(static_cast<std::size_t>(n), Bit64Operator());
    ly.assign(static_cast<std::size_t>(n), Bit64Operator());
    // lx starts at 0 and only rises, so a row whose weights are all negative keeps label 0. Either
    // way lx[x] is at least every weight in row x while ly is 0, which makes the starting labels
    // feasible.
    for (int x = 0; x < n; ++x) {
        for (const Bit64Operator &weight : weights[static_cast<std::size_t>(x)]) {
            if (lx[static_cast<std::size_t>(x)].isLessThan(weight)) {
                lx[static_cast<std::size_t>(x)].assignValue(weight);
            }
        }
    }
    xy.assign(static_cast<std::size_t>(n), -1);
    yx.assign(static_cast<std::size_t>(n), -1);
    slack.assign(static_cast<std::size_t>(n), Bit64Operator());
    slackX.assign(static_cast<std::size_t>(n), -1);
    matched = 0;
}

Bit64Operator HungarianAlg::slackOf(int x, int y) const {
    Bit64Operator value = lx[static_cast<std::size_t>(x)];
    value.addValue(ly[static_cast<std::size_t>(y)]);
    value.subtractValue(weights[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
    return value;
}

void HungarianAlg::addToTreeLarge(int x, int previousX) {
    inS[static_cast<std::size_t>(x)] = true;
    previous[static_cast<std::size_t>(x)] = previousX;
    for (int y = 0; y < n; ++y) {
        const Bit64Operator candidate = slackOf(x, y);
        // Keeps, for each column, the least slack from any tree row and the row that gave it.
        if (candidate.isLessThan(slack[static_cast<std::size_t>(y)])) {
            slack[static_cast<std::size_t>(y)] = candidate;
            slackX[static_cast<std::size_t>(y)] = x;
        }
    }
}

void HungarianAlg::updateLabelsLarge() {
    Bit64Operator delta;
    delta.setMax();
    // delta is the least slack among columns outside the tree; it is positive here, because the
    // scan found no tight edge to such a column.
    for (int y = 0; y < n; ++y) {
        if (!inT[static_cast<std::size_t>(y)] && slack[static_cast<std::size_t>(y)].isLessThan(delta)) {
            delta = slack[static_cast<std::size_t>(y)];
        }
    }
    // The table is square, so i serves as a row for lx and as a column for ly and slack. Edges
    // inside the tree stay tight (-delta + delta), while columns outside lose delta of slack, so
    // the smallest becomes 0. For example, outside slacks 3 and 5 give delta 3 and leave 0 and 2.
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (inS[k]) {
            lx[k].subtractValue(delta);
        }
        if (inT[k]) {
            ly[k].addValue(delta);
        } else {
            slack[k].subtractValue(delta);
        }
    }
}

void HungarianAlg::augmentLarge() {
    inS.assign(static_cast<std::size_t>(n), false);
    inT.assign(static_cast<std::size_t>(n), false);
    previous.assign(static_cast<std::size_t>(n), -1);

    // The first unmatched row; one exists because matched < n.
    int root = 0;
    while (xy[static_cast<std::size_t>(root)] != -1) {
        ++root;
    }
    std::vector<int> queue{root};
    std::size_t head = 0;
    inS[static_cast<std::size_t>(root)] = true;
    previous[static_cast<std::size_t>(root)] = ROOT;
    for (int y = 0; y < n; ++y) {
        slack[static_cast<std::size_t>(y)] = slackOf(root, y);
        slackX[static_cast<std::size_t>(y)] = root;
    }

    // The end of the augmenting path: a free column and the tree row before it.
    int endX = -1;
    int endY = -1;
    while (endY < 0) {
        while (head < queue.size() && endY < 0) {
            const int x = queue[head++];
            for (int y = 0; y < n && endY < 0; ++y) {
                // Only tight edges to columns not yet in the tree extend it.
                if (inT[static_cast<std::size_t>(y)] || !slackOf(x, y).isZero()) {
                    continue;
                }
                if (yx[static_cast<std::size_t>(y)] == -1) {
                    endX = x;
                    endY = y;
                } else {
                    // A matched column joins the tree, and its row is queued for scanning.
                    inT[static_cast<std::size_t>(y)] = true;
                    queue.push_back(yx[static_cast<std::size_t>(y)]);
                    addToTreeLarge(yx[static_cast<std::size_t>(y)], x);
                }
            }
        }
        if (endY >= 0) {
            break;
        }
        // No tight edge leaves the tree: relabel, which makes at least one
        // edge to a column outside the tree tight, and go on from there.
        updateLabelsLarge();
        // Only rows added after the relabel need scanning; any newly tight edge from an earlier
        // row shows up as a zero slack in the loop below.
        queue.clear();
        head = 0;
        for (int y = 0; y < n && endY < 0; ++y) {
            const auto k = static_cast<std::size_t>(y);
            if (inT[k] || !slack[k].isZero()) {
                continue;
            }
            if (yx[k] == -1) {
                endX = slackX[k];
                endY = y;
            } else {
                inT[k] = true;
                // A row already in the tree is not added a second time.
                if (!inS[static_cast<std::size_t>(yx[k])]) {
                    queue.push_back(yx[k]);
                    addToTreeLarge(yx[k], slackX[k]);
                }
            }
        }
    }

    // Flip the path back to the root: every row on it takes the next column.
    for (int x = endX, y = endY; x != ROOT;) {
        // Trace: root 0, with column 2 tight and held by row 1, and row 1 tight to free column 3.
        // Starting at x=1, y=3, row 1 takes column 3, x becomes 0 and y becomes 2. Then row 0
        // takes column 2 and x becomes ROOT.
        const int nextY = xy[static_cast<std::size_t>(x)];
        yx[static_cast<std::size_t>(y)] = x;
        xy[static_cast<std::size_t>(x)] = y;
        x = previous[static_cast<std::size_t>(x)];
        y = nextY;
    }
    ++matched;
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
