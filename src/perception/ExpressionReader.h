#ifndef PERCEPTION_EXPRESSIONREADER_H
#define PERCEPTION_EXPRESSIONREADER_H

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "tesmera_lib/math/Vector3.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

// Raised while a perceptor is built when its expression lacks a child or a
// token the reading needs (a message cut short). The perceptor factory
// catches it and skips that expression; nothing else should.
class IncompleteExpression : public std::runtime_error {
public:
    explicit IncompleteExpression(const std::string &what) : std::runtime_error(what) {}
};

// Positional access to the parts of an expression that never reads beyond
// what was parsed.
class ExpressionReader {
public:
    // The value of the index-th child: its text after the first blank. A
    // missing child, or one without a value part, is incomplete.
    static std::string childValue(const utils::parser::ParserTreeNode &node, std::size_t index);

    // The text split at every single blank; incomplete when that gives fewer
    // than count tokens.
    static std::vector<std::string> tokens(const std::string &text, std::size_t count);

    // Tokens 0 to 2 of the text as strict doubles. All three must be there
    // before any is converted: a cut-off triple is incomplete, a malformed
    // number throws boost::bad_lexical_cast.
    static tesmera_lib::math::Vector3<double> strictVector3(const std::string &text);
};

} // namespace perception

#endif
