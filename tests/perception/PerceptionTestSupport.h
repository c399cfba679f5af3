/*
 * Provides helpers shared by the perception tests. ParsedExpression parses server text with
 * utils::parser::Parser and keeps the resulting tree alive. The perceptors under test are built
 * from nodes of that tree. expectVectorNear compares two Vector3 values component by component
 * within an absolute tolerance.
 */
#ifndef TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H
#define TESTS_PERCEPTION_PERCEPTIONTESTSUPPORT_H

#include <memory>
#include <string>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "tesmera_lib/math/Vector3.h"
#include "utils/parser/Parser.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {
namespace testing {

// One expression of server text, parsed; keeps the tree alive for the test.
class ParsedExpression {
public:
    // The Parser is a temporary; only the returned root outlives the constructor. References from
    // node() and tree() stay valid as long as this object lives.
    explicit ParsedExpression(const std::string &text) : root(utils::parser::Parser().parseMessage(text)) {}

    // node() is the first top-level expression, so the text must hold at least one expression.
    // tree() is the whole message, as PerceptorFactory::update takes it.
    utils::parser::ParserTreeNode &node() { return *root->getChild(0); }
    utils::parser::ParserTreeNode &tree() { return *root; }

private:
    std::unique_ptr<utils::parser::ParserTreeNode> root;
};

// The default tolerance of 1e-9 applies to each of x, y and z separately.
inline void expectVectorNear(const tesmera_lib::math::Vector3<double> &expected,
                             const tesmera_lib::math::Vector3<double> &actual, double tolerance = 1e-9) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace testing
} // namespace perception

#endif
