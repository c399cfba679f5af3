/*
 * Reads an accelerometer expression: child 0 names the sensor, and child 1 holds the three
 * components, each converted strictly.
 */
#include "perception/AccelerometerPerceptor.h"

#include "perception/ExpressionReader.h"

namespace perception {

AccelerometerPerceptor::AccelerometerPerceptor(const utils::parser::ParserTreeNode &node) : Perceptor(node) {
    const std::string_view sensorName = ExpressionReader::childValue(node, 0);
    // This is read before the name is stored, so a cut-short or malformed triple throws with
    // nothing assigned.
    acceleration = ExpressionReader::strictVector3(ExpressionReader::childValue(node, 1));
    name = sensorName;
}

const tesmera_lib::math::Vector3<double> &AccelerometerPerceptor::getAcceleration() const {
    return acceleration;
}

} // namespace perception
