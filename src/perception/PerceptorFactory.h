#ifndef PERCEPTION_PERCEPTORFACTORY_H
#define PERCEPTION_PERCEPTORFACTORY_H

#include <memory>
#include <vector>

#include "perception/Perceptor.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

// Builds one perceptor per top-level expression of a message whose keyword
// names a sensor. Users dispatch on getPerceptorType() and static_cast to the
// class of that type.
class PerceptorFactory {
public:
    using Perceptors = std::vector<std::unique_ptr<Perceptor>>;

    PerceptorFactory() = default;
    virtual ~PerceptorFactory() = default;

    // Replaces the previous cycle's perceptors with those of this message, in
    // message order. Trims the text of each top-level node in place. Unknown
    // keywords and expressions cut too short to read are skipped; a malformed
    // number in a strict field throws MalformedNumber naming the expression.
    void update(utils::parser::ParserTreeNode &root);

    const Perceptors &getPerceptors() const;

private:
    // Null for unknown keywords.
    static std::unique_ptr<Perceptor> create(utils::parser::ParserTreeNode &node);

    Perceptors perceptors;
};

} // namespace perception

#endif
