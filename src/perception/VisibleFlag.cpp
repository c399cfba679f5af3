/*
 * Corner-flag object. Built from a node, the base parses name and position, and the flag type is
 * looked up from that name. Built from a type, the name comes from the flag type.
 */
#include "perception/VisibleFlag.h"

namespace perception {

// The base is built first, so getName() already holds the untrimmed node text; identifyType
// matches exactly, so "F1L " yields NONE.
VisibleFlag::VisibleFlag(const utils::parser::ParserTreeNode &node)
    : VisibleObject(node), flagType(representations::FlagType::identifyType(getName())) {}

VisibleFlag::VisibleFlag(representations::FlagType::FLAG_TYPE flagType,
                         const tesmera_lib::math::Vector3<double> &position)
    : VisibleObject(representations::FlagType::getFlagName(flagType), VisibleObjectType::FLAG, position),
      flagType(flagType) {}

VisibleFlag::~VisibleFlag() = default;

representations::FlagType::FLAG_TYPE VisibleFlag::getFlagType() const {
    return flagType;
}

} // namespace perception
