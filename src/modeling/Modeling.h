#ifndef MODELING_MODELING_H
#define MODELING_MODELING_H

#include <string>

#include "modeling/AgentModel.h"
#include "modeling/WorldModel.h"
#include "tesmera_lib/math/Pose2D.h"

namespace perception {
class Perception;
}
namespace control {
class Control;
}

namespace modeling {

// The modeling stage: brings the agent's model of itself and of the world up
// to date each cycle, between perception and decision making.
class Modeling {
public:
    Modeling(int agentNumber, const std::string &teamName, const AgentModelParams &params = AgentModelParams());
    virtual ~Modeling() = default;

    // The agent model first, then the walk's odometry of the last cycle,
    // then the world model, which reads both.
    void model(perception::Perception &perception, control::Control &control);

    AgentModel &getAgentModel() { return agentModel; }
    const AgentModel &getAgentModel() const { return agentModel; }
    WorldModel &getWorldModel() { return worldModel; }
    const WorldModel &getWorldModel() const { return worldModel; }
    // The walk engine's latest torso displacement, in the frame of its
    // previous step.
    const tesmera_lib::math::Pose2D &getWalkOdometry() const { return walkOdometry; }
    int getAgentNumber() const { return agentModel.getAgentNumber(); }
    const std::string &getTeamName() const { return worldModel.getOurTeamName(); }

private:
    AgentModel agentModel;
    WorldModel worldModel;
    tesmera_lib::math::Pose2D walkOdometry;
};

} // namespace modeling

#endif
