#ifndef UTILS_CONFIGURE_TREE_REPRESENTATIONS_NAVIGATIONPARAMSNODECREATOR_H
#define UTILS_CONFIGURE_TREE_REPRESENTATIONS_NAVIGATIONPARAMSNODECREATOR_H

#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "tesmera_lib/utils/patterns/LeafParameter.h"
#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace representations {

// The "navigationParams" branch: one leaf per walk mode, read from
// "<configuration folder>representations/navigation_params/<mode>-parameters.json".
// The precise mode has no file; its leaf stays empty.
class NavigationParamsNodeCreator {
public:
    static const std::string EMPTY_MODE;

    explicit NavigationParamsNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER);

    // The modes with a file, in the order their files are read.
    static const std::vector<std::string> &getModesWithFile();
    std::string getFilePath(const std::string &mode) const;

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto navigationParams = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        for (const std::string &mode : getModesWithFile()) {
            navigationParams->addChild(Key(mode), JsonLeafLoader::create<Content, Key>(getFilePath(mode)));
        }
        navigationParams->addChild(Key(EMPTY_MODE),
                                   std::make_shared<tesmera_lib::utils::patterns::LeafParameter<Content, Key>>());
        return navigationParams;
    }

private:
    std::string folder;
};

} // namespace representations
} // namespace configure_tree
} // namespace utils

#endif
