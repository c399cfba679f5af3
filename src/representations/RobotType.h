#ifndef REPRESENTATIONS_ROBOTTYPE_H
#define REPRESENTATIONS_ROBOTTYPE_H

namespace representations {

// The server's heterogeneous robot bodies; the value is the number sent in
// the scene command.
class RobotType {
public:
    enum ROBOT_TYPE : int {
        TYPE_0 = 0,
        TYPE_1 = 1,
        TYPE_2 = 2,
        TYPE_3 = 3,
        TYPE_4 = 4,
    };
};

} // namespace representations

#endif
