#ifndef UTILS_PARSER_PARSERTREENODE_H
#define UTILS_PARSER_PARSERTREENODE_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace utils {
namespace parser {

// One parenthesised expression of a server message: the bare text standing
// directly inside its parentheses and the nested expressions, which it owns.
// Trees can be as deep as the message allows, so nothing here recurses.
class ParserTreeNode {
public:
    using Children = std::vector<std::unique_ptr<ParserTreeNode>>;

    explicit ParserTreeNode(int id = 0);
    // Tears the subtree down with an explicit work list; a recursive teardown
    // would overflow the call stack on deeply nested input.
    virtual ~ParserTreeNode();

    ParserTreeNode(const ParserTreeNode &) = delete;
    ParserTreeNode &operator=(const ParserTreeNode &) = delete;

    const std::string &getText() const;
    std::string &getText();
    void setText(const std::string &text);

    // Nesting level at creation: 0 for the root and top-level expressions,
    // 2 for their direct children, 3 below those, and so on.
    int getId() const;
    void setId(int id);

    const Children &getChildren() const;
    std::size_t getNumberOfChildren() const;
    // The index-th nested expression, or null when there is none; perceptors
    // pick children by position and must not trip over short expressions.
    const ParserTreeNode *getChild(std::size_t index) const;
    ParserTreeNode *getChild(std::size_t index);
    // Appends a new empty child with the given id and returns it.
    ParserTreeNode &addChild(int id);
    ParserTreeNode &addChild(std::unique_ptr<ParserTreeNode> child);

    // The text, then each child in parentheses, separated by a blank when the
    // text is non-empty: the expression written back (without its own
    // parentheses).
    std::string toString() const;
    // Diagnostic rendering: each child on its own line, indented by three
    // blanks times (this node's id + 1). The output grows with the square of
    // the depth, so it is meant for ordinary messages only.
    std::string toMonitorString() const;

private:
    std::string text;
    Children children;
    int id;
};

} // namespace parser
} // namespace utils

#endif
