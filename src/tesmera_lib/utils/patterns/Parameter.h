#ifndef TESMERA_LIB_UTILS_PATTERNS_PARAMETER_H
#define TESMERA_LIB_UTILS_PATTERNS_PARAMETER_H

#include <map>
#include <memory>
#include <string>

namespace tesmera_lib {
namespace utils {
namespace patterns {

// Node of the configuration tree: branches hold children by name, leaves hold
// one parsed configuration document. Content is the property tree of strings,
// Key a string, wherever the agent uses it.
template <typename Content, typename Key>
class Parameter {
public:
    using ParameterPtr = std::shared_ptr<Parameter<Content, Key>>;
    using Children = std::map<Key, ParameterPtr>;

    virtual ~Parameter() = default;

    virtual bool hasChild() = 0;
    virtual Parameter<Content, Key> &getChild(const Key &key) = 0;
    virtual Content &getContent() = 0;
    virtual Children &getChildren() = 0;

    // The file the node's content was read from, so that a bad value can be
    // reported with its file; empty for nodes without a file.
    virtual std::string getSource() const { return std::string(); }
};

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif
