#ifndef PERCEPTION_HINGEJOINTPERCEPTOR_H
#define PERCEPTION_HINGEJOINTPERCEPTOR_H

#include <string>
#include <vector>

#include "perception/Perceptor.h"
#include "representations/NaoJoints.h"

namespace perception {

// "(HJ (n laj1) (ax -12.34))": one measured joint angle. The name is the
// joint's sensor name (any letter case), looked up once; the angle arrives in
// degrees and is kept in radians.
class HingeJointPerceptor : public Perceptor {
public:
    explicit HingeJointPerceptor(const utils::parser::ParserTreeNode &node);
    // A reading already in radians.
    HingeJointPerceptor(const std::string &sensorName, double angle);
    virtual ~HingeJointPerceptor() = default;

    double getAngle() const;
    // The joint the sensor name reads; NUM_HINGE_JOINTS for a name that is
    // no joint's.
    representations::NaoJoints::HINGE_JOINTS getJoint() const;

    // The measured angles of one cycle: every joint 0, then each reading in
    // order sets its joint; readings of no joint are ignored, and a joint
    // read twice keeps the last value.
    static void readAngles(const std::vector<HingeJointPerceptor> &readings, representations::NaoJoints &joints);

private:
    double angle;
    representations::NaoJoints::HINGE_JOINTS joint;
};

} // namespace perception

#endif
