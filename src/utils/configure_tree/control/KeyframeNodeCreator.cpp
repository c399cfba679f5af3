#include "utils/configure_tree/control/KeyframeNodeCreator.h"

#include <utility>

#include <boost/filesystem.hpp>

namespace utils {
namespace configure_tree {
namespace control {

KeyframeNodeCreator::KeyframeNodeCreator(std::string folder) : folder(std::move(folder)) {}

std::vector<std::string> KeyframeNodeCreator::findFiles() const {
    namespace fs = boost::filesystem;
    std::vector<std::string> files;
    // The default options neither follow links to folders nor skip folders
    // that cannot be read: an unreadable subfolder stops start-up too.
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const fs::path &path = entry->path();
        // A folder that happens to be called "x.json" is walked, not parsed.
        if (path.extension() == ".json" && !fs::is_directory(entry->status())) {
            files.push_back(path.string());
        }
    }
    return files;
}

} // namespace control
} // namespace configure_tree
} // namespace utils
