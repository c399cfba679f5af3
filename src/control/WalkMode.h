#ifndef CONTROL_WALKMODE_H
#define CONTROL_WALKMODE_H

namespace control {

// A walk mode is a small number. Motion control picks a walk parameter set by
// the named values; decision making also uses other numbers for its own
// navigation limits, so any int converts to and from a WalkMode.
class WalkMode {
public:
    static constexpr int NORMAL = 0;
    static constexpr int PRECISE = 1;
    static constexpr int CONDUCT = 3;
    static constexpr int TURN = 4;
    static constexpr int SPRINT = 5;
    static constexpr int CIRCLE = 6;

    WalkMode(int value = NORMAL) : value(value) {}
    operator int() const { return value; }

private:
    int value;
};

} // namespace control

#endif
