/*
 * Accumulates effector objects for one outgoing message and concatenates their texts, with the
 * synchronize command appended last. Joint names are looked up once in the constructor, so each
 * cycle's joint commands only read the map.
 */
#include "action/EffectorFactory.h"

#include "action/BeamEffector.h"
#include "action/CreateEffector.h"
#include "action/HingeJointEffector.h"
#include "action/InitEffector.h"
#include "action/SayEffector.h"
#include "action/SynchronizeEffector.h"

namespace action {

using representations::NaoJoints;

EffectorFactory::EffectorFactory() {
    // Fills the name map for every hinge joint index; at() in addJointsEffectors throws
    // std::out_of_range for any joint missing here.
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        jointsNames[joint] = NaoJoints::getEffectorName(joint);
    }
}

void EffectorFactory::clear() {
    effectors.clear();
}

void EffectorFactory::addSayEffector(const std::string &message) {
    effectors.push_back(std::make_unique<SayEffector>(message));
}

void EffectorFactory::addCreateEffector(const std::string &scene, int robotType) {
    effectors.push_back(std::make_unique<CreateEffector>(scene, robotType));
}

void EffectorFactory::addInitEffector(int uniformNumber, const std::string &teamName) {
    effectors.push_back(std::make_unique<InitEffector>(uniformNumber, teamName));
}

void EffectorFactory::addBeamEffector(const tesmera_lib::math::Pose2D &pose) {
    effectors.push_back(std::make_unique<BeamEffector>(pose));
}

void EffectorFactory::addJointsEffectors(const NaoJoints &joints) {
    for (const auto &entry : joints.getAsMap()) {
        effectors.push_back(std::make_unique<HingeJointEffector>(jointsNames.at(entry.first), entry.second));
    }
}

std::string EffectorFactory::toString() const {
    std::string message;
    for (const auto &effector : effectors) {
        message += effector->toString();
    }
    // The synchronize command is added while rendering, not stored, so it always comes last and
    // appears even when the list is empty, giving "(syn)" alone.
    message += SynchronizeEffector().toString();
    return message;
}

} // namespace action
