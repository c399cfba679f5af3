#ifndef REPRESENTATIONS_GOALPOSTTYPE_H
#define REPRESENTATIONS_GOALPOSTTYPE_H

#include <string>

namespace representations {

// The four goal posts by the names the server uses in vision.
class GoalPostType {
public:
    enum GOAL_POST_TYPE {
        G1L = 0,
        G2L = 1,
        G1R = 2,
        G2R = 3,
        NONE = 4,
    };

    // Exact, case-sensitive match; any other text gives NONE.
    static GOAL_POST_TYPE identifyType(const std::string &name);
};

} // namespace representations

#endif
