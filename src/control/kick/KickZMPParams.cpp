/*
 * Checks and loads the kick's parameter set. firstProblem runs the checks in a fixed order and
 * stops at the first refused value, filling a ParameterProblem with its key, value and reason.
 * findProblem turns that into text, empty for a usable set, and validate turns it into
 * std::invalid_argument naming the source file. setKickParameters fills the nine fields from one
 * leaf without checking them, so a set read from a leaf has to pass validate before the kick gets
 * it.
 */
#include "control/kick/KickZMPParams.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "control/ParameterProblem.h"
#include "tesmera_lib/utils/patterns/LeafReader.h"

namespace control {
namespace kick {

// Namespace-scope definitions of the static constexpr members, which any odr-use of them needs
// before C++17.
constexpr double KickZMPParams::GRAVITY;
constexpr double KickZMPParams::MAX_DURATION_OVER_TC;
constexpr double KickZMPParams::MAX_SHIFT_OVER_TC;
constexpr double KickZMPParams::MIN_DURATION;
constexpr double KickZMPParams::MAX_LENGTH;

namespace {

// The first refused value; false when the set is usable.
bool firstProblem(const KickZMPParams &p, ParameterProblem &problem) {
    // Non-finite values are refused first, so the checks below and their messages deal only with
    // real numbers.
    if (ParameterProblem::findNonFinite({{"moveZmpDuration", p.moveZmpDuration},
                                         {"kickDuration", p.kickDuration},
                                         {"takeFootDuration", p.takeFootDuration},
                                         {"kickAmplitude", p.kickAmplitude},
                                         {"zFoot", p.zFoot},
                                         {"accelerationMoveRatio", p.accelerationMoveRatio},
                                         {"ySeparation", p.ySeparation},
                                         {"zCom", p.zCom},
                                         {"armsCompensationFactor", p.armsCompensationFactor}},
                                        problem)) {
        return true;
    }
    // Each phase's progress is its time divided by its length.
    const std::pair<const char *, double> durations[] = {{"moveZmpDuration", p.moveZmpDuration},
                                                         {"kickDuration", p.kickDuration},
                                                         {"takeFootDuration", p.takeFootDuration}};
    for (const auto &duration : durations) {
        // The negated comparison also refuses NaN; a duration of 0.0 or below fails against
        // MIN_DURATION of 1e-6.
        if (!(duration.second >= KickZMPParams::MIN_DURATION)) {
            problem = {duration.first, duration.second,
                       "a phase must last at least " + ParameterProblem::format(KickZMPParams::MIN_DURATION) + " s"};
            return true;
        }
    }
    // The profiles divide by h = ratio / 2 and by 1 - ratio; the swing's
    // acceleration 1 / (h (1 - h)) must not overflow either.
    const double h = p.accelerationMoveRatio / 2.0;
    // For the default ratio 0.2, h = 0.1 and 1 / (0.1 * 0.9) is about 11.1. A ratio inside (0, 1)
    // can still be refused: at 1e-320, h * (1 - h) is about 5e-321 and its reciprocal overflows to
    // infinity.
    if (!(p.accelerationMoveRatio > 0.0 && p.accelerationMoveRatio < 1.0) || !std::isfinite(1.0 / (h * (1.0 - h)))) {
        problem = {"accelerationMoveRatio", p.accelerationMoveRatio, "must lie in (0, 1)"};
        return true;
    }
    // Checked before tc below, where duration is divided by sqrt(zCom / GRAVITY); a zero zCom
    // would give tc 0 and a negative one NaN.
    if (!(p.zCom > 0.0)) {
        problem = {"zCom", p.zCom, "the pendulum height must be greater than 0"};
        return true;
    }
    const std::pair<const char *, double> lengths[] = {
        {"kickAmplitude", p.kickAmplitude}, {"zFoot", p.zFoot}, {"ySeparation", p.ySeparation}, {"zCom", p.zCom}};
    for (const auto &length : lengths) {
        // fabs bounds negative lengths as well as positive ones.
        if (!(std::fabs(length.second) <= KickZMPParams::MAX_LENGTH)) {
            problem = {length.first, length.second,
                       "must not exceed " + ParameterProblem::format(KickZMPParams::MAX_LENGTH) + " m in magnitude"};
            return true;
        }
    }
    // Default set: tc = sqrt(0.3 / 9.80665), about 0.175 s, so the 1.6 s kick gives about 9.1
    // against 100 and the 0.2 s shift about 1.1 against 20.
    const double tc = std::sqrt(p.zCom / KickZMPParams::GRAVITY);
    const double duration = p.getDuration();
    if (!(duration / tc <= KickZMPParams::MAX_DURATION_OVER_TC)) {
        // Blame the phase that takes the largest share of the kick.
        std::pair<const char *, double> longest = {"moveZmpDuration", p.moveZmpDuration};
        // The weight shift and the lift phase each occur twice in the duration, the swing once,
        // hence the doubled shares. Ties keep the earlier key. Defaults give shares 0.4, 1.0 and
        // 0.2, so takeFootDuration is blamed.
        double share = 2.0 * p.moveZmpDuration;
        if (2.0 * p.takeFootDuration > share) {
            longest = {"takeFootDuration", p.takeFootDuration};
            share = 2.0 * p.takeFootDuration;
        }
        if (p.kickDuration > share) {
            longest = {"kickDuration", p.kickDuration};
        }
        problem = {longest.first, longest.second,
                   "the kick of " + ParameterProblem::format(duration) +
                       " s is too long for the pendulum height zCom = " + ParameterProblem::format(p.zCom) +
                       " (duration / sqrt(zCom / " + ParameterProblem::format(KickZMPParams::GRAVITY) +
                       ") must not exceed " + ParameterProblem::format(KickZMPParams::MAX_DURATION_OVER_TC) + ")"};
        return true;
    }
    // Reached only once the whole kick passed its bound; the shift has its own tighter bound of 20
    // tc.
    if (!(p.moveZmpDuration / tc <= KickZMPParams::MAX_SHIFT_OVER_TC)) {
        problem = {"moveZmpDuration", p.moveZmpDuration,
                   "the weight shift is too slow for the pendulum height zCom = " + ParameterProblem::format(p.zCom) +
                       " (moveZmpDuration / sqrt(zCom / " + ParameterProblem::format(KickZMPParams::GRAVITY) +
                       ") must not exceed " + ParameterProblem::format(KickZMPParams::MAX_SHIFT_OVER_TC) + ")"};
        return true;
    }
    return false;
}

} // namespace

KickZMPParams::KickZMPParams(double moveZmpDuration, double kickDuration, double takeFootDuration, double kickAmplitude,
                             double zFoot, double accelerationMoveRatio, double ySeparation, double zCom,
                             double armsCompensationFactor)
    : moveZmpDuration(moveZmpDuration), kickDuration(kickDuration), takeFootDuration(takeFootDuration),
      kickAmplitude(kickAmplitude), zFoot(zFoot), accelerationMoveRatio(accelerationMoveRatio),
      ySeparation(ySeparation), zCom(zCom), armsCompensationFactor(armsCompensationFactor) {}

// 2 * 0.2 + 2 * 0.5 + 0.2 gives 1.6 s, and zCom 0.3 with ratio 0.2 pass every check in
// firstProblem.
KickZMPParams KickZMPParams::getDefaultKickZMPParams() {
    return KickZMPParams(0.2, 0.2, 0.5, 0.1, 0.05, 0.2, 0.06, 0.3, 0.0);
}

// Each key is paired with the field it fills, and params is written in place; nothing here
// validates the result.
void KickZMPParams::setKickParameters(Parameter &leaf, KickZMPParams &params) {
    tesmera_lib::utils::patterns::readLeaf<boost::property_tree::ptree, std::string>(
        leaf, {{"moveZmpDuration", &params.moveZmpDuration},
               {"kickDuration", &params.kickDuration},
               {"takeFootDuration", &params.takeFootDuration},
               {"kickAmplitude", &params.kickAmplitude},
               {"zFoot", &params.zFoot},
               {"accelerationMoveRatio", &params.accelerationMoveRatio},
               {"ySeparation", &params.ySeparation},
               {"zCom", &params.zCom},
               {"armsCompensationFactor", &params.armsCompensationFactor}});
}

double KickZMPParams::getDuration() const { return 2.0 * moveZmpDuration + 2.0 * takeFootDuration + kickDuration; }

std::string KickZMPParams::findProblem() const {
    ParameterProblem problem;
    // problem is only filled when firstProblem returns true, so an empty string means the set is
    // usable.
    return firstProblem(*this, problem) ? problem.describe() : std::string();
}

// Runs the same checks as findProblem; a usable set returns without throwing.
void KickZMPParams::validate(const std::string &source) const {
    ParameterProblem problem;
    if (firstProblem(*this, problem)) {
        throw std::invalid_argument(problem.refusal("kick", source, ""));
    }
}

} // namespace kick
} // namespace control
