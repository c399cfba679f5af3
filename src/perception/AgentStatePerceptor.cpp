/*
 * Reads the robot's temperature and battery level from the first two children, each converted
 * leniently.
 */
#include "perception/AgentStatePerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

AgentStatePerceptor::AgentStatePerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), temperature(0.0), battery(0.0) {
    // Both children are looked up before either number is converted, so a missing child throws
    // before any conversion runs.
    const std::string_view temperatureText = ExpressionReader::childValue(node, 0);
    const std::string_view batteryText = ExpressionReader::childValue(node, 1);
    temperature = NumberConversion::lenientDouble(temperatureText);
    battery = NumberConversion::lenientDouble(batteryText);
}

double AgentStatePerceptor::getTemperature() const {
    return temperature;
}

double AgentStatePerceptor::getBattery() const {
    return battery;
}

} // namespace perception
