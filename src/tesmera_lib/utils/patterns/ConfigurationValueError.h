#ifndef TESMERA_LIB_UTILS_PATTERNS_CONFIGURATIONVALUEERROR_H
#define TESMERA_LIB_UTILS_PATTERNS_CONFIGURATIONVALUEERROR_H

#include <stdexcept>
#include <string>
#include <utility>

namespace tesmera_lib {
namespace utils {
namespace patterns {

// A configuration value that could not be converted. It keeps the category of
// the standard conversion's error (invalid argument or out of range), so code
// catching those still catches it, and adds the key and file so that the
// message printed at start-up leads the user to the fault.
template <typename StandardError>
class ConfigurationValueError : public StandardError {
public:
    ConfigurationValueError(const std::string &message, std::string key, std::string source)
        : StandardError(message), key(std::move(key)), source(std::move(source)) {}

    const std::string &getKey() const { return key; }
    // Empty when the value did not come from a file.
    const std::string &getSource() const { return source; }

private:
    std::string key;
    std::string source;
};

// The value does not start with a number.
using InvalidConfigurationValue = ConfigurationValueError<std::invalid_argument>;
// The number does not fit in a double.
using ConfigurationValueOutOfRange = ConfigurationValueError<std::out_of_range>;

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif
