/*
 * Supplies the kick leaf of the state machine branch. The constructor fixes which file, common or
 * the robot type's variant, will be read, and generateNode parses that file into a fresh leaf.
 */
#ifndef UTILS_CONFIGURE_TREE_CONTROL_KICKNODECREATOR_H
#define UTILS_CONFIGURE_TREE_CONTROL_KICKNODECREATOR_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "representations/RobotType.h"
#include "representations/TesmeraConstants.h"
#include "tesmera_lib/utils/patterns/Parameter.h"
#include "utils/configure_tree/JsonLeafLoader.h"

namespace utils {
namespace configure_tree {
namespace control {

// The kick leaf, read from "<configuration folder>control/kick/normal-parameters.json"
// or from the robot type's variant of it.
class KickNodeCreator {
public:
    explicit KickNodeCreator(
        const std::string &configurationFolder = ::representations::TesmeraConstants::CONFIGURATION_FOLDER,
        ::representations::RobotType::ROBOT_TYPE robotType = ::representations::RobotType::TYPE_0);

    // May name the variant rather than the common file, depending on what existed at construction.
    const std::string &getFilePath() const { return filePath; }

    template <typename Content = boost::property_tree::ptree, typename Key = std::string>
    std::shared_ptr<tesmera_lib::utils::patterns::Parameter<Content, Key>> generateNode() const {
        // Each call reads and parses the file again into a new leaf; a missing or invalid file
        // throws json_parser_error.
        return JsonLeafLoader::create<Content, Key>(filePath);
    }

private:
    std::string filePath;
};

} // namespace control
} // namespace configure_tree
} // namespace utils

#endif
