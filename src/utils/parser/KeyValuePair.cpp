/*
 * Finds the first separator; the key takes what comes before it and the value takes everything
 * after it, including any later separators.
 */
#include "utils/parser/KeyValuePair.h"

namespace utils {
namespace parser {

KeyValuePair::KeyValuePair(const std::string &text, char separator) {
    const std::string::size_type split = text.find(separator);
    if (split == std::string::npos) {
        return;
    }
    key = text.substr(0, split);
    // With '=', "a=b=c" gives the key "a" and the value "b=c", and "a=" gives the key "a" with an
    // empty value.
    value = text.substr(split + 1);
}

const std::string &KeyValuePair::getKey() const {
    return key;
}

const std::string &KeyValuePair::getValue() const {
    return value;
}

} // namespace parser
} // namespace utils
