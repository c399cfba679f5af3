#ifndef PERCEPTION_TOUCHPERCEPTOR_H
#define PERCEPTION_TOUCHPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

// "(TCH n bumper val 1)": a contact sensor, written flat without nested
// expressions.
class TouchPerceptor : public Perceptor {
public:
    explicit TouchPerceptor(const utils::parser::ParserTreeNode &node);
    virtual ~TouchPerceptor() = default;

    // The sensor's name (the base name stays the keyword).
    const std::string &getName() const;
    bool isTouching() const;

private:
    std::string sensorName;
    bool touching;
};

} // namespace perception

#endif
