#ifndef UTILS_CONFIGURE_TREE_CONTROL_WALKNODECREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_WALKNODECREATOR_H

#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/BranchParameter.h"
#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace control {

// The walk branch: one leaf per walk mode, read from
// "<configuration folder>control/walk/<mode>-parameters.json" or from the
// robot type's variant of it.
class WalkNodeCreator {
public:
    explicit WalkNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER,
        ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0);

    // The modes in the order their files are read.
    static const std::vector<std::string> &getModes();
    std::string getFilePath(const std::string &mode) const;

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        auto walk = std::make_shared<tesmera_lib::utils::patterns::BranchParameter<Content, Key>>();
        for (const std::string &mode : getModes()) {
            walk->addChild(Key(mode), JsonLeafLoader::create<Content, Key>(getFilePath(mode)));
        }
        return walk;
    }

private:
    std::string folder;
    ::representations::RobotType::ROBOT_TYPE robotType;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
