#ifndef PERCEPTION_VISIBLEOBJECT_H
#define PERCEPTION_VISIBLEOBJECT_H

#include <string>
#include <string_view>

#include "perception/Perceptor.h"
#include "perception/VisibleObjectType.h"
#include "tesmera_lib/math/Pose3D.h"
#include "tesmera_lib/math/Vector3.h"

namespace utils {
namespace parser {
class ParserTreeNode;
}
} // namespace utils

namespace perception {

// One object of a "See" expression: its position in the camera frame until
// the world model moves it into another frame with transformPosition.
class VisibleObject : public Perceptor {
public:
    // Name "unknown", type none, position 0.
    VisibleObject();
    // Name and type from the node's text, position from its first nested
    // (polar) child, read leniently; without that child the position stays 0.
    explicit VisibleObject(const utils::parser::ParserTreeNode &node);
    VisibleObject(const std::string &name, VisibleObjectType::VISIBLE_OBJECT_TYPE type,
                  const tesmera_lib::math::Vector3<double> &position);
    virtual ~VisibleObject();

    // Position becomes R * position + t.
    virtual void transformPosition(tesmera_lib::math::Pose3D &pose);

    // The server's name of the object; the perceptor name mirrors it.
    const std::string &getName() const;
    const tesmera_lib::math::Vector3<double> &getPosition() const;
    VisibleObjectType::VISIBLE_OBJECT_TYPE getVisibleObjectType() const;

    // Length in single precision, like every vector length in the agent.
    double getDistance() const;
    double getHorizontalAngle() const;
    // NaN for an object at the origin.
    double getLatitudeAngle() const;
    double getHorizontalAngleDeg() const;
    double getLatitudeAngleDeg() const;

    // Sets the type from a server name ("F1L", "B", "P", "L", "G1R", ...),
    // trimmed; a name that is none of these leaves the type as it is.
    void setObjectType(std::string_view name);
    // The type a server name stands for, compared exactly; NONE for any other
    // name.
    static VisibleObjectType::VISIBLE_OBJECT_TYPE typeOfName(std::string_view name);

    // Cartesian camera-frame point of a polar text "d h v" (metres, degrees,
    // degrees). The lenient form reads missing or non-numeric numbers as 0;
    // the strict form throws MalformedNumber for them.
    static tesmera_lib::math::Vector3<double> polarToCartesian(double distance, double horizontalDeg,
                                                              double latitudeDeg);
    static tesmera_lib::math::Vector3<double> lenientPolarPosition(std::string_view polarValue);
    static tesmera_lib::math::Vector3<double> strictPolarPosition(std::string_view polarValue);

protected:
    // The same measures for any point; lines use them for their second end.
    static double distanceOf(const tesmera_lib::math::Vector3<double> &point);
    static double horizontalAngleOf(const tesmera_lib::math::Vector3<double> &point);
    static double latitudeAngleOf(const tesmera_lib::math::Vector3<double> &point);

    tesmera_lib::math::Vector3<double> position;
    VisibleObjectType::VISIBLE_OBJECT_TYPE visibleObjectType;
    std::string objectName;
};

} // namespace perception

#endif
