/*
 * Ball object: every constructor defers to VisibleObject, and the class adds no state.
 */
#include "perception/VisibleBall.h"

namespace perception {

VisibleBall::VisibleBall() = default;

VisibleBall::VisibleBall(const utils::parser::ParserTreeNode &node) : VisibleObject(node) {}

VisibleBall::~VisibleBall() = default;

} // namespace perception
