#ifndef UTILS_PARSER_KEYVALUEPAIR_H
#define UTILS_PARSER_KEYVALUEPAIR_H

#include <string>

namespace utils {
namespace parser {

// Splits a text at the first separator: "pol 17.55 -3.33 4.31" with a blank
// gives the key "pol" and the value "17.55 -3.33 4.31". Without a separator
// both key and value stay empty.
class KeyValuePair {
public:
    KeyValuePair(const std::string &text, char separator);
    virtual ~KeyValuePair() = default;

    const std::string &getKey() const;
    const std::string &getValue() const;

private:
    std::string key;
    std::string value;
};

} // namespace parser
} // namespace utils

#endif
