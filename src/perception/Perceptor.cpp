#include "perception/Perceptor.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace perception {

namespace {

struct KeywordType {
    const char *keyword;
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

int Perceptor::typeFromKeyword(const std::string &keyword) {
    for (const KeywordType &entry : KEYWORDS) {
        if (keyword == entry.keyword) {
            return entry.type;
        }
    }
    return UNKNOWN;
}

std::string Perceptor::keywordOf(const std::string &text) {
    const std::string trimmed = boost::algorithm::trim_copy(text);
    return trimmed.substr(0, trimmed.find(' '));
}

representations::NaoJoints::HINGE_JOINTS Perceptor::getHingeJoint(const std::string &name) {
    using representations::NaoJoints;
    const std::string trimmed = boost::algorithm::trim_copy(name);
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const NaoJoints::HINGE_JOINTS joint = static_cast<NaoJoints::HINGE_JOINTS>(i);
        if (boost::algorithm::iequals(trimmed, NaoJoints::getSensorName(joint))) {
            return joint;
        }
    }
    return NaoJoints::NUM_HINGE_JOINTS;
}

} // namespace perception
