/*
 * Implements the reader's positional lookups on expression text: splitting at the first blank,
 * fetching a child's value or raising IncompleteExpression, ASCII case-insensitive comparison, and
 * strict conversion of three numbers.
 */
#include "perception/ExpressionReader.h"

#include "perception/NumberConversion.h"

namespace perception {


std::string_view ExpressionReader::keyOf(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string_view() : text.substr(0, blank);
}

// Everything after the first blank is kept, further blanks included: "a 1 2 3" gives "1 2 3".
std::string_view ExpressionReader::valueOf(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

std::string_view ExpressionReader::childValue(const utils::parser::ParserTreeNode &node, std::size_t index) {
    const utils::parser::ParserTreeNode *child = node.getChild(index);
    if (child == nullptr) {
        throw IncompleteExpression("missing child");
    }
    const std::string &text = child->getText();
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        throw IncompleteExpression("child without value");
    }
    // A child "n " with a trailing blank gives an empty value, not an error; only a child with no
    // blank at all is incomplete.
    return std::string_view(text).substr(blank + 1);
}

bool ExpressionReader::equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different lengths never match, so the loop may index b at a's positions.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLower(a[i]) != toLower(b[i])) {
            return false;
        }
    }
    return true;
}

tesmera_lib::math::Vector3<double> ExpressionReader::strictVector3(std::string_view text) {
    // Throws IncompleteExpression before any conversion when fewer than three tokens exist; any
    // tokens after the third are ignored.
    const std::array<std::string_view, 3> parts = tokens<3>(text);
    // In order, so that the error names the first malformed number.
    const double x = NumberConversion::strictDouble(parts[0]);
    const double y = NumberConversion::strictDouble(parts[1]);
    const double z = NumberConversion::strictDouble(parts[2]);
    return tesmera_lib::math::Vector3<double>(x, y, z);
}

} // namespace perception
