#ifndef ACTION_NUMBERFORMAT_H
#define ACTION_NUMBERFORMAT_H

#include <cstdio>
#include <string>

namespace action {

// How every number is written into a server command: at most 6 significant
// digits, scientific only for tiny or huge values ("1e-05"), no trailing zeros.
inline std::string formatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

inline std::string formatNumber(int value) {
    return std::to_string(value);
}

} // namespace action

#endif
