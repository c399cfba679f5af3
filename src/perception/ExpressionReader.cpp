#include "perception/ExpressionReader.h"

#include "perception/NumberConversion.h"
#include "utils/parser/KeyValuePair.h"

namespace perception {

std::string ExpressionReader::childValue(const utils::parser::ParserTreeNode &node, std::size_t index) {
    const utils::parser::ParserTreeNode *child = node.getChild(index);
    if (child == nullptr) {
        throw IncompleteExpression("missing child");
    }
    const std::string &text = child->getText();
    if (text.find(' ') == std::string::npos) {
        throw IncompleteExpression("child without value");
    }
    return utils::parser::KeyValuePair(text, ' ').getValue();
}

std::vector<std::string> ExpressionReader::tokens(const std::string &text, std::size_t count) {
    std::vector<std::string> result = NumberConversion::splitAtBlanks(text);
    if (result.size() < count) {
        throw IncompleteExpression("missing token");
    }
    return result;
}

tesmera_lib::math::Vector3<double> ExpressionReader::strictVector3(const std::string &text) {
    const std::vector<std::string> parts = tokens(text, 3);
    return tesmera_lib::math::Vector3<double>(NumberConversion::strictDouble(parts[0]),
                                              NumberConversion::strictDouble(parts[1]),
                                              NumberConversion::strictDouble(parts[2]));
}

} // namespace perception
