/*
 * Collects finished trial results and folds them into one table row per label and figure. rows()
 * first gathers the labels in the order first seen, then for each label the names of its measured
 * figures, then walks every result again to pool one figure's values: yes/no values are counted,
 * numeric values are reduced to a median and a worst value. print() sizes the label and figure
 * columns from those rows and writes them aligned under a header. Results are kept whole, so
 * rows() can be called again after further add() calls.
 */
#include "Summary.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

namespace motion_lab {

namespace {

using Better = TrialResult::Better;

bool contains(const std::vector<std::string> &names, const std::string &name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The worst value depends on the direction: the smallest when higher is better, the largest when
// lower is better, and for any other direction the value farthest from zero, so -3 is worse than
// 2. The values must not be empty; rows() only calls this once it has at least one number.
double worstOf(const std::vector<double> &values, Better better) {
    switch (better) {
    case Better::HIGHER:
        return *std::min_element(values.begin(), values.end());
    case Better::LOWER:
        return *std::max_element(values.begin(), values.end());
    default:
        return *std::max_element(values.begin(), values.end(),
                                 [](double a, double b) { return std::abs(a) < std::abs(b); });
    }
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace

void Summary::add(const TrialResult &result) {
    results.push_back(result);
}

// Takes the values by copy, so sorting leaves the caller's vector as it was. Example: {3, 1, 2}
// sorts to {1, 2, 3}, middle is 1, odd count gives 2; {4, 1, 3, 2} sorts to {1, 2, 3, 4}, middle
// is 2, even count gives (2 + 3) / 2 = 2.5.
double Summary::median(std::vector<double> values) {
    if (values.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::vector<Summary::Row> Summary::rows() const {
    std::vector<std::string> labels;
    for (const auto &result : results) {
        if (!contains(labels, result.getLabel())) {
            labels.push_back(result.getLabel());
        }
    }

    std::vector<Row> table;
    for (const auto &label : labels) {
        std::vector<std::string> names;
        for (const auto &result : results) {
            if (result.getLabel() != label) {
                continue;
            }
            for (const auto &figure : result.getFigures()) {
                // A name joins the list the first time any run of this label has it as a measured
                // figure, so later runs can add names the first run lacked.
                bool measured = figure.better != Better::INPUT && !std::holds_alternative<std::string>(figure.value);
                if (measured && !contains(names, figure.name)) {
                    names.push_back(figure.name);
                }
            }
        }
        for (const auto &name : names) {
            std::vector<double> numbers;
            int yes = 0;
            int answers = 0;
            // The direction is taken from the last run that has this figure; LOWER is only the
            // starting value.
            Better better = Better::LOWER;
            for (const auto &result : results) {
                const TrialResult::Figure *figure = result.getLabel() == label ? result.find(name) : nullptr;
                if (!figure) {
                    continue;
                }
                better = figure->better;
                if (std::holds_alternative<bool>(figure->value)) {
                    ++answers;
                    yes += std::get<bool>(figure->value) ? 1 : 0;
                } else if (std::holds_alternative<double>(figure->value)) {
                    numbers.push_back(std::get<double>(figure->value));
                } else if (std::holds_alternative<long long>(figure->value)) {
                    numbers.push_back(static_cast<double>(std::get<long long>(figure->value)));
                }
            }
            if (answers > 0) {
                // "Worst" of a yes/no figure: "yes" if any run said yes to
                // something bad (fell), "no" if any run missed something
                // good (stood up).
                bool worst = better == Better::HIGHER ? yes == answers : yes > 0;
                table.push_back({label, name, std::to_string(yes) + "/" + std::to_string(answers) + " yes",
                                 yesNo(worst), answers});
            } else if (!numbers.empty()) {
                table.push_back({label, name, TrialResult::jsonNumber(median(numbers)),
                                 TrialResult::jsonNumber(worstOf(numbers, better)),
                                 static_cast<int>(numbers.size())});
            } else {
                // Reached when every run had this figure but none held a yes/no or numeric value,
                // so there is nothing to count.
                table.push_back({label, name, "-", "-", 0});
            }
        }
    }
    return table;
}

void Summary::print(std::ostream &out) const {
    const auto table = rows();
    // The minimum widths are the lengths of the header words "trial" and "figure", so the header
    // always fits its columns.
    std::size_t labelWidth = 5;
    std::size_t figureWidth = 6;
    for (const auto &row : table) {
        labelWidth = std::max(labelWidth, row.label.size());
        figureWidth = std::max(figureWidth, row.figure.size());
    }
    // The number columns are a fixed 10 characters wide and right-aligned; a longer value widens
    // only its own row.
    out << std::left << std::setw(static_cast<int>(labelWidth)) << "trial" << "  "
        << std::setw(static_cast<int>(figureWidth)) << "figure" << "  " << std::right << std::setw(10) << "median"
        << "  " << std::setw(10) << "worst" << "  " << std::setw(4) << "runs" << '\n';
    for (const auto &row : table) {
        out << std::left << std::setw(static_cast<int>(labelWidth)) << row.label << "  "
            << std::setw(static_cast<int>(figureWidth)) << row.figure << "  " << std::right << std::setw(10)
            << row.median << "  " << std::setw(10) << row.worst << "  " << std::setw(4) << row.runs << '\n';
    }
}

} // namespace motion_lab
