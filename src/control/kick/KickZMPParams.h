#ifndef CONTROL_KICK_KICKZMPPARAMS_H
#define CONTROL_KICK_KICKZMPPARAMS_H

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "tesmera_lib/utils/patterns/Parameter.h"

namespace control {
namespace kick {

// The parameters of the ZMP kick, as the kick file holds them.
class KickZMPParams {
public:
    using Parameter = tesmera_lib::utils::patterns::Parameter<boost::property_tree::ptree, std::string>;

    // The kick's pendulum gravity (m/s^2): 9.80665 in single precision.
    static constexpr double GRAVITY = 9.806650161743164;
    // Beyond this kick duration / tc the pendulum solution grows by more than
    // e^100 over the kick, and its products with positions overflow.
    static constexpr double MAX_DURATION_OVER_TC = 100.0;
    // Beyond this moveZmpDuration / tc the shared pendulum formulas subtract
    // terms of e^20 times the foot separation while the weight shifts, and the
    // centre of mass loses its precision (at 46 it is metres off).
    static constexpr double MAX_SHIFT_OVER_TC = 20.0;
    // Phases shorter than this (s) pass between two control cycles anyway;
    // still shorter ones would push the profiles' slopes toward overflow.
    static constexpr double MIN_DURATION = 1e-6;
    // Lengths (m) beyond any body; larger ones would overflow the pendulum's
    // products and the leg geometry.
    static constexpr double MAX_LENGTH = 1000.0;

    double moveZmpDuration = 0.0;
    double kickDuration = 0.0;
    double takeFootDuration = 0.0;
    double kickAmplitude = 0.0;
    double zFoot = 0.0;
    double accelerationMoveRatio = 0.0;
    double ySeparation = 0.0;
    double zCom = 0.0;
    double armsCompensationFactor = 0.0;

    KickZMPParams() = default;
    KickZMPParams(double moveZmpDuration, double kickDuration, double takeFootDuration, double kickAmplitude,
                  double zFoot, double accelerationMoveRatio, double ySeparation, double zCom,
                  double armsCompensationFactor);

    // The built-in set: a kick of 1.6 s.
    static KickZMPParams getDefaultKickZMPParams();

    // Reads "moveZmpDuration", "kickDuration", "takeFootDuration",
    // "kickAmplitude", "zFoot", "accelerationMoveRatio", "ySeparation", "zCom"
    // and "armsCompensationFactor" from one leaf.
    static void setKickParameters(Parameter &leaf, KickZMPParams &params);

    // Weight shift, lift, swing, put-down and weight shift back:
    // 2 moveZmpDuration + 2 takeFootDuration + kickDuration.
    double getDuration() const;

    // Empty when the set can drive the kick; otherwise why not, naming the
    // first offending key. Every value must be finite, each phase last at
    // least MIN_DURATION, the acceleration ratio lie in (0, 1) (the profiles
    // divide by ratio / 2 and by 1 - ratio), the pendulum height be positive,
    // no length exceed MAX_LENGTH, the pendulum's growth over the kick,
    // e^(duration / tc), stay far from overflow, and the weight shift be
    // short enough for the pendulum to be computed precisely.
    std::string findProblem() const;
    bool isValid() const { return findProblem().empty(); }
    // Throws std::invalid_argument naming the key and, when not empty, the
    // file of the first refused value.
    void validate(const std::string &source) const;
};

} // namespace kick
} // namespace control

#endif
