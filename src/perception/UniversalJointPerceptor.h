#ifndef PERCEPTION_UNIVERSALJOINTPERCEPTOR_H
#define PERCEPTION_UNIVERSALJOINTPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

// "(UJ (n name) (ax1 a1) (ax2 a2))": a two-axis joint. The angles are kept as
// received; nothing downstream reads them.
class UniversalJointPerceptor : public Perceptor {
public:
    explicit UniversalJointPerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~UniversalJointPerceptor() = default;

    // The joint's name (the base name stays the keyword).
    const std::string &getName() const;
    double getAngleAxis1() const;
    double getAngleAxis2() const;

private:
    std::string jointName;
    double angleAxis1;
    double angleAxis2;
};

} // namespace perception

#endif
