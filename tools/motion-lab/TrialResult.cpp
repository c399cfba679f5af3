/*
 * Collects the named figures of one trial run in the order they are added and prints them as one
 * JSON object on one line. Each add overload turns its value into the Value variant: a NaN or
 * infinite double becomes empty, an int widens to long long, and a string is tagged INPUT.
 * toJsonLine writes trial, label and run first, then each figure through jsonString or jsonNumber,
 * with an empty value printed as null. Figures with the same name are all printed, but find
 * returns only the first.
 */
#include "TrialResult.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace motion_lab {

TrialResult::TrialResult(std::string trial, std::string label, int run)
    : trial(std::move(trial)), label(std::move(label)), run(run) {}

TrialResult &TrialResult::add(const std::string &name, double value, Better better) {
    // JSON has no NaN or infinity, so such values are stored empty and print as null, the same as
    // addMissing.
    if (std::isfinite(value)) {
        figures.push_back({name, value, better});
    } else {
        figures.push_back({name, std::monostate(), better});
    }
    return *this;
}

TrialResult &TrialResult::add(const std::string &name, int value, Better better) {
    // Widened so that every integer figure uses the variant's one integer alternative.
    figures.push_back({name, static_cast<long long>(value), better});
    return *this;
}

TrialResult &TrialResult::add(const std::string &name, bool value, Better better) {
    figures.push_back({name, value, better});
    return *this;
}

TrialResult &TrialResult::add(const std::string &name, const std::string &value) {
    figures.push_back({name, value, Better::INPUT});
    return *this;
}

// Forwards to the string overload, so the figure is recorded as INPUT.
TrialResult &TrialResult::add(const std::string &name, const char *value) {
    return add(name, std::string(value));
}

TrialResult &TrialResult::addMissing(const std::string &name, Better better) {
    figures.push_back({name, std::monostate(), better});
    return *this;
}

const TrialResult::Figure *TrialResult::find(const std::string &name) const {
    for (const auto &figure : figures) {
        // A linear scan where the first match wins, so a later figure with a repeated name is
        // never returned.
        if (figure.name == name) {
            return &figure;
        }
    }
    return nullptr;
}

std::string TrialResult::jsonString(const std::string &text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

std::string TrialResult::jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.4f", value);
    std::string text = buffer;
    // 0.5000 -> 0.5, 3.0000 -> 3: the figures are read by people too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    // A small negative such as -0.00004 rounds to "-0.0000" and is trimmed to "-0", so it is
    // printed as 0.
    if (text == "-0") {
        text = "0";
    }
    return text;
}

std::string TrialResult::toJsonLine() const {
    std::string line = "{\"trial\":" + jsonString(trial) + ",\"label\":" + jsonString(label) +
                       ",\"run\":" + std::to_string(run);
    for (const auto &figure : figures) {
        line += "," + jsonString(figure.name) + ":";
        const Value &value = figure.value;
        if (std::holds_alternative<double>(value)) {
            line += jsonNumber(std::get<double>(value));
        } else if (std::holds_alternative<long long>(value)) {
            line += std::to_string(std::get<long long>(value));
        } else if (std::holds_alternative<bool>(value)) {
            line += std::get<bool>(value) ? "true" : "false";
        } else if (std::holds_alternative<std::string>(value)) {
            line += jsonString(std::get<std::string>(value));
        } else {
            line += "null";
        }
    }
    return line + "}";
}

} // namespace motion_lab
