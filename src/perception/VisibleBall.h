/*
 * Declares the ball as a VisibleObject subclass without fields; its name, type and position all
 * come from the base.
 */
#ifndef PERCEPTION_VISIBLEBALL_H
#define PERCEPTION_VISIBLEBALL_H

#include "perception/VisibleObject.h"

namespace perception {

// The ball in view.
class VisibleBall : public VisibleObject {
public:
    VisibleBall();
    explicit VisibleBall(const utils::parser::ParserTreeNode &node);
    virtual ~VisibleBall();
};

} // namespace perception

#endif
