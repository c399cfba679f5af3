#ifndef PERCEPTION_AGENTPERCEPTION_H
#define PERCEPTION_AGENTPERCEPTION_H

#include <memory>
#include <string>
#include <vector>

#include "perception/HingeJointPerceptor.h"
#include "perception/Perceptor.h"
#include "perception/VisibleObject.h"
#include "representations/ForceResistanceData.h"
#include "representations/GameState.h"
#include "representations/HearData.h"
#include "representations/NaoJoints.h"
#include "representations/PlaySide.h"
#include "tesmera_lib/math/Vector3.h"

namespace perception {

// Everything the agent perceived, kept across cycles: readings the server
// sends every cycle are replaced every cycle, the rest keep their last value
// until a new reading of the same kind arrives. Foot pressure comes only
// while a foot has contact, so a cycle without it reads zero force.
class AgentPerception {
public:
    explicit AgentPerception(const std::string &teamName);
    virtual ~AgentPerception() = default;

    // Folds one cycle's perceptors, in message order, into the record.
    void update(const std::vector<std::unique_ptr<Perceptor>> &perceptors);
    // Takes only what the server sends once or now and then and must not be
    // lost with a frame that was skipped: the uniform number and side, and
    // the own team's messages.
    void updateOneTimeItems(const std::vector<std::unique_ptr<Perceptor>> &perceptors);

    int getUniformNumber() const;
    double getGlobalTime() const;
    representations::GameState getGameState() const;
    int getPlaySide() const;
    const representations::NaoJoints &getNaoJoints() const;
    double getTemperature() const;
    double getBatteryPercentage() const;
    const tesmera_lib::math::Vector3<double> &getTorsoAcceleration() const;
    const tesmera_lib::math::Vector3<double> &getTorsoAngularVelocities() const;
    const representations::ForceResistanceData &getLeftFootForceResistanceData() const;
    const representations::ForceResistanceData &getRightFootForceResistanceData() const;
    representations::HearData getHearData() const;
    // Callers may move the objects into another frame in place.
    std::vector<std::shared_ptr<VisibleObject>> &getVisibleObjects();
    bool receivedVisionUpdate() const;

private:
    bool applyOneTimeItem(const Perceptor &perceptor);

    std::string teamName;
    int uniformNumber = 0;
    representations::GameState gameState;
    int playSide = representations::PlaySide::UNKNOWN;
    bool visionUpdate = false;
    representations::NaoJoints naoJoints;
    double temperature = 0.0;
    double globalTime = 0.0;
    tesmera_lib::math::Vector3<double> torsoAngularVelocities;
    tesmera_lib::math::Vector3<double> torsoAcceleration;
    std::vector<std::shared_ptr<VisibleObject>> visibleObjects;
    representations::ForceResistanceData leftFootForceResistance;
    representations::ForceResistanceData rightFootForceResistance;
    representations::HearData hearData;
    double batteryPercentage = 0.0;
    // Reused every cycle, so collecting the joint readings allocates nothing.
    std::vector<HingeJointPerceptor> jointReadings;
};

} // namespace perception

#endif
