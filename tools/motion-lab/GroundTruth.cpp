/*
 * Parses one server message into the exact head position, heading and ball position. Only
 * top-level See expressions are read, and only their mypos, myorien and ballpos items. A later
 * item overwrites an earlier one, and a value that does not parse leaves its field empty instead
 * of throwing.
 */
#include "GroundTruth.h"

#include <exception>

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "utils/parser/KeyValuePair.h"
#include "utils/parser/Parser.h"

namespace motion_lab {

namespace {

using perception::ExpressionReader;
using perception::NumberConversion;
using tesmera_lib::math::Vector3;
using utils::parser::KeyValuePair;

std::optional<Vector3<double>> readVector(const std::string &value) {
    try {
        // Anything but exactly three blank-separated parts is rejected before the strict read.
        if (NumberConversion::splitAtBlanks(value).size() != 3) {
            return std::nullopt;
        }
        return ExpressionReader::strictVector3(value);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<double> readNumber(const std::string &value) {
    try {
        return NumberConversion::strictDouble(value);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

GroundTruth readGroundTruth(const std::string &message) {
    GroundTruth truth;
    auto root = utils::parser::Parser().parseMessage(message);
    for (const auto &expression : root->getChildren()) {
        if (expression->getText() != "See") {
            continue;
        }
        for (const auto &item : expression->getChildren()) {
            KeyValuePair pair(item->getText(), ' ');
            if (pair.getKey() == "mypos") {
                truth.head = readVector(pair.getValue());
            } else if (pair.getKey() == "myorien") {
                // The heading is stored as read, in degrees, without converting it to radians.
                truth.headingDegrees = readNumber(pair.getValue());
            } else if (pair.getKey() == "ballpos") {
                truth.ball = readVector(pair.getValue());
            }
        }
    }
    return truth;
}

} // namespace motion_lab
