#ifndef PERCEPTION_PERCEPTOR_H
#define PERCEPTION_PERCEPTOR_H

#include <string>
#include <string_view>

#include "representations/NaoJoints.h"
#include "utils/parser/ParserTreeNode.h"

namespace perception {

// One sensor reading of a server message, built from its top-level
// expression; also the base of the visible objects inside a vision reading.
class Perceptor {
public:
    // Chosen from the expression's keyword.
    enum PERCEPTOR_TYPE {
        ACCELEROMETER = 0,
        AGENT_STATE = 1,
        FORCE_RESISTANCE = 2,
        GAME_STATE = 3,
        GLOBAL_TIME = 4,
        GYRO_RATE = 5,
        HEAR = 6,
        VISION = 7,
        HINGE_JOINT = 8,
        TOUCH = 9,
        UNIVERSAL_JOINT = 10,
        UNKNOWN = 11,
    };

    // Type UNKNOWN, name "unknown".
    Perceptor();
    // Name = the node's text trimmed and cut at the first blank (the keyword);
    // the type follows from it.
    explicit Perceptor(const utils::parser::ParserTreeNode &node);
    virtual ~Perceptor() = default;

    const std::string &getName() const;
    int getPerceptorType() const;

    // The type code of a keyword; compared exactly, UNKNOWN when not a sensor.
    static int typeFromKeyword(std::string_view keyword);
    // The keyword of a text: trimmed, up to the first blank (a view into the
    // text).
    static std::string_view keywordOf(std::string_view text);
    // The joint read by a hinge-joint sensor name, trimmed and compared
    // without regard to case; NUM_HINGE_JOINTS when no joint has that name.
    // Runs for every joint reading of every cycle.
    static representations::NaoJoints::HINGE_JOINTS getHingeJoint(std::string_view name);

protected:
    int perceptorType;
    std::string name;
};

} // namespace perception

#endif
