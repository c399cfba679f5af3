#ifndef PERCEPTION_FORCERESISTANCEPERCEPTOR_H
#define PERCEPTION_FORCERESISTANCEPERCEPTOR_H

#include "perception/Perceptor.h"
#include "representations/ForceResistanceData.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {

// "(FRP (n lf) (c x y z) (f x y z))": a foot pressure sensor, point of
// application and force as received. The name is the sensor's name.
class ForceResistancePerceptor : public Perceptor {
public:
    explicit ForceResistancePerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~ForceResistancePerceptor() = default;

    const tesmera_lib::math::Vector3<double> &getOriginCoordinates() const;
    const tesmera_lib::math::Vector3<double> &getForce() const;
    const representations::ForceResistanceData &getForceResistanceData() const;

private:
    tesmera_lib::math::Vector3<double> originCoordinates;
    tesmera_lib::math::Vector3<double> force;
    representations::ForceResistanceData forceResistanceData;
};

} // namespace perception

#endif
