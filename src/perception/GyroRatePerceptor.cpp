/*
 * Reads a gyro expression once, at construction: the sensor name comes from the first child and
 * the rate vector from the second. Each component is converted from degrees to radians, and the
 * getters only return what was stored.
 */
#include "perception/GyroRatePerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {

GyroRatePerceptor::GyroRatePerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), sensorName(ExpressionReader::childValue(node, 0)) {
    using tesmera_lib::math::MathUtils;
    const tesmera_lib::math::Vector3<double> degrees =
        ExpressionReader::strictVector3(ExpressionReader::childValue(node, 1));
    // Each axis is converted separately, e.g. a rate of 180 on x becomes about 3.14159.
    angularVelocity = tesmera_lib::math::Vector3<double>(MathUtils::degreesToRadians(degrees.x),
                                                         MathUtils::degreesToRadians(degrees.y),
                                                         MathUtils::degreesToRadians(degrees.z));
}

// This hides Perceptor::getName, which is not virtual. Through a Perceptor reference the name
// stays the keyword "GYR".
const std::string &GyroRatePerceptor::getName() const {
    return sensorName;
}

const tesmera_lib::math::Vector3<double> &GyroRatePerceptor::getAngularVelocity() const {
    return angularVelocity;
}

} // namespace perception
