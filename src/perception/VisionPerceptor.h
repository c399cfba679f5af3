#ifndef PERCEPTION_VISIONPERCEPTOR_H
#define PERCEPTION_VISIONPERCEPTOR_H

#include <memory>
#include <vector>

#include "perception/Perceptor.h"
#include "perception/VisibleObject.h"

namespace utils {
namespace parser {
class ParserTreeNode;
}
} // namespace utils

namespace perception {

// One "See" expression: every object in the camera's view, in message order.
// The objects are shared so the perception aggregate can keep them for the
// cycle after this perceptor is gone.
class VisionPerceptor : public Perceptor {
public:
    explicit VisionPerceptor(utils::parser::ParserTreeNode &node);
    virtual ~VisionPerceptor();

    // A copy of the list; the objects themselves are shared, not copied.
    std::vector<std::shared_ptr<VisibleObject>> getVisibleObjects() const;

private:
    std::vector<std::shared_ptr<VisibleObject>> visibleObjects;
};

} // namespace perception

#endif
