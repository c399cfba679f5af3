#include "perception/VisionPerceptor.h"

#include "perception/VisibleBall.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"
#include "perception/VisiblePlayer.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

namespace {

using utils::parser::ParserTreeNode;
using Type = VisibleObjectType::VISIBLE_OBJECT_TYPE;

// A message cut short may end inside an object. Such an object is dropped
// whole instead of being placed at a made-up position: a point object needs
// its polar child, a line both of them, and every body part of a player its
// own.
bool isComplete(const ParserTreeNode &child, Type type) {
    if (type == VisibleObjectType::LINE) {
        return child.getNumberOfChildren() >= 2;
    }
    if (type == VisibleObjectType::PLAYER) {
        for (const auto &part : child.getChildren()) {
            const std::string_view key = VisiblePlayer::childKey(part->getText());
            if (key != "id" && key != "team" && part->getNumberOfChildren() == 0) {
                return false;
            }
        }
        return true;
    }
    return child.getNumberOfChildren() >= 1;
}

std::shared_ptr<VisibleObject> makeObject(const ParserTreeNode &child, Type type) {
    switch (type) {
    case VisibleObjectType::FLAG:
        return std::make_shared<VisibleFlag>(child);
    case VisibleObjectType::PLAYER:
        return std::make_shared<VisiblePlayer>(child);
    case VisibleObjectType::LINE:
        return std::make_shared<VisibleLine>(child);
    case VisibleObjectType::GOAL_POST:
        return std::make_shared<VisibleGoalPost>(child);
    case VisibleObjectType::BALL:
        return std::make_shared<VisibleBall>(child);
    default:
        return nullptr;
    }
}

} // namespace

VisionPerceptor::VisionPerceptor(utils::parser::ParserTreeNode &node) : Perceptor(node) {
    visibleObjects.reserve(node.getNumberOfChildren());
    for (const auto &childPointer : node.getChildren()) {
        const ParserTreeNode &child = *childPointer;
        // Object names are compared exactly; others are not objects.
        const Type type = VisibleObject::typeOfName(child.getText());
        if (type != VisibleObjectType::NONE && isComplete(child, type)) {
            visibleObjects.push_back(makeObject(child, type));
        }
    }
}

VisionPerceptor::~VisionPerceptor() = default;

std::vector<std::shared_ptr<VisibleObject>> VisionPerceptor::getVisibleObjects() const {
    return visibleObjects;
}

} // namespace perception
