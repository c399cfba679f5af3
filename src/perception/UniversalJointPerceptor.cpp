/*
 * Builds a two-axis joint perceptor from a parsed expression. Child 0 gives the joint name, and
 * children 1 and 2 give the two axis angles, converted leniently to doubles. Both angles start at
 * 0.0 in the initializer list and are overwritten in the body. The getters return the stored
 * values unchanged.
 */
#include "perception/UniversalJointPerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

UniversalJointPerceptor::UniversalJointPerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), jointName(ExpressionReader::childValue(node, 0)), angleAxis1(0.0), angleAxis2(0.0) {
    const std::string_view axis1 = ExpressionReader::childValue(node, 1);
    const std::string_view axis2 = ExpressionReader::childValue(node, 2);
    angleAxis1 = NumberConversion::lenientDouble(axis1);
    angleAxis2 = NumberConversion::lenientDouble(axis2);
}

const std::string &UniversalJointPerceptor::getName() const {
    return jointName;
}

double UniversalJointPerceptor::getAngleAxis1() const {
    return angleAxis1;
}

double UniversalJointPerceptor::getAngleAxis2() const {
    return angleAxis2;
}

} // namespace perception
