#ifndef PERCEPTION_VISIBLEPLAYER_H
#define PERCEPTION_VISIBLEPLAYER_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "perception/VisibleObject.h"

namespace perception {

// Another player in view (or the player's own arms, which the server reports
// the same way). The inherited position is the mean of the body parts seen;
// the inherited name stays "unknown".
class VisiblePlayer : public VisibleObject {
public:
    // Team "unknown", id 0, no body parts.
    VisiblePlayer();
    // Children "team", "id" and one per body part with a nested polar child.
    // The id and the body-part coordinates are read strictly: a non-numeric
    // or missing number throws MalformedNumber. A body part without
    // its polar child is left out.
    explicit VisiblePlayer(const utils::parser::ParserTreeNode &node);
    virtual ~VisiblePlayer();

    // Moves the mean position and every body part.
    void transformPosition(tesmera_lib::math::Pose3D &pose) override;

    int getId() const;
    const std::string &getTeamName() const;

    // An absent name is inserted at 0, and 0 is returned.
    tesmera_lib::math::Vector3<double> getBodyPartPosition(const std::string &bodyPart);
    // Adds a name not yet present; an existing body part keeps its position.
    void setBodyPartPosition(const std::string &bodyPart, const tesmera_lib::math::Vector3<double> &position);
    // Names in map order.
    std::vector<std::string> getAllBodyParts() const;

    // Key of a player child: the text before the first blank, trimmed, or the
    // whole trimmed text when that is empty (a body part holds no blank). A
    // view into the text.
    static std::string_view childKey(std::string_view text);

private:
    std::string teamName;
    int id;
    std::map<std::string, tesmera_lib::math::Vector3<double>> bodyParts;
};

} // namespace perception

#endif
