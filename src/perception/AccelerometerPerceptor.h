#ifndef PERCEPTION_ACCELEROMETERPERCEPTOR_H
#define PERCEPTION_ACCELEROMETERPERCEPTOR_H

#include "perception/Perceptor.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {

// "(ACC (n torso) (a x y z))": linear acceleration as received. The name is
// the sensor's name.
class AccelerometerPerceptor : public Perceptor {
public:
    explicit AccelerometerPerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~AccelerometerPerceptor() = default;

    const tesmera_lib::math::Vector3<double> &getAcceleration() const;

private:
    tesmera_lib::math::Vector3<double> acceleration;
};

} // namespace perception

#endif
