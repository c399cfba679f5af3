#ifndef TESMERA_LIB_CONTROL_ANGLECONTROLLER_H
#define TESMERA_LIB_CONTROL_ANGLECONTROLLER_H

namespace tesmera_lib {
namespace control {

// Stateless proportional controller for angles: the error is taken the short
// way round before the gain and the bound are applied.
class AngleController {
public:
    AngleController(double gain, double maxCommand);

    // Saturated gain * normalizeAngle(desired - current), radians in.
    double control(double desired, double current) const;

private:
    double gain;
    double maxCommand;
};

} // namespace control
} // namespace tesmera_lib

#endif
