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

bool isFlagName(const std::string &text) {
    return text == "F1L" || text == "F2L" || text == "F1R" || text == "F2R";
}

bool isGoalPostName(const std::string &text) {
    return text == "G1L" || text == "G2L" || text == "G1R" || text == "G2R";
}

// A message cut short may end inside an object. Such an object is dropped
// whole instead of being placed at a made-up position: a point object needs
// its polar child, a line both of them, and every body part of a player its
// own.
bool isComplete(const ParserTreeNode &child) {
    const std::string &text = child.getText();
    if (text == "L") {
        return child.getNumberOfChildren() >= 2;
    }
    if (text == "P") {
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

} // namespace

VisionPerceptor::VisionPerceptor(utils::parser::ParserTreeNode &node) : Perceptor(node) {
    visibleObjects.reserve(node.getNumberOfChildren());
    for (const auto &childPointer : node.getChildren()) {
        const ParserTreeNode &child = *childPointer;
        const std::string &text = child.getText();
        if (!isComplete(child)) {
            continue;
        }
        if (isFlagName(text)) {
            visibleObjects.push_back(std::make_shared<VisibleFlag>(child));
        } else if (text == "P") {
            visibleObjects.push_back(std::make_shared<VisiblePlayer>(child));
        } else if (text == "L") {
            visibleObjects.push_back(std::make_shared<VisibleLine>(child));
        } else if (isGoalPostName(text)) {
            visibleObjects.push_back(std::make_shared<VisibleGoalPost>(child));
        } else if (text == "B") {
            visibleObjects.push_back(std::make_shared<VisibleBall>(child));
        }
    }
}

VisionPerceptor::~VisionPerceptor() = default;

std::vector<std::shared_ptr<VisibleObject>> VisionPerceptor::getVisibleObjects() const {
    return visibleObjects;
}

} // namespace perception
