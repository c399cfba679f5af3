/*
 * Builds refusal messages for motion parameters: findNonFinite fills a problem from the first
 * non-finite pair, and describe or refusal turn that problem into text, printing values through
 * format.
 */
#include "control/ParameterProblem.h"

#include <cmath>
#include <sstream>

namespace control {

std::string ParameterProblem::format(double value) {
    std::ostringstream text;
    // Ten significant digits: 1.0/3 prints as 0.3333333333, and 0.25 prints as 0.25.
    text.precision(10);
    text << value;
    return text.str();
}

bool ParameterProblem::findNonFinite(std::initializer_list<std::pair<const char *, double>> values,
                                     ParameterProblem &problem) {
    for (const auto &value : values) {
        if (!std::isfinite(value.second)) {
            problem = {value.first, value.second, "must be a finite number"};
            return true;
        }
    }
    // Returning false leaves the problem exactly as the caller passed it in.
    return false;
}

std::string ParameterProblem::describe() const { return "\"" + key + "\" = " + format(value) + ": " + reason; }

std::string ParameterProblem::refusal(const std::string &what, const std::string &source,
                                      const std::string &context) const {
    std::string message = "invalid " + what + " parameter \"" + key + "\" = " + format(value);
    if (!source.empty()) {
        message += " in " + source;
    }
    // The context is appended with no separator, so any spacing it needs must be part of it.
    return message + context + ": " + reason;
}

} // namespace control
