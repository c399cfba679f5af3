#ifndef PERCEPTION_EXPRESSIONREADER_H
#define PERCEPTION_EXPRESSIONREADER_H

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "perception/BlankTokens.h"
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
// what was parsed. Texts are handed out as views into the parse tree, valid
// while the tree lives; perceptors copy what they keep.
class ExpressionReader {
public:
    // The text before and after its first blank ("n torso" gives "n" and
    // "torso"); both are empty when the text holds no blank.
    static std::string_view keyOf(std::string_view text);
    static std::string_view valueOf(std::string_view text);

    // The value of the index-th child: its text after the first blank. A
    // missing child, or one without a value part, is incomplete.
    static std::string_view childValue(const utils::parser::ParserTreeNode &node, std::size_t index);

    // The first Count tokens of the text split at every single blank;
    // incomplete when the text holds fewer.
    template <std::size_t Count>
    static std::array<std::string_view, Count> tokens(std::string_view text) {
        std::array<std::string_view, Count> result;
        BlankTokens blankTokens(text);
        for (std::string_view &token : result) {
            if (!blankTokens.next(token)) {
                throw IncompleteExpression("missing token");
            }
        }
        return result;
    }

    // Server words compared without regard to case, as the "C" locale does
    // it (ASCII letters only).
    static bool equalsIgnoringCase(std::string_view a, std::string_view b);
    // An ASCII capital in lower case; any other byte as it is.
    static char toLower(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

    // Tokens 0 to 2 of the text as strict doubles. All three must be there
    // before any is converted: a cut-off triple is incomplete, a malformed
    // number throws MalformedNumber.
    static tesmera_lib::math::Vector3<double> strictVector3(std::string_view text);
};

} // namespace perception

#endif
