// The JSON reader still includes the old bind header, which otherwise asks
// every includer to choose where its placeholders live.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS

#include "utils/configure_tree/JsonLeafLoader.h"

#include <boost/property_tree/json_parser.hpp>

namespace utils {
namespace configure_tree {

void JsonLeafLoader::readJsonFile(const std::string &path, boost::property_tree::ptree &content) {
    boost::property_tree::read_json(path, content);
}

std::string JsonLeafLoader::asFolder(const std::string &folder) {
    if (folder.empty() || folder.back() == '/') {
        return folder;
    }
    return folder + "/";
}

} // namespace configure_tree
} // namespace utils
