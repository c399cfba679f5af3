#ifndef TESMERA_LIB_UTILS_PATTERNS_LEAFREADER_H
#define TESMERA_LIB_UTILS_PATTERNS_LEAFREADER_H

#include <map>
#include <string>

#include "tesmera_lib/utils/patterns/ConfigurationValueError.h"
#include "tesmera_lib/utils/patterns/Parameter.h"

namespace tesmera_lib {
namespace utils {
namespace patterns {

// std::stod of a configuration value: a numeric prefix is enough ("1.5abc" is
// 1.5). No leading number raises InvalidConfigurationValue, a number beyond a
// double ConfigurationValueOutOfRange; both messages start with "stod" and
// name the value, the key and, when not empty, the source file.
double parseConfigurationValue(const std::string &value, const std::string &key, const std::string &source);

// The one way every parameter record reads its leaf: the content's direct
// children are visited in file order and each child whose key is in fields
// is converted into the double it points to. Absent keys leave their field
// alone, unknown keys are skipped, and a key given twice is applied twice, so
// the later value wins. On a bad value the fields converted before it keep
// their new values.
template <typename Content, typename Key>
void readLeaf(Parameter<Content, Key> &leaf, const std::map<Key, double *> &fields) {
    const std::string source = leaf.getSource();
    for (const auto &child : leaf.getContent()) {
        const auto field = fields.find(child.first);
        if (field != fields.end()) {
            *field->second = parseConfigurationValue(child.second.data(), child.first, source);
        }
    }
}

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif
