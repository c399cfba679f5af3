#ifndef UTILS_CONFIGURE_TREE_PARAMETERTREECREATOR_H
#define UTILS_CONFIGURE_TREE_PARAMETERTREECREATOR_H

#include <memory>
#include <string>
#include <utility>

#include <boost/property_tree/ptree.hpp>

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/control/ControlNodeCreator.h"
#include "utils/configure_tree/modeling/ModelingNodeCreator.h"
#include "utils/configure_tree/representations/RepresentationsNodeCreator.h"

namespace utils {
namespace configure_tree {

// Reads every JSON parameter file of the agent into one tree, once, at
// start-up. Nothing is caught here: a missing or invalid file, or a missing
// keyframe folder, ends the agent before it connects.
class ParameterTreeCreator {
public:
    // The folder is the directory holding "control/", "representations/"
    // and "modeling/"; the agent always uses the default, reached from its
    // working directory.
    // The motion files are those of the robot type: its variant of a file
    // where it has one (RobotTypeVariant).
    explicit ParameterTreeCreator(
        std::string configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER,
        ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0)
        : configurationFolder(std::move(configurationFolder)), robotType(robotType) {}

    const std::string &getConfigurationFolder() const { return configurationFolder; }

    // The control side is built, and its files opened, before the
    // representations side, then the modeling side.
    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> getRoot() const {
        auto root = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        auto control = control::ControlNodeCreator(configurationFolder, robotType).generateNode<Content, Key>();
        auto representations =
            representations::RepresentationsNodeCreator(configurationFolder).generateNode<Content, Key>();
        connectNodesToRoot(root, control, representations);
        root->addChild(Key("modeling"), modeling::ModelingNodeCreator(configurationFolder).generateNode<Content, Key>());
        return root;
    }

    template <typename Content, typename Key>
    static void connectNodesToRoot(
        std::shared_ptr<tesmera_lib::utils::patterns::BranchParameter<Content, Key>> root,
        std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> control,
        std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> representations) {
        root->addChild(Key("control"), control);
        root->addChild(Key("representations"), representations);
    }

private:
    std::string configurationFolder;
    ::representations::RobotType::ROBOT_TYPE robotType;
};

} // namespace configure_tree
} // namespace utils

#endif
