#ifndef PERCEPTION_VISIBLEOBJECTTYPE_H
#define PERCEPTION_VISIBLEOBJECTTYPE_H

namespace perception {

// The kind of an object seen in a "See" expression.
class VisibleObjectType {
public:
    enum VISIBLE_OBJECT_TYPE {
        NONE = 0,
        LINE = 1,
        BALL = 2,
        PLAYER = 3,
        GOAL_POST = 4,
        FLAG = 5,
    };
};

} // namespace perception

#endif
