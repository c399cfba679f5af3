#ifndef REPRESENTATIONS_FORCERESISTANCEDATA_H
#define REPRESENTATIONS_FORCERESISTANCEDATA_H

#include "tesmera_lib/math/Vector3.h"

namespace representations {

// One reading of a foot pressure sensor, as the server sends it.
class ForceResistanceData {
public:
    // Zero point and zero force.
    ForceResistanceData() = default;
    ForceResistanceData(const tesmera_lib::math::Vector3<double> &originCoordinates,
                        const tesmera_lib::math::Vector3<double> &force);
    virtual ~ForceResistanceData() = default;

    // Point of application of the force.
    const tesmera_lib::math::Vector3<double> &getOriginCoordinates() const;
    const tesmera_lib::math::Vector3<double> &getForce() const;

private:
    tesmera_lib::math::Vector3<double> originCoordinates;
    tesmera_lib::math::Vector3<double> force;
};

} // namespace representations

#endif
