#ifndef CONTROL_LOOKREQUEST_H
#define CONTROL_LOOKREQUEST_H

namespace control {

// Where the head should point, in radians: pan is the neck yaw, tilt the
// neck pitch. It overrides whatever the motion does with the neck.
class LookRequest {
public:
    LookRequest(double pan, double tilt);
    virtual ~LookRequest() = default;

    double getPan() const;
    double getTilt() const;

private:
    double pan;
    double tilt;
};

} // namespace control

#endif
