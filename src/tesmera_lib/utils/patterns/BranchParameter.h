#ifndef TESMERA_LIB_UTILS_PATTERNS_BRANCHPARAMETER_H
#define TESMERA_LIB_UTILS_PATTERNS_BRANCHPARAMETER_H

#include <utility>

#include <boost/function/function_base.hpp>

#include "tesmera_lib/utils/patterns/Parameter.h"

namespace tesmera_lib {
namespace utils {
namespace patterns {

template <typename Content, typename Key>
class BranchParameter : public Parameter<Content, Key> {
public:
    using typename Parameter<Content, Key>::ParameterPtr;
    using typename Parameter<Content, Key>::Children;

    bool hasChild() override { return !children.empty(); }

    // A missing key raises std::out_of_range ("map::at").
    Parameter<Content, Key> &getChild(const Key &key) override { return *children.at(key); }

    Content &getContent() override { throw boost::bad_function_call(); }

    Children &getChildren() override { return children; }

    // The first node filed under a key stays; a later one is dropped.
    virtual void addChild(Key key, ParameterPtr child) { children.emplace(std::move(key), std::move(child)); }

private:
    Children children;
};

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif
