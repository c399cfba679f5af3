#ifndef UTILS_CONFIGURE_TREE_PARAMETERTREECREATOR_H
#define UTILS_CONFIGURE_TREE_PARAMETERTREECREATOR_H

#include <memory>
#include <string>
#include <utility>

#include <boost/property_tree/ptree.hpp>

#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/control/ControlNodeCreator.h"
#include "utils/configure_tree/representations/RepresentationsNodeCreator.h"

namespace utils {
namespace configure_tree {

// Reads every JSON parameter file of the agent into one tree, once, at
// start-up. Nothing is caught here: a missing or invalid file, or a missing
// keyframe folder, ends the agent before it connects.
class ParameterTreeCreator {
public:
    // The folder is the directory holding "control/" and "representations/";
    // the agent always uses the default, reached from its working directory.
    explicit ParameterTreeCreator(
        std::string configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER)
        : configurationFolder(std::move(configurationFolder)) {}

    const std::string &getConfigurationFolder() const { return configurationFolder; }

    // The control side is built, and its files opened, before the
    // representations side.
    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> getRoot() const {
        auto root = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        auto control = control::ControlNodeCreator(configurationFolder).generateNode<Content, Key>();
        auto representations =
            representations::RepresentationsNodeCreator(configurationFolder).generateNode<Content, Key>();
        connectNodesToRoot(root, control, representations);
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
};

} // namespace configure_tree
} // namespace utils

#endif
