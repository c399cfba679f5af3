/*
 * One foot-pressure reading: the constructor stores the application point and force, and the
 * record has no setters, so the getters' references always show the constructed values.
 */
#include "representations/ForceResistanceData.h"

namespace representations {

ForceResistanceData::ForceResistanceData(const tesmera_lib::math::Vector3<double> &originCoordinates,
                                         const tesmera_lib::math::Vector3<double> &force)
    : originCoordinates(originCoordinates), force(force) {
}

const tesmera_lib::math::Vector3<double> &ForceResistanceData::getOriginCoordinates() const {
    return originCoordinates;
}

const tesmera_lib::math::Vector3<double> &ForceResistanceData::getForce() const {
    return force;
}

} // namespace representations
