#ifndef UTILS_PARSER_PARSER_H
#define UTILS_PARSER_PARSER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "utils/parser/ParserTreeNode.h"

namespace utils {
namespace parser {

// Turns one server message into a tree of parenthesised expressions. It knows
// only "(" and ")": no tokens, no quoting, no validation, and no errors.
// Unbalanced input is tolerated: the end of the text closes whatever is still
// open, and a surplus ")" ends the enclosing expression early, the rest being
// read as further top-level expressions.
//
// The nesting is followed with an explicit stack of open expressions, so any
// depth the message can hold is parsed without deep recursion.
class Parser {
public:
    virtual ~Parser() = default;

    // Returns a root with empty text whose children are the message's
    // top-level expressions in order. Anything outside top-level expressions,
    // including trailing text without "(", is skipped.
    std::unique_ptr<ParserTreeNode> parseMessage(const std::string &message);

    // Fills node with the expression that begins at the first "(" at or after
    // position, treating it as a top-level expression (its children get id 2),
    // and returns the position just past its closing ")". When the text ends
    // first, the result lies past the end of the text (length + number of
    // expressions still open), as does the result when there is no "(" left.
    // A negative position counts as 0; results beyond the range of int are
    // reported as the largest int.
    int parseMessage(ParserTreeNode &node, const std::string &message, int position);

private:
    // Parses the expression whose "(" stands at open into node; returns the
    // position past its ")" or, when the text ends first, the message length
    // plus the number of expressions that end closed implicitly.
    static std::size_t parseExpression(ParserTreeNode &node, const std::string &message,
                                       std::size_t open, std::vector<ParserTreeNode *> &openNodes);
};

} // namespace parser
} // namespace utils

#endif
