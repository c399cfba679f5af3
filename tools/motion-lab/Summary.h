#ifndef MOTION_LAB_SUMMARY_H
#define MOTION_LAB_SUMMARY_H

#include <iosfwd>
#include <string>
#include <vector>

#include "TrialResult.h"

namespace motion_lab {

// The table printed after all runs: for every trial variant (label) and
// every measured figure, the median and the worst value over the runs.
// Yes/no figures show how many runs had "yes" instead of a median.
class Summary {
public:
    struct Row {
        std::string label;
        std::string figure;
        std::string median;
        std::string worst;
        int runs; // runs in which the figure was measured
    };

    void add(const TrialResult &result);
    // Labels in the order first seen, figures in the order of their first
    // run; figures that are inputs or text are left out.
    std::vector<Row> rows() const;
    void print(std::ostream &out) const;

    // Middle value; the mean of the two middle ones for an even count; NaN
    // for none.
    static double median(std::vector<double> values);

private:
    std::vector<TrialResult> results;
};

} // namespace motion_lab

#endif
