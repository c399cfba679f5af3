#ifndef PERCEPTION_HINGEJOINTPERCEPTOR_H
#define PERCEPTION_HINGEJOINTPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

// "(HJ (n laj1) (ax -12.34))": one measured joint angle. The name is the
// joint's sensor name; the angle arrives in degrees and is kept in radians.
class HingeJointPerceptor : public Perceptor {
public:
    explicit HingeJointPerceptor(const utils::parser::ParserTreeNode &node);
    // A reading already in radians.
    HingeJointPerceptor(const std::string &sensorName, double angle);
    virtual ~HingeJointPerceptor() = default;

    double getAngle() const;

private:
    double angle;
};

} // namespace perception

#endif
