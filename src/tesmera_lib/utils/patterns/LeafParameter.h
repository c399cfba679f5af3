/*
 * A leaf of the parameter tree that owns one content value and the name of the file it came from;
 * every branch operation on it raises boost::bad_function_call.
 */
#ifndef TESMERA_LIB_UTILS_PATTERNS_LEAFPARAMETER_H
#define TESMERA_LIB_UTILS_PATTERNS_LEAFPARAMETER_H

#include <string>
#include <utility>

#include <boost/function/function_base.hpp>

#include "tesmera_lib/utils/patterns/Parameter.h"

namespace tesmera_lib {
namespace utils {
namespace patterns {

template <typename Content, typename Key>
class LeafParameter : public Parameter<Content, Key> {
public:
    using typename Parameter<Content, Key>::Children;

    LeafParameter() = default;
    // A default-built leaf has an empty source, which the error messages of
    // parseConfigurationValue then leave out.
    explicit LeafParameter(std::string source) : source(std::move(source)) {}

    bool hasChild() override { return false; }

    Parameter<Content, Key> &getChild(const Key &) override { throw boost::bad_function_call(); }

    // Returned by reference, so a loader fills the content in place.
    Content &getContent() override { return content; }

    Children &getChildren() override { throw boost::bad_function_call(); }

    std::string getSource() const override { return source; }
    void setSource(const std::string &newSource) { source = newSource; }

private:
    Content content;
    std::string source;
};

} // namespace patterns
} // namespace utils
} // namespace tesmera_lib

#endif
