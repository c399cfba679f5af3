#include "perception/Perceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

namespace {

struct KeywordType {
    std::string_view keyword;
    Perceptor::PERCEPTOR_TYPE type;
};

const KeywordType KEYWORDS[] = {
    {"ACC", Perceptor::ACCELEROMETER},
    {"AgentState", Perceptor::AGENT_STATE},
    {"FRP", Perceptor::FORCE_RESISTANCE},
    {"GS", Perceptor::GAME_STATE},
    {"time", Perceptor::GLOBAL_TIME},
    {"GYR", Perceptor::GYRO_RATE},
    {"hear", Perceptor::HEAR},
    {"See", Perceptor::VISION},
    {"HJ", Perceptor::HINGE_JOINT},
    {"TCH", Perceptor::TOUCH},
    {"UJ", Perceptor::UNIVERSAL_JOINT},
};

} // namespace

Perceptor::Perceptor() : perceptorType(UNKNOWN), name("unknown") {
}

Perceptor::Perceptor(const utils::parser::ParserTreeNode &node)
    : perceptorType(UNKNOWN), name(keywordOf(node.getText())) {
    perceptorType = typeFromKeyword(name);
}

const std::string &Perceptor::getName() const {
    return name;
}

int Perceptor::getPerceptorType() const {
    return perceptorType;
}

int Perceptor::typeFromKeyword(std::string_view keyword) {
    for (const KeywordType &entry : KEYWORDS) {
        if (keyword == entry.keyword) {
            return entry.type;
        }
    }
    return UNKNOWN;
}

std::string_view Perceptor::keywordOf(std::string_view text) {
    const std::string_view trimmed = NumberConversion::trim(text);
    return trimmed.substr(0, trimmed.find(' '));
}

representations::NaoJoints::HINGE_JOINTS Perceptor::getHingeJoint(std::string_view name) {
    using representations::NaoJoints;
    const std::string_view trimmed = NumberConversion::trim(name);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const NaoJoints::HINGE_JOINTS joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        if (ExpressionReader::equalsIgnoringCase(trimmed, NaoJoints::getSensorName(joint))) {
            return joint;
        }
    }
    return NaoJoints::NUM_HINGE_JOINTS;
}

} // namespace perception
