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

    // The body the team fields for a uniform number: 4 and 5 play type 4,
    // 7 and 8 type 2, the others type 0 (the server lets a team field at
    // most seven robots of one type).
    static ROBOT_TYPE ofPlayer(int agentNumber) {
        switch (agentNumber) {
        case 4:
        case 5:
            return TYPE_4;
        case 7:
        case 8:
            return TYPE_2;
        default:
            return TYPE_0;
        }
    }
};

} // namespace representations

#endif
