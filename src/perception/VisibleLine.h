#ifndef PERCEPTION_VISIBLELINE_H
#define PERCEPTION_VISIBLELINE_H

#include "perception/VisibleObject.h"

namespace perception {

// A field line segment in view; the inherited position is its first end
// point.
class VisibleLine : public VisibleObject {
public:
    // End points from the first and second nested (polar) children, read
    // leniently; a missing child leaves its end point at 0.
    explicit VisibleLine(const utils::parser::ParserTreeNode &node);
    VisibleLine(const tesmera_lib::math::Vector3<double> &position1,
                const tesmera_lib::math::Vector3<double> &position2);
    virtual ~VisibleLine();

    // Moves both end points.
    void transformPosition(tesmera_lib::math::Pose3D &pose) override;

    const tesmera_lib::math::Vector3<double> &getPosition2() const;
    double getDistance2() const;
    double getHorizontalAngle2() const;
    double getHorizontalAngleDeg2() const;
    double getLatitudeAngle2() const;
    double getLatitudeAngleDeg2() const;

private:
    tesmera_lib::math::Vector3<double> position2;
};

} // namespace perception

#endif
