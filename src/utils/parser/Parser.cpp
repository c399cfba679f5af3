#include "utils/parser/Parser.h"

#include <limits>

namespace utils {
namespace parser {

namespace {

// The position of the first "(" or ")" at or after position, or the length.
// A plain loop: std::string::find_first_of calls memchr once per character,
// which made the scan the dearest part of perceiving a message.
std::size_t nextParenthesis(const std::string &message, std::size_t position) {
    const char *const text = message.data();
    const std::size_t length = message.size();
    while (position < length && text[position] != '(' && text[position] != ')') {
        ++position;
    }
    return position;
}

// Ids are stored as int; only a message of more than 2^31 characters could
// nest deeper than that, and such a node keeps the largest int.
int toId(std::size_t depth) {
    const std::size_t max = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(depth < max ? depth : max);
}

} // namespace

std::unique_ptr<ParserTreeNode> Parser::parseMessage(const std::string &message) {
    std::unique_ptr<ParserTreeNode> root = std::make_unique<ParserTreeNode>(0);
    std::vector<ParserTreeNode *> openNodes;
    std::size_t position = 0;
    while (position < message.size()) {
        const std::size_t open = message.find('(', position);
        if (open == std::string::npos) {
            break;
        }
        ParserTreeNode &node = root->addChild(0);
        position = parseExpression(node, message, open, openNodes);
    }
    return root;
}

int Parser::parseMessage(ParserTreeNode &node, const std::string &message, int position) {
    const std::size_t start = position < 0 ? 0 : static_cast<std::size_t>(position);
    const std::size_t open = start < message.size() ? message.find('(', start) : std::string::npos;
    std::size_t end = message.size() + 1;
    if (open != std::string::npos) {
        std::vector<ParserTreeNode *> openNodes;
        end = parseExpression(node, message, open, openNodes);
    }
    const std::size_t max = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(end < max ? end : max);
}

std::size_t Parser::parseExpression(ParserTreeNode &node, const std::string &message,
                                    std::size_t open, std::vector<ParserTreeNode *> &openNodes) {
    const std::size_t length = message.size();
    openNodes.clear();
    openNodes.push_back(&node);
    std::size_t position = open + 1;
    while (position < length) {
        ParserTreeNode &current = *openNodes.back();
        // Plain characters up to the next parenthesis join the text in one go.
        const std::size_t stop = nextParenthesis(message, position);
        current.getText().append(message, position, stop - position);
        position = stop;
        if (position == length) {
            break;
        }
        if (message[position] == ')') {
            openNodes.pop_back();
            ++position;
            if (openNodes.empty()) {
                return position;
            }
        } else {
            // The blank that separates a keyword from a nested expression is
            // not part of the keyword.
            std::string &text = current.getText();
            if (!text.empty() && text.back() == ' ') {
                text.pop_back();
            }
            // A top-level expression sits at depth 1, so its children get 2.
            ParserTreeNode &child = current.addChild(toId(openNodes.size() + 1));
            openNodes.push_back(&child);
            ++position;
        }
    }
    // The text ended inside the expression: everything still open is closed
    // here, each closing counting one position past the end.
    const std::size_t stillOpen = openNodes.size();
    openNodes.clear();
    return length + stillOpen;
}

} // namespace parser
} // namespace utils
