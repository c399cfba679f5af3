#ifndef MODELING_BOUNDINGBOX_H
#define MODELING_BOUNDINGBOX_H

#include "tesmera_lib/math/RotationMatrix.h"

namespace modeling {

// Extent of a body part along the axes of its frame, metres.
class BoundingBox {
public:
    // An empty box.
    BoundingBox() = default;
    // A box: length along x, width along y, height along z.
    BoundingBox(double length, double width, double height);
    // A cylinder standing on z: as wide as its diameter in x and y.
    BoundingBox(double height, double radius);
    // A sphere: its diameter along every axis.
    explicit BoundingBox(double radius);
    virtual ~BoundingBox() = default;

    double getLength() const { return length; }
    double getWidth() const { return width; }
    double getHeight() const { return height; }

    // Re-expresses the extents in a frame turned by rotation: each becomes
    // the absolute value of the matching component of rotation * (length,
    // width, height). Exact for quarter turns about the axes, which is what
    // the body model uses it for.
    void transform(const tesmera_lib::math::RotationMatrix &rotation);

private:
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
};

} // namespace modeling

#endif
