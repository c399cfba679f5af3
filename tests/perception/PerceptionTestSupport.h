#ifndef TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H
#define TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {
namespace testing {

// One expression of server text, parsed; keeps the tree alive for the test.
class ParsedExpression {
public:
    explicit ParsedExpression(const std::string &text) : root(utils::parser::Parser().parseMessage(text)) {}

    utils::parser::ParserTreeNode &node() { return *root->getChild(0); }
    utils::parser::ParserTreeNode &tree() { return *root; }

private:
    std::unique_ptr<utils::parser::ParserTreeNode> root;
};

// The recorded server messages, one per line.
inline std::vector<std::string> readRecordedMessages() {
    std::string path = __FILE__;
    path = path.substr(0, path.find_last_of('/')) + "/../data/server-samples/perception-stream.txt";
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace testing
} // namespace perception

#endif
