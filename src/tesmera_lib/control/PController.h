#ifndef TESMERA_LIB_CONTROL_PCONTROLLER_H
#define TESMERA_LIB_CONTROL_PCONTROLLER_H

namespace tesmera_lib {
namespace control {

// Proportional controller whose output is bounded to [-maxCommand, maxCommand].
class PController {
public:
    // Gain and bound 0: outputs 0 until setParams is called.
    PController();
    PController(double gain, double maxCommand);
    virtual ~PController();

    void setParams(double gain, double maxCommand);
    // Stores and returns the saturated gain * error.
    double update(double error);
    // The last output of update.
    double getCommand() const;

private:
    double command;
    double gain;
    double maxCommand;
};

} // namespace control
} // namespace tesmera_lib

#endif
