#ifndef PERCEPTION_GYRORATEPERCEPTOR_H
#define PERCEPTION_GYRORATEPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {

// "(GYR (n torso) (rt x y z))": angular velocity, received in degrees per
// second and kept in radians per second.
class GyroRatePerceptor : public Perceptor {
public:
    explicit GyroRatePerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~GyroRatePerceptor() = default;

    // The sensor's name (the base name stays the keyword).
    const std::string &getName() const;
    const tesmera_lib::math::Vector3<double> &getAngularVelocity() const;

private:
    std::string sensorName;
    tesmera_lib::math::Vector3<double> angularVelocity;
};

} // namespace perception

#endif
