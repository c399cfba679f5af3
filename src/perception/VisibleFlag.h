#ifndef PERCEPTION_VISIBLEFLAG_H
#define PERCEPTION_VISIBLEFLAG_H

#include "perception/VisibleObject.h"
#include "representations/FlagType.h"

namespace perception {

// A corner flag in view.
class VisibleFlag : public VisibleObject {
public:
    // The flag type follows from the node's name.
    explicit VisibleFlag(const utils::parser::ParserTreeNode &node);
    // Named after the flag, type flag.
    VisibleFlag(representations::FlagType::FLAG_TYPE flagType, const tesmera_lib::math::Vector3<double> &position);
    virtual ~VisibleFlag();

    representations::FlagType::FLAG_TYPE getFlagType() const;

private:
    representations::FlagType::FLAG_TYPE flagType;
};

} // namespace perception

#endif
