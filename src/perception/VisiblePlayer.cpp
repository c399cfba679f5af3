/*
 * Parses a player from its children. "id" and "team" set fields, and any other child with a nested
 * polar child adds a body part keyed by its name, read strictly. The inherited position is then
 * the mean of the stored parts. transformPosition moves the mean and each part with the same pose
 * so they stay consistent. setBodyPartPosition after construction does not update the mean.
 */
#include "perception/VisiblePlayer.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "utils/parser/ParserTreeNode.h"

using tesmera_lib::math::Vector3;

namespace perception {

VisiblePlayer::VisiblePlayer() : teamName("unknown"), id(0) {}

// The default base is used, so no polar child is read for the player itself, and teamName starts
// empty rather than "unknown".
VisiblePlayer::VisiblePlayer(const utils::parser::ParserTreeNode &node) : VisibleObject(), teamName(), id(0) {
    setObjectType(node.getText());
    for (const auto &child : node.getChildren()) {
        const std::string &text = child->getText();
        const std::string_view key = childKey(text);
        if (key == "id") {
            // The text after the key is trimmed and must be an integer: a child text "id 7" gives
            // 7.
            id = NumberConversion::strictInt(NumberConversion::trim(ExpressionReader::valueOf(text)));
        } else if (key == "team") {
            teamName = NumberConversion::trim(ExpressionReader::valueOf(text));
        } else {
            const utils::parser::ParserTreeNode *polarChild = child->getChild(0);
            if (polarChild == nullptr) {
                continue;
            }
            // The first sighting of a body part wins; later duplicates are
            // ignored, but their coordinates must still be numbers.
            const Vector3<double> bodyPartPosition = strictPolarPosition(ExpressionReader::valueOf(polarChild->getText()));
            bodyParts.try_emplace(std::string(key), bodyPartPosition);
        }
    }
    if (!bodyParts.empty()) {
        Vector3<double> sum;
        for (const auto &bodyPart : bodyParts) {
            sum += bodyPart.second;
        }
        // With a head at (1,0,0) and a foot at (1,0,-0.5) the position is (1,0,-0.25); with no
        // parts it keeps the value the base constructor set.
        position = sum * (1.0 / static_cast<double>(bodyParts.size()));
    }
}

VisiblePlayer::~VisiblePlayer() = default;

void VisiblePlayer::transformPosition(tesmera_lib::math::Pose3D &pose) {
    VisibleObject::transformPosition(pose);
    for (auto &bodyPart : bodyParts) {
        bodyPart.second = pose * bodyPart.second;
    }
}

int VisiblePlayer::getId() const {
    return id;
}

const std::string &VisiblePlayer::getTeamName() const {
    return teamName;
}

Vector3<double> VisiblePlayer::getBodyPartPosition(const std::string &bodyPart) {
    return bodyParts[bodyPart];
}

void VisiblePlayer::setBodyPartPosition(const std::string &bodyPart, const Vector3<double> &position) {
    bodyParts.insert(std::make_pair(bodyPart, position));
}

std::vector<std::string> VisiblePlayer::getAllBodyParts() const {
    std::vector<std::string> names;
    names.reserve(bodyParts.size());
    for (const auto &bodyPart : bodyParts) {
        names.push_back(bodyPart.first);
    }
    return names;
}

std::string_view VisiblePlayer::childKey(std::string_view text) {
    const std::string_view key = NumberConversion::trim(ExpressionReader::keyOf(text));
    // "team A" gives "team"; a bare body-part name such as "head" has no key before a blank, so
    // the whole trimmed text is used.
    return key.empty() ? NumberConversion::trim(text) : key;
}

} // namespace perception
