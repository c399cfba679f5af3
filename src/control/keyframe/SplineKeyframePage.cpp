/*
 * Fits one cubic spline per hinge joint through the points (step time, joint angle) and samples
 * all of them at the page clock. createInterpolators checks steps and stepTimes and then builds
 * the splines. interpolate returns an empty vector until createInterpolators has run.
 */
#include "control/keyframe/SplineKeyframePage.h"

#include <stdexcept>

namespace control {
namespace keyframe {

using representations::NaoJoints;
using Point = tesmera_lib::math::Vector2<double>;

SplineKeyframePage::SplineKeyframePage(const std::string& name) : KeyframePage(name) {}

std::vector<double> SplineKeyframePage::interpolate() {
    // The speed-scaled clock is on the same axis as stepTimes: currentTime 0.5 at speedRate 2
    // samples the splines at 1.0.
    const double s = currentTime * speedRate;
    std::vector<double> values;
    values.reserve(interpolators.size());
    for (tesmera_lib::math::SplineInterpolator& spline : interpolators) {
        values.push_back(spline.interpolate(s));
    }
    return values;
}

void SplineKeyframePage::createInterpolators() {
    // Cleared before the checks, so a refused page keeps no splines and a second call does not
    // append a second set.
    interpolators.clear();
    if (steps.size() < 3) {
        throw std::invalid_argument("spline keyframe page \"" + name + "\" needs at least 3 steps, has " +
                                    std::to_string(steps.size()));
    }
    for (std::size_t k = 1; k < stepTimes.size(); ++k) {
        // Written as a negation so that NaN step times are refused too.
        if (!(stepTimes[k] > stepTimes[k - 1])) {
            throw std::invalid_argument("spline keyframe page \"" + name + "\": the \"delta\" of step " +
                                        std::to_string(k) + " (counting from 0) is not above 0");
        }
    }
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(j);
        std::vector<Point> points;
        points.reserve(steps.size());
        for (std::size_t k = 0; k < steps.size(); ++k) {
            points.emplace_back(stepTimes[k], steps[k]->getJoints().getValue(joint));
        }
        interpolators.emplace_back(points);
    }
}

} // namespace keyframe
} // namespace control
