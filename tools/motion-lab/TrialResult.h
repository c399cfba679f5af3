#ifndef MOTION_LAB_TRIALRESULT_H
#define MOTION_LAB_TRIALRESULT_H

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace motion_lab {

// The figures of one run of one trial, in the order they were added, and
// how to print them as one JSON object on one line.
class TrialResult {
public:
    // Which way a figure gets better; the summary's "worst" is the other
    // end. INPUT marks what the trial was asked to do (a commanded speed):
    // it is printed but not summarised.
    enum class Better { INPUT, HIGHER, LOWER, NEAR_ZERO };

    // Empty for a figure that could not be measured (printed as null).
    using Value = std::variant<std::monostate, double, long long, bool, std::string>;

    struct Figure {
        std::string name;
        Value value;
        Better better;
    };

    // trial: the --trial name; label: which variant of it (walk-forward,
    // kick-left, ...), by which the summary groups; run counts from 1.
    TrialResult(std::string trial, std::string label, int run);

    // A NaN or infinite number is stored as empty.
    TrialResult &add(const std::string &name, double value, Better better);
    TrialResult &add(const std::string &name, int value, Better better);
    TrialResult &add(const std::string &name, bool value, Better better);
    TrialResult &add(const std::string &name, const std::string &value);
    TrialResult &add(const std::string &name, const char *value);
    TrialResult &addMissing(const std::string &name, Better better);

    const std::string &getTrial() const { return trial; }
    const std::string &getLabel() const { return label; }
    // The label the summary groups by, e.g. with the robot type added.
    void setLabel(std::string newLabel) { label = std::move(newLabel); }
    int getRun() const { return run; }
    const std::vector<Figure> &getFigures() const { return figures; }
    // The figure of that name, or null.
    const Figure *find(const std::string &name) const;

    // {"trial":...,"label":...,"run":N, then the figures}: numbers with at
    // most four decimals, no line break.
    std::string toJsonLine() const;

    static std::string jsonString(const std::string &text);
    static std::string jsonNumber(double value);

private:
    std::string trial;
    std::string label;
    int run;
    std::vector<Figure> figures;
};

} // namespace motion_lab

#endif
