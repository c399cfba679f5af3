/*
 * Declares the perceptor for the robot's condition; its constructor takes the temperature from
 * child 0 and the battery from child 1 and stores each as a double.
 */
#ifndef PERCEPTION_AGENTSTATEPERCEPTOR_H
#define PERCEPTION_AGENTSTATEPERCEPTOR_H

#include "perception/Perceptor.h"

namespace perception {

// "(AgentState (temp 45) (battery 80))": the robot's condition.
class AgentStatePerceptor : public Perceptor {
public:
    explicit AgentStatePerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~AgentStatePerceptor() = default;

    double getTemperature() const;
    double getBattery() const;

private:
    double temperature;
    double battery;
};

} // namespace perception

#endif
