/*
 * Maps flag values to server names through one table indexed by the enum, sized NONE, so the enum
 * order and the name order must stay aligned.
 */
#include "representations/FlagType.h"

namespace representations {

namespace {
const char *const FLAG_NAMES[FlagType::NONE] = {"F1L", "F2L", "F1R", "F2R"};
}

FlagType::FLAG_TYPE FlagType::identifyType(const std::string &name) {
    for (int i = 0; i < NONE; ++i) {
        if (name == FLAG_NAMES[i]) {
            return static_cast<FLAG_TYPE>(i);
        }
    }
    return NONE;
}

std::string FlagType::getFlagName(FLAG_TYPE type) {
    const int index = static_cast<int>(type);
    // Guards the table index; NONE itself is the first value out of range.
    if (index < 0 || index >= NONE) {
        return "";
    }
    return FLAG_NAMES[index];
}

} // namespace representations
