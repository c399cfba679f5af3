/*
 * Splits a hear expression's value into four blank-separated tokens at construction and converts
 * time and direction. All fields are bundled into a HearData, which the getters hand out alongside
 * the separate values.
 */
#include "perception/HearPerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "tesmera_lib/math/MathUtils.h"

namespace perception {

HearPerceptor::HearPerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), time(0.0), fromSelf(false), direction(0.0) {
    const std::string_view value = ExpressionReader::valueOf(NumberConversion::trim(node.getText()));
    const std::array<std::string_view, 4> parts = ExpressionReader::tokens<4>(value);
    team = parts[0];
    time = NumberConversion::strictDouble(parts[1]);
    // This is checked before any number is read, so "self" in any letter case never reaches
    // strictDouble and the direction stays 0.
    if (ExpressionReader::equalsIgnoringCase(parts[2], "self")) {
        fromSelf = true;
    } else {
        // For example, -23.61 becomes about -0.412. A token that is neither "self" nor a number
        // throws MalformedNumber, which the factory then names by the expression's keyword.
        direction = tesmera_lib::math::MathUtils::degreesToRadians(NumberConversion::strictDouble(parts[2]));
    }
    // Team messages hold no blanks; whatever follows one is not part of it.
    message = parts[3];
    hearData = representations::HearData(team, time, fromSelf, direction, message);
}

const std::string &HearPerceptor::getTeam() const {
    return team;
}

double HearPerceptor::getTime() const {
    return time;
}

bool HearPerceptor::isFromSelf() const {
    return fromSelf;
}

double HearPerceptor::getDirection() const {
    return direction;
}

const std::string &HearPerceptor::getMessage() const {
    return message;
}

const representations::HearData &HearPerceptor::getHearData() const {
    return hearData;
}

} // namespace perception
