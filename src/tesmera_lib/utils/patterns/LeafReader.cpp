/*
 * Converts one configuration string to a double and turns the standard conversion errors into
 * configuration errors that carry the key and the source.
 */
#include "tesmera_lib/utils/patterns/LeafReader.h"

#include <stdexcept>

namespace tesmera_lib {
namespace utils {
namespace patterns {

namespace {

// Example: key "gain" with source "a.conf" gives (key "gain" in a.conf); with an empty source it
// gives just (key "gain").
std::string describePlace(const std::string &key, const std::string &source) {
    std::string place = "key \"" + key + "\"";
    if (!source.empty()) {
        place += " in " + source;
    }
    return "(" + place + ")";
}

} // namespace

double parseConfigurationValue(const std::string &value, const std::string &key, const std::string &source) {
    try {
        // std::stod also skips leading whitespace.
        return std::stod(value);
    } catch (const std::invalid_argument &) {
        throw InvalidConfigurationValue("stod: \"" + value + "\" is not a number " + describePlace(key, source), key,
                                        source);
    } catch (const std::out_of_range &) {
        throw ConfigurationValueOutOfRange(
            "stod: \"" + value + "\" is out of the range of a double " + describePlace(key, source), key, source);
    }
}

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib
