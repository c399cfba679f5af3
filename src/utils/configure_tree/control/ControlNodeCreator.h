/*
 * Builds the "control" branch of the parameter tree by handing the configuration folder and robot
 * type to StateMachineNodeCreator and attaching its result. All file reading happens inside that
 * call, so an error from any walk, kick or keyframe file propagates out of generateNode.
 */
#ifndef UTILS_CONFIGURE_TREE_CONTROL_CONTROLNODECREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_CONTROLNODECREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "utils/configure_tree/control/StateMachineNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace control {

// The "control" branch; its only child is "stateMachine".
class ControlNodeCreator {
public:
    // The folder is kept exactly as given; StateMachineNodeCreator adds the trailing slash if it
    // is missing.
    explicit ControlNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER,
        ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0)
        : configurationFolder(configurationFolder), robotType(robotType) {}

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto control = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        // If the state machine branch throws, the partly built control branch is dropped with it.
        control->addChild(Key("stateMachine"),
                          StateMachineNodeCreator(configurationFolder, robotType).generateNode<Content, Key>());
        return control;
    }

private:
    std::string configurationFolder;
    ::representations::RobotType::ROBOT_TYPE robotType;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
