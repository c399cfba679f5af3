/*
 * Reads a flat touch expression as five blank-separated tokens: the third is the sensor name and
 * the fifth is its state.
 */
#include "perception/TouchPerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

TouchPerceptor::TouchPerceptor(const utils::parser::ParserTreeNode &node) : Perceptor(node), touching(false) {
    const std::array<std::string_view, 5> parts = ExpressionReader::tokens<5>(NumberConversion::trim(node.getText()));
    sensorName = parts[2];
    // "1" gives true and "0" gives false; "2" or "yes" throws MalformedNumber.
    touching = NumberConversion::strictBool(parts[4]);
}

const std::string &TouchPerceptor::getName() const {
    return sensorName;
}

bool TouchPerceptor::isTouching() const {
    return touching;
}

} // namespace perception
