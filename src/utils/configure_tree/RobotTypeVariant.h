#ifndef UTILS_CONFIGURE_TREE_ROBOTTYPEVARIANT_H
#define UTILS_CONFIGURE_TREE_ROBOTTYPEVARIANT_H

#include <string>
#include <vector>

#include "representations/RobotType.h"

namespace utils {
namespace configure_tree {

// Configuration files may come in a variant per robot type, for a body on
// which the common file does not work: the variant of "walk/sprint-parameters.json"
// for robot type 2 is "walk/robot-type-2/sprint-parameters.json". A player
// reads the variant of its own type where there is one, and the common file
// everywhere else; the other types' variants are never read.
class RobotTypeVariant {
public:
    // "robot-type-N", the folder that holds type N's variants beside the
    // common files.
    static std::string folderName(representations::RobotType::ROBOT_TYPE type);
    // True for the name of any type's variant folder.
    static bool isVariantFolder(const std::string &name);

    // The file the type reads in place of the common file at commonPath: its
    // variant when that exists, otherwise commonPath itself.
    static std::string choose(const std::string &commonPath, representations::RobotType::ROBOT_TYPE type);

    // Every ".json" file below the folder, for the type: the common files,
    // each replaced by the type's variant where one exists, in the order the
    // recursive directory walk meets them, followed by the variants that
    // replace no common file. Variant folders of other types are skipped.
    // Symbolic links to folders are not followed. A missing or unreadable
    // folder raises boost::filesystem::filesystem_error naming it.
    static std::vector<std::string> findFiles(const std::string &folder,
                                              representations::RobotType::ROBOT_TYPE type);
};

} // namespace configure_tree
} // namespace utils

#endif
