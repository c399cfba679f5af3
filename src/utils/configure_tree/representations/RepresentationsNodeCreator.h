/*
 * Builds the "representations" branch of the configuration tree. generateNode makes a fresh branch
 * parameter on each call and attaches, under the key "navigationParams", the node that a
 * NavigationParamsNodeCreator builds for the same configuration folder. The folder is fixed at
 * construction, by default the TesmeraConstants configuration folder, and is passed down unchanged
 * each time.
 */
#ifndef UTILS_CONFIGURE_TREE_REPRESENTATIONS_REPRESENTATIONSNODECREATOR_H
#define UTILS_CONFIGURE_TREE_REPRESENTATIONS_REPRESENTATIONSNODECREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "utils/configure_tree/representations/NavigationParamsNodeCreator.h"

namespace utils {
namespace configure_tree {
namespace representations {

// The "representations" branch; its only child is "navigationParams".
class RepresentationsNodeCreator {
public:
    explicit RepresentationsNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER)
        : configurationFolder(configurationFolder) {}

    // Content and Key are passed on to the child creator, so the whole branch shares one content
    // type and one key type.
    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto representations = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        representations->addChild(Key("navigationParams"),
                                  NavigationParamsNodeCreator(configurationFolder).generateNode<Content, Key>());
        return representations;
    }

private:
    // Kept by value, so the creator does not depend on the lifetime of the string it was given.
    std::string configurationFolder;
};

} // namespace representations
} // namespace configure_tree
} // namespace utils

#endif
