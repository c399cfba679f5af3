/*
 * Assembles the state machine branch from three child creators, each given the same normalized
 * folder and robot type. generateNode is where every walk, kick and keyframe file gets read, in
 * that order, and the first failure aborts the whole branch.
 */
#ifndef UTILS_CONFIGURE_TREE_CONTROL_STATEMACHINENODECREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_STATEMACHINENODECREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "utils/configure_tree/control/KeyframeNodeCreator.h"
#include "utils/configure_tree/control/KickNodeCreator.h"
#include "utils/configure_tree/control/WalkNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace control {

// The "stateMachine" branch with its children "walk", "kick" and "keyframe",
// built in that order.
class StateMachineNodeCreator {
public:
    explicit StateMachineNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER,
        ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0);

    // Already ends with a slash, unlike the string the caller may have passed.
    const std::string &getConfigurationFolder() const { return configurationFolder; }

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto stateMachine = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        // All three children are built before any is attached, so an exception from a later file
        // leaves nothing half added. Walk and Kick apply asFolder again, which changes nothing on
        // a folder that already ends in a slash.
        auto walk = WalkNodeCreator(configurationFolder, robotType).generateNode<Content, Key>();
        auto kick = KickNodeCreator(configurationFolder, robotType).generateNode<Content, Key>();
        // The keyframe creator gets the derived keyframe folder rather than the configuration
        // folder itself.
        auto keyframe = KeyframeNodeCreator(getKeyframeFolder(), robotType).generateNode<Content, Key>();
        stateMachine->addChild(Key("walk"), walk);
        stateMachine->addChild(Key("kick"), kick);
        stateMachine->addChild(Key("keyframe"), keyframe);
        return stateMachine;
    }

    // With the default configuration folder this is TesmeraConstants::KEYFRAME_FOLDER.
    std::string getKeyframeFolder() const;

private:
    std::string configurationFolder;
    ::representations::RobotType::ROBOT_TYPE robotType;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
