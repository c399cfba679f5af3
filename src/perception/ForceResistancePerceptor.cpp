/*
 * Reads a foot pressure sensor's expression into its name, point of application and force, and
 * also keeps both vectors packed as ForceResistanceData.
 */
#include "perception/ForceResistancePerceptor.h"

#include "perception/ExpressionReader.h"

namespace perception {

ForceResistancePerceptor::ForceResistancePerceptor(const utils::parser::ParserTreeNode &node) : Perceptor(node) {
    // Every part is looked up before anything is converted, so a reading cut
    // short is skipped rather than half-read.
    const std::string_view sensorName = ExpressionReader::childValue(node, 0);
    const std::string_view origin = ExpressionReader::childValue(node, 1);
    const std::string_view forceText = ExpressionReader::childValue(node, 2);
    // These two calls only check that each triple has three tokens and discard the result, so a
    // missing token throws before the name is stored.
    ExpressionReader::tokens<3>(origin);
    ExpressionReader::tokens<3>(forceText);
    name = sensorName;
    originCoordinates = ExpressionReader::strictVector3(origin);
    force = ExpressionReader::strictVector3(forceText);
    // Built from the two vectors just read, so it holds the same values as the separate getters.
    forceResistanceData = representations::ForceResistanceData(originCoordinates, force);
}

const tesmera_lib::math::Vector3<double> &ForceResistancePerceptor::getOriginCoordinates() const {
    return originCoordinates;
}

const tesmera_lib::math::Vector3<double> &ForceResistancePerceptor::getForce() const {
    return force;
}

const representations::ForceResistanceData &ForceResistancePerceptor::getForceResistanceData() const {
    return forceResistanceData;
}

} // namespace perception
