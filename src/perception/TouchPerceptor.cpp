#include "perception/TouchPerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

TouchPerceptor::TouchPerceptor(const utils::parser::ParserTreeNode &node) : Perceptor(node), touching(false) {
    const std::vector<std::string> parts = ExpressionReader::tokens(NumberConversion::trim(node.getText()), 5);
    sensorName = parts[2];
    touching = NumberConversion::strictBool(parts[4]);
}

const std::string &TouchPerceptor::getName() const {
    return sensorName;
}

bool TouchPerceptor::isTouching() const {
    return touching;
}

} // namespace perception
