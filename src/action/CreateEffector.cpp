/*
 * Renders the scene command, e.g. "(scene rsg/agent/nao/nao_hetero.rsg 2)" for robot type 2.
 */
#include "action/CreateEffector.h"

#include "action/NumberFormat.h"

namespace action {

CreateEffector::CreateEffector(const std::string &scene, int robotType) : scene(scene), robotType(robotType) {}

std::string CreateEffector::toString() const {
    return "(scene " + scene + " " + formatNumber(robotType) + ")";
}

} // namespace action
