/*
 * Reads the server clock from the first child's value, converted strictly; a missing child or
 * value makes childValue throw IncompleteExpression.
 */
#include "perception/GlobalTimePerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

GlobalTimePerceptor::GlobalTimePerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), globalTime(NumberConversion::strictDouble(ExpressionReader::childValue(node, 0))) {
}

double GlobalTimePerceptor::getGlobalTime() const {
    return globalTime;
}

} // namespace perception
