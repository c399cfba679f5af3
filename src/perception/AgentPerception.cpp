/*
 * Keeps the agent's record of itself and the game, fed with the perceptors parsed from each server
 * message. update() resets the per-cycle readings, then walks the perceptors in message order and
 * routes each by its type to a field, so a later reading of a kind replaces an earlier one; hinge
 * joints are the exception and are collected. applyOneTimeItem owns the uniform number, the side
 * and the own team's messages, and it serves both update() and updateOneTimeItems(), so the two
 * paths store them alike.
 */
#include "perception/AgentPerception.h"

#include "perception/AccelerometerPerceptor.h"
#include "perception/AgentStatePerceptor.h"
#include "perception/ForceResistancePerceptor.h"
#include "perception/GameStatePerceptor.h"
#include "perception/GlobalTimePerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/VisionPerceptor.h"

namespace perception {

using representations::ForceResistanceData;

AgentPerception::AgentPerception(const std::string &teamName) : teamName(teamName) {}

// Returns true for a game state or hear perceptor even when it stored nothing, telling update()
// the perceptor is handled; every other kind returns false.
bool AgentPerception::applyOneTimeItem(const Perceptor &perceptor) {
    switch (perceptor.getPerceptorType()) {
    case Perceptor::GAME_STATE: {
        const auto &gameStatePerceptor = static_cast<const GameStatePerceptor &>(perceptor);
        // A game state without the uniform number keeps the stored number and side. One with it
        // overwrites both, and the side becomes UNKNOWN if no team entry came along.
        if (gameStatePerceptor.isFirstTime()) {
            uniformNumber = gameStatePerceptor.getUniformNumber();
            playSide = gameStatePerceptor.getPlaySide();
        }
        return true;
    }
    case Perceptor::HEAR: {
        // Only the own team's messages are decoded; the team is the one this
        // player was started with, which need not be the default name.
        const auto &hearPerceptor = static_cast<const HearPerceptor &>(perceptor);
        if (hearPerceptor.getTeam() == teamName) {
            hearData = hearPerceptor.getHearData();
        }
        return true;
    }
    default:
        return false;
    }
}

// Perceptors of any other kind are passed over, so the rest of the record stays as the last
// update() left it.
void AgentPerception::updateOneTimeItems(const std::vector<std::unique_ptr<Perceptor>> &perceptors) {
    for (const auto &perceptor : perceptors) {
        applyOneTimeItem(*perceptor);
    }
}

void AgentPerception::update(const std::vector<std::unique_ptr<Perceptor>> &perceptors) {
    // After this reset, a message without vision or joint readings leaves no objects, a false
    // vision flag and nothing collected for the joints.
    visibleObjects.clear();
    visionUpdate = false;
    jointReadings.clear();
    // The server reports a foot's pressure only while the foot touches
    // something: a message without it means the foot is in the air.
    leftFootForceResistance = ForceResistanceData();
    rightFootForceResistance = ForceResistanceData();

    for (const auto &pointer : perceptors) {
        const Perceptor &perceptor = *pointer;
        // The game state is rebuilt from every game state perceptor before applyOneTimeItem sees
        // it, so time, scores and play mode follow each message; entries the expression lacks come
        // in as the perceptor's 0 or empty defaults.
        if (perceptor.getPerceptorType() == Perceptor::GAME_STATE) {
            const auto &gameStatePerceptor = static_cast<const GameStatePerceptor &>(perceptor);
            gameState = representations::GameState(gameStatePerceptor.getGameTime(), gameStatePerceptor.getScoreLeft(),
                                                   gameStatePerceptor.getScoreRight(),
                                                   gameStatePerceptor.getPlayMode());
        }
        if (applyOneTimeItem(perceptor)) {
            continue;
        }
        switch (perceptor.getPerceptorType()) {
        case Perceptor::ACCELEROMETER:
            torsoAcceleration = static_cast<const AccelerometerPerceptor &>(perceptor).getAcceleration();
            break;
        case Perceptor::AGENT_STATE: {
            const auto &agentState = static_cast<const AgentStatePerceptor &>(perceptor);
            batteryPercentage = agentState.getBattery();
            temperature = agentState.getTemperature();
            break;
        }
        case Perceptor::FORCE_RESISTANCE: {
            const auto &forceResistance = static_cast<const ForceResistancePerceptor &>(perceptor);
            ForceResistanceData reading(forceResistance.getOriginCoordinates(), forceResistance.getForce());
            // Only the sensors named "lf" and "rf" are kept; any other pressure reading is
            // dropped.
            if (forceResistance.getName() == "lf") {
                leftFootForceResistance = reading;
            } else if (forceResistance.getName() == "rf") {
                rightFootForceResistance = reading;
            }
            break;
        }
        case Perceptor::GLOBAL_TIME:
            globalTime = static_cast<const GlobalTimePerceptor &>(perceptor).getGlobalTime();
            break;
        case Perceptor::GYRO_RATE:
            torsoAngularVelocities = static_cast<const GyroRatePerceptor &>(perceptor).getAngularVelocity();
            break;
        case Perceptor::VISION:
            visionUpdate = true;
            visibleObjects = static_cast<const VisionPerceptor &>(perceptor).getVisibleObjects();
            break;
        case Perceptor::HINGE_JOINT:
            // Readings are collected first; their angles are written into naoJoints together after
            // the loop.
            jointReadings.push_back(static_cast<const HingeJointPerceptor &>(perceptor));
            break;
        default:
            break;
        }
    }
    // Runs once per update, after every perceptor was seen, even when no joint reading came.
    HingeJointPerceptor::readAngles(jointReadings, naoJoints);
}

int AgentPerception::getUniformNumber() const {
    return uniformNumber;
}

double AgentPerception::getGlobalTime() const {
    return globalTime;
}

representations::GameState AgentPerception::getGameState() const {
    return gameState;
}

int AgentPerception::getPlaySide() const {
    return playSide;
}

const representations::NaoJoints &AgentPerception::getNaoJoints() const {
    return naoJoints;
}

double AgentPerception::getTemperature() const {
    return temperature;
}

double AgentPerception::getBatteryPercentage() const {
    return batteryPercentage;
}

const tesmera_lib::math::Vector3<double> &AgentPerception::getTorsoAcceleration() const {
    return torsoAcceleration;
}

const tesmera_lib::math::Vector3<double> &AgentPerception::getTorsoAngularVelocities() const {
    return torsoAngularVelocities;
}

const ForceResistanceData &AgentPerception::getLeftFootForceResistanceData() const {
    return leftFootForceResistance;
}

const ForceResistanceData &AgentPerception::getRightFootForceResistanceData() const {
    return rightFootForceResistance;
}

representations::HearData AgentPerception::getHearData() const {
    return hearData;
}

// The reference is the member itself, which the next update() empties and refills.
std::vector<std::shared_ptr<VisibleObject>> &AgentPerception::getVisibleObjects() {
    return visibleObjects;
}

// True only if the last update() met a vision perceptor.
bool AgentPerception::receivedVisionUpdate() const {
    return visionUpdate;
}

} // namespace perception
