#ifndef REPRESENTATIONS_FLAGTYPE_H
#define REPRESENTATIONS_FLAGTYPE_H

#include <string>

namespace representations {

// The four corner flags by the names the server uses in vision.
class FlagType {
public:
    enum FLAG_TYPE : int {
        F1L = 0,
        F2L = 1,
        F1R = 2,
        F2R = 3,
        NONE = 4,
    };

    // Exact, case-sensitive match; any other text gives NONE.
    static FLAG_TYPE identifyType(const std::string &name);
    // The server's name; empty for NONE and anything out of range.
    static std::string getFlagName(FLAG_TYPE type);
};

} // namespace representations

#endif
