/*
 * Line-segment object with two camera-frame end points. The base reads the first end from child 0,
 * and this class reads the second from child 1. transformPosition moves both ends with one pose,
 * and the ...2 getters measure the second end through the base's shared static helpers.
 */
#include "perception/VisibleLine.h"

#include "tesmera_lib/math/MathUtils.h"
#include "perception/ExpressionReader.h"
#include "utils/parser/ParserTreeNode.h"

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector3;

namespace perception {

VisibleLine::VisibleLine(const utils::parser::ParserTreeNode &node) : VisibleObject(node), position2() {
    const utils::parser::ParserTreeNode *secondPolar = node.getChild(1);
    if (secondPolar != nullptr) {
        position2 = lenientPolarPosition(ExpressionReader::valueOf(secondPolar->getText()));
    }
}

// Built straight from points; the name is fixed to "L", the text typeOfName maps to LINE.
VisibleLine::VisibleLine(const Vector3<double> &position1, const Vector3<double> &position2)
    : VisibleObject("L", VisibleObjectType::LINE, position1), position2(position2) {}

VisibleLine::~VisibleLine() = default;

void VisibleLine::transformPosition(tesmera_lib::math::Pose3D &pose) {
    VisibleObject::transformPosition(pose);
    // Mirrors the base call so both ends end up in the same frame; moving only one would give a
    // segment spanning two frames.
    position2 = pose * position2;
}

const Vector3<double> &VisibleLine::getPosition2() const {
    return position2;
}

double VisibleLine::getDistance2() const {
    return distanceOf(position2);
}

double VisibleLine::getHorizontalAngle2() const {
    return horizontalAngleOf(position2);
}

double VisibleLine::getHorizontalAngleDeg2() const {
    return MathUtils::radiansToDegrees(getHorizontalAngle2());
}

double VisibleLine::getLatitudeAngle2() const {
    return latitudeAngleOf(position2);
}

double VisibleLine::getLatitudeAngleDeg2() const {
    return MathUtils::radiansToDegrees(getLatitudeAngle2());
}

} // namespace perception
