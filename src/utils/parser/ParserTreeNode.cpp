#include "utils/parser/ParserTreeNode.h"

#include <utility>

namespace utils {
namespace parser {

ParserTreeNode::ParserTreeNode(int id) : id(id) {}

ParserTreeNode::~ParserTreeNode() {
    // Every node is detached from its children before it dies, so no
    // destructor below this one has anything left to recurse into.
    Children pending = std::move(children);
    children.clear();
    while (!pending.empty()) {
        std::unique_ptr<ParserTreeNode> node = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<ParserTreeNode> &child : node->children) {
            pending.push_back(std::move(child));
        }
        node->children.clear();
    }
}

const std::string &ParserTreeNode::getText() const {
    return text;
}

std::string &ParserTreeNode::getText() {
    return text;
}

void ParserTreeNode::setText(const std::string &text) {
    this->text = text;
}

int ParserTreeNode::getId() const {
    return id;
}

void ParserTreeNode::setId(int id) {
    this->id = id;
}

const ParserTreeNode::Children &ParserTreeNode::getChildren() const {
    return children;
}

std::size_t ParserTreeNode::getNumberOfChildren() const {
    return children.size();
}

const ParserTreeNode *ParserTreeNode::getChild(std::size_t index) const {
    return index < children.size() ? children[index].get() : nullptr;
}

ParserTreeNode *ParserTreeNode::getChild(std::size_t index) {
    return index < children.size() ? children[index].get() : nullptr;
}

ParserTreeNode &ParserTreeNode::addChild(int id) {
    // Most expressions of a server message nest two to four others; room for
    // four at once spares them growing the list one step at a time.
    if (children.empty()) {
        children.reserve(4);
    }
    children.push_back(std::make_unique<ParserTreeNode>(id));
    return *children.back();
}

ParserTreeNode &ParserTreeNode::addChild(std::unique_ptr<ParserTreeNode> child) {
    children.push_back(std::move(child));
    return *children.back();
}

namespace {

// A node being rendered and the index of its next child to render.
struct RenderFrame {
    const ParserTreeNode *node;
    std::size_t nextChild;
};

// Depth-first rendering with an explicit stack. openChild writes what stands
// before a child's own text (its parent is passed), closeChild what follows.
template <typename OpenChild>
std::string render(const ParserTreeNode &root, OpenChild openChild) {
    std::string out = root.getText();
    std::vector<RenderFrame> stack;
    stack.push_back({&root, 0});
    while (!stack.empty()) {
        RenderFrame &frame = stack.back();
        if (frame.nextChild < frame.node->getNumberOfChildren()) {
            const ParserTreeNode *child = frame.node->getChildren()[frame.nextChild].get();
            ++frame.nextChild;
            openChild(out, *frame.node);
            out += '(';
            out += child->getText();
            // frame may dangle after the push; it is not used again here.
            stack.push_back({child, 0});
        } else {
            stack.pop_back();
            if (!stack.empty()) {
                out += ')';
            }
        }
    }
    return out;
}

} // namespace

std::string ParserTreeNode::toString() const {
    return render(*this, [](std::string &out, const ParserTreeNode &parent) {
        if (!parent.getText().empty()) {
            out += ' ';
        }
    });
}

std::string ParserTreeNode::toMonitorString() const {
    static const std::string INDENT = "   ";
    return render(*this, [](std::string &out, const ParserTreeNode &parent) {
        out += '\n';
        for (long long level = 0; level < static_cast<long long>(parent.getId()) + 1; ++level) {
            out += INDENT;
        }
    });
}

} // namespace parser
} // namespace utils
