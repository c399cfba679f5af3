#ifndef UTILS_CONFIGURE_TREE_CONTROL_KEYFRAMENODECREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_KEYFRAMENODECREATOR_H

#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"
#include "representations/RobotType.h"
#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace control {

// The keyframe branch: one leaf per ".json" file anywhere below the folder,
// keyed by the file's path. The key means nothing to the readers, which take
// the page names from inside the files.
class KeyframeNodeCreator {
public:
    explicit KeyframeNodeCreator(std::string folder,
                                 ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0);

    const std::string &getFolder() const { return folder; }

    // The paths of the keyframe files the robot type reads, in the order the
    // recursive directory walk meets them: the folder string, a slash, then
    // the path below it (RobotTypeVariant::findFiles). Only the extension
    // ".json", exactly, counts.
    std::vector<std::string> findFiles() const;

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto keyframe = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        for (const std::string &path : findFiles()) {
            auto leaf = std::make_shared<tesmera_lib::utils::patterns::LeafParameter<Content, Key>>();
            loadParameterContent(leaf, path);
            keyframe->addChild(Key(path), leaf);
        }
        return keyframe;
    }

    template <typename Content, typename Key>
    void loadParameterContent(std::shared_ptr<tesmera_lib::utils::patterns::LeafParameter<Content, Key>> leaf,
                              const std::string &path) const {
        JsonLeafLoader::load(*leaf, path);
    }

private:
    std::string folder;
    ::representations::RobotType::ROBOT_TYPE robotType;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
