/*
 * Builds the "modeling" branch, whose single leaf is parsed from one fixed file below the
 * normalized configuration folder.
 */
#ifndef UTILS_CONFIGURE_TREE_MODELING_MODELINGNODECREATOR_H
#define UTILS_CONFIGURE_TREE_MODELING_MODELINGNODECREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace modeling {

// The "modeling" branch; its only child is "agentModel", read from
// "<configuration folder>modeling/agent-model.json".
class ModelingNodeCreator {
public:
    // No robot type is taken, so the agent model file gets no per-type variant, unlike the walk
    // and kick files.
    explicit ModelingNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER)
        : configurationFolder(JsonLeafLoader::asFolder(configurationFolder)) {}

    // For a folder "conf" this yields "conf/modeling/agent-model.json", since the constructor
    // added the slash.
    std::string getAgentModelFilePath() const { return configurationFolder + "modeling/agent-model.json"; }

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto modeling = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        // The file is read here; a missing or invalid one throws, and no branch is returned.
        modeling->addChild(Key("agentModel"), JsonLeafLoader::create<Content, Key>(getAgentModelFilePath()));
        return modeling;
    }

private:
    std::string configurationFolder;
};

} // namespace modeling
} // namespace configure_tree
} // namespace utils

#endif
