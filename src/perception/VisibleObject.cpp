/*
 * Parses one seen object of a vision message and keeps it as a Cartesian camera-frame point. The
 * node constructor copies the node text into the name and maps it to a type through setObjectType
 * and typeOfName. It then converts the first child's polar text "d h v" with lenientPolarPosition,
 * which splits it into blank-separated tokens and calls polarToCartesian. The getters derive
 * distance and angles from the stored point via static helpers that subclasses reuse for extra
 * points. transformPosition replaces the point, so angles read afterwards refer to the new frame.
 */
#include "perception/VisibleObject.h"

#include <cmath>

#include "perception/BlankTokens.h"
#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "tesmera_lib/math/MathUtils.h"
#include "utils/parser/ParserTreeNode.h"

using tesmera_lib::math::MathUtils;
using tesmera_lib::math::Vector3;

namespace perception {

namespace {

// The text after the first blank of a polar child ("pol d h v" -> "d h v").
std::string_view polarValueOf(const utils::parser::ParserTreeNode &polarChild) {
    return ExpressionReader::valueOf(polarChild.getText());
}

} // namespace

// Unlike the other two constructors, this one does not copy objectName into the inherited name.
VisibleObject::VisibleObject() : position(), visibleObjectType(VisibleObjectType::NONE), objectName("unknown") {}

VisibleObject::VisibleObject(const utils::parser::ParserTreeNode &node)
    : position(), visibleObjectType(VisibleObjectType::NONE), objectName(node.getText()) {
    // The inherited perceptor name mirrors objectName, so both hold the raw, untrimmed node text.
    name = objectName;
    // setObjectType trims before matching, so " B " still becomes BALL while objectName keeps the
    // blanks.
    setObjectType(objectName);
    // A cut-short expression may lack the polar child; the object then stays
    // at the origin rather than reading past the tree.
    const utils::parser::ParserTreeNode *polarChild = node.getChild(0);
    if (polarChild != nullptr) {
        position = lenientPolarPosition(polarValueOf(*polarChild));
    }
}

VisibleObject::VisibleObject(const std::string &name, VisibleObjectType::VISIBLE_OBJECT_TYPE type,
                             const Vector3<double> &position)
    : position(position), visibleObjectType(type), objectName(name) {
    this->name = objectName;
}

VisibleObject::~VisibleObject() = default;

void VisibleObject::transformPosition(tesmera_lib::math::Pose3D &pose) {
    // The transformed point replaces the stored one, so each call applies on top of any earlier
    // transformation.
    position = pose * position;
}

const std::string &VisibleObject::getName() const {
    return objectName;
}

const Vector3<double> &VisibleObject::getPosition() const {
    return position;
}

VisibleObjectType::VISIBLE_OBJECT_TYPE VisibleObject::getVisibleObjectType() const {
    return visibleObjectType;
}

double VisibleObject::getDistance() const {
    return distanceOf(position);
}

double VisibleObject::getHorizontalAngle() const {
    return horizontalAngleOf(position);
}

double VisibleObject::getLatitudeAngle() const {
    return latitudeAngleOf(position);
}

double VisibleObject::getHorizontalAngleDeg() const {
    return MathUtils::radiansToDegrees(getHorizontalAngle());
}

double VisibleObject::getLatitudeAngleDeg() const {
    return MathUtils::radiansToDegrees(getLatitudeAngle());
}

void VisibleObject::setObjectType(std::string_view name) {
    const VisibleObjectType::VISIBLE_OBJECT_TYPE type = typeOfName(NumberConversion::trim(name));
    // From the node constructor the type starts as NONE, so an unknown name leaves it NONE; an
    // already known type is never reset.
    if (type != VisibleObjectType::NONE) {
        visibleObjectType = type;
    }
}

VisibleObjectType::VISIBLE_OBJECT_TYPE VisibleObject::typeOfName(std::string_view name) {
    // Single letters: "B", "P" and "L" map to their types; "" and longer texts such as "BB" skip
    // this branch.
    if (name.size() == 1) {
        switch (name[0]) {
        case 'B':
            return VisibleObjectType::BALL;
        case 'P':
            return VisibleObjectType::PLAYER;
        case 'L':
            return VisibleObjectType::LINE;
        default:
            return VisibleObjectType::NONE;
        }
    }
    // F1L, F2L, F1R, F2R and G1L, G2L, G1R, G2R.
    if (name.size() == 3 && (name[1] == '1' || name[1] == '2') && (name[2] == 'L' || name[2] == 'R')) {
        // The shape check passes any letter, so "X1L" gets this far yet ends at the final NONE.
        if (name[0] == 'F') {
            return VisibleObjectType::FLAG;
        }
        if (name[0] == 'G') {
            return VisibleObjectType::GOAL_POST;
        }
    }
    return VisibleObjectType::NONE;
}

Vector3<double> VisibleObject::polarToCartesian(double distance, double horizontalDeg, double latitudeDeg) {
    const double horizontal = MathUtils::degreesToRadians(horizontalDeg);
    const double latitude = MathUtils::degreesToRadians(latitudeDeg);
    // Latitude is measured up from the x-y plane: d=2, h=90, v=0 gives about (0, 2, 0), and d=2,
    // h=0, v=90 gives about (0, 0, 2).
    return Vector3<double>(distance * std::cos(latitude) * std::cos(horizontal),
                           distance * std::cos(latitude) * std::sin(horizontal),
                           distance * std::sin(latitude));
}

Vector3<double> VisibleObject::lenientPolarPosition(std::string_view polarValue) {
    BlankTokens tokens(polarValue);
    std::string_view token;
    // Zero-filled so that absent tokens count as 0: "5 30" gives distance 5, horizontal 30 and
    // latitude 0. The loop stops after three tokens, so any extra tokens are ignored.
    double values[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < 3 && tokens.next(token); ++i) {
        values[i] = NumberConversion::lenientDouble(token);
    }
    return polarToCartesian(values[0], values[1], values[2]);
}

Vector3<double> VisibleObject::strictPolarPosition(std::string_view polarValue) {
    BlankTokens tokens(polarValue);
    // Left uninitialised because the loop assigns all three entries before polarToCartesian reads
    // them.
    double values[3];
    for (double &value : values) {
        // A missing number is as bad as a non-numeric one.
        std::string_view token;
        value = NumberConversion::strictDouble(tokens.next(token) ? token : std::string_view());
    }
    return polarToCartesian(values[0], values[1], values[2]);
}

double VisibleObject::distanceOf(const Vector3<double> &point) {
    // For a point from polarToCartesian this equals |d|, since the cos/sin factors have unit
    // length.
    return point.abs();
}

double VisibleObject::horizontalAngleOf(const Vector3<double> &point) {
    // Radians in (-π, π]; for a positive distance it returns the horizontal angle polarToCartesian
    // was given, e.g. h=30° comes back as π/6.
    return std::atan2(point.y, point.x);
}

double VisibleObject::latitudeAngleOf(const Vector3<double> &point) {
    // Recovers the latitude of a polar point: d=3, v=30° gives z=1.5, and asin(1.5/3) is 30° in
    // radians.
    return std::asin(point.z / point.abs());
}

} // namespace perception
