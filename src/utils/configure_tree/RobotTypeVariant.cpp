#include "utils/configure_tree/RobotTypeVariant.h"

#include <boost/filesystem.hpp>

namespace utils {
namespace configure_tree {

namespace fs = boost::filesystem;

namespace {

const std::string VARIANT_PREFIX = "robot-type-";

} // namespace

std::string RobotTypeVariant::folderName(representations::RobotType::ROBOT_TYPE type) {
    return VARIANT_PREFIX + std::to_string(static_cast<int>(type));
}

bool RobotTypeVariant::isVariantFolder(const std::string &name) {
    return name.compare(0, VARIANT_PREFIX.size(), VARIANT_PREFIX) == 0;
}

std::string RobotTypeVariant::choose(const std::string &commonPath, representations::RobotType::ROBOT_TYPE type) {
    const fs::path common(commonPath);
    const fs::path variant = common.parent_path() / folderName(type) / common.filename();
    return fs::is_regular_file(variant) ? variant.string() : commonPath;
}

std::vector<std::string> RobotTypeVariant::findFiles(const std::string &folder,
                                                     representations::RobotType::ROBOT_TYPE type) {
    const std::string ownFolder = folderName(type);
    std::vector<std::string> files;
    std::vector<std::string> ownVariants;
    // The default options neither follow links to folders nor skip folders
    // that cannot be read: an unreadable subfolder stops start-up too.
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path &path = entry->path();
        const std::string name = path.filename().string();
        if (fs::is_directory(entry->status())) {
            if (isVariantFolder(name) && name != ownFolder) {
                entry.disable_recursion_pending();
            }
            // A folder that happens to be called "x.json" is walked, not parsed.
            continue;
        }
        if (path.extension() != ".json") {
            continue;
        }
        if (path.parent_path().filename() == ownFolder) {
            ownVariants.push_back(path.string());
        } else {
            files.push_back(choose(path.string(), type));
        }
    }
    for (const std::string &variant : ownVariants) {
        const fs::path path(variant);
        // A variant with a common twin was taken in its place above.
        if (!fs::is_regular_file(path.parent_path().parent_path() / path.filename())) {
            files.push_back(variant);
        }
    }
    return files;
}

} // namespace configure_tree
} // namespace utils
