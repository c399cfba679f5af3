/*
 * Builds hinge-joint readings either from a parsed expression, with the angle in degrees, or
 * directly, with the angle in radians. The joint is resolved once per reading, and a cycle's
 * readings are folded into a NaoJoints table.
 */
#include "perception/HingeJointPerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {

HingeJointPerceptor::HingeJointPerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), angle(0.0) {
    const std::string_view sensorName = ExpressionReader::childValue(node, 0);
    const std::string_view degrees = ExpressionReader::childValue(node, 1);
    // Replaces the keyword "HJ" that the base stored, so getName gives the sensor name.
    name = sensorName;
    joint = getHingeJoint(sensorName);
    // Lenient: a garbled angle reads as 0 rather than ending the agent.
    angle = tesmera_lib::math::MathUtils::degreesToRadians(NumberConversion::lenientDouble(degrees));
}

HingeJointPerceptor::HingeJointPerceptor(const std::string &sensorName, double angle)
    : Perceptor(), angle(angle), joint(getHingeJoint(sensorName)) {
    // The base default constructor set UNKNOWN and "unknown". Both are overwritten so this reading
    // dispatches like a parsed one; the angle is stored unconverted.
    perceptorType = HINGE_JOINT;
    name = sensorName;
}

double HingeJointPerceptor::getAngle() const {
    return angle;
}

representations::NaoJoints::HINGE_JOINTS HingeJointPerceptor::getJoint() const {
    return joint;
}

void HingeJointPerceptor::readAngles(const std::vector<HingeJointPerceptor> &readings,
                                     representations::NaoJoints &joints) {
    // Clearing first means a joint missing from this cycle's readings cannot keep an older cycle's
    // value.
    joints.clear();
    for (const HingeJointPerceptor &reading : readings) {
        // setValue ignores NUM_HINGE_JOINTS.
        joints.setValue(reading.joint, reading.angle);
    }
}

} // namespace perception
