#ifndef CONTROL_PARAMETERPROBLEM_H
#define CONTROL_PARAMETERPROBLEM_H

#include <initializer_list>
#include <string>
#include <utility>

namespace control {

// Why a motion parameter set cannot drive its engine: the first refused
// key, its value and the reason.
struct ParameterProblem {
    std::string key;
    double value = 0.0;
    std::string reason;

    // A value as the messages print it.
    static std::string format(double value);

    // Finds the first value that is not a finite number; false when all are.
    static bool findNonFinite(std::initializer_list<std::pair<const char *, double>> values, ParameterProblem &problem);

    // "\"key\" = value: reason".
    std::string describe() const;
    // "invalid <what> parameter \"key\" = value in <source><context>: reason";
    // the source is left out when empty.
    std::string refusal(const std::string &what, const std::string &source, const std::string &context) const;
};

} // namespace control

#endif
