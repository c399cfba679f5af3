#ifndef DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_POTENTIALFIELDPARAMETERS_H
#define DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_POTENTIALFIELDPARAMETERS_H

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

// Weights of the soccer objects of a potential field: repulsions are
// positive (push away), the target attraction negative (pull in). The
// dipole displacement is in metres; the random term weighs 1 / random ratio.
class PotentialFieldParameters {
public:
    PotentialFieldParameters() = default;
    PotentialFieldParameters(double opponentRepulsion, double teammateRepulsion, double fieldBorderRepulsion,
                             double targetAttraction, double dipoleDisplacement, double randomRatio)
        : opponentRepulsion(opponentRepulsion), teammateRepulsion(teammateRepulsion),
          fieldBorderRepulsion(fieldBorderRepulsion), targetAttraction(targetAttraction),
          dipoleDisplacement(dipoleDisplacement), randomRatio(randomRatio) {}

    double getOpponentRepulsion() const { return opponentRepulsion; }
    double getTeammateRepulsion() const { return teammateRepulsion; }
    double getFieldBorderRepulsion() const { return fieldBorderRepulsion; }
    double getTargetAttraction() const { return targetAttraction; }
    double getDipoleDisplacement() const { return dipoleDisplacement; }
    double getRandomRatio() const { return randomRatio; }

private:
    double opponentRepulsion = 10.0;
    double teammateRepulsion = 5.0;
    double fieldBorderRepulsion = 5.0;
    double targetAttraction = -10.0;
    double dipoleDisplacement = 0.5;
    double randomRatio = 5.0;
};

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making

#endif
