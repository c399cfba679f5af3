#ifndef UTILS_CONFIGURE_TREE_JSONLEAFLOADER_H
#define UTILS_CONFIGURE_TREE_JSONLEAFLOADER_H

#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "tesmera_lib/utils/patterns/LeafParameter.h"

namespace utils {
namespace configure_tree {

// Shared by every creator that turns a JSON file into a leaf.
class JsonLeafLoader {
public:
    // Replaces the leaf's content by the parsed file and records the path as
    // its source. A missing, unreadable or invalid file raises
    // boost::property_tree::json_parser_error, whose text names the file and,
    // for a syntax error, the line.
    template <typename Content, typename Key>
    static void load(tesmera_lib::utils::patterns::LeafParameter<Content, Key> &leaf, const std::string &path) {
        readJsonFile(path, leaf.getContent());
        leaf.setSource(path);
    }

    // The JSON reader with the default locale.
    static void readJsonFile(const std::string &path, boost::property_tree::ptree &content);

    template <typename Content, typename Key>
    static std::shared_ptr<tesmera_lib::utils::patterns::LeafParameter<Content, Key>> create(const std::string &path) {
        auto leaf = std::make_shared<tesmera_lib::utils::patterns::LeafParameter<Content, Key>>();
        load(*leaf, path);
        return leaf;
    }

    // Folder names are joined to file names by plain concatenation, as the
    // default configuration folder is written; this adds the missing slash of
    // a folder given without one.
    static std::string asFolder(const std::string &folder);
};

} // namespace configure_tree
} // namespace utils

#endif
