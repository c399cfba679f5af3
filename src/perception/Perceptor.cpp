#include "perception/Perceptor.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"

namespace perception {

namespace {

struct KeywordType {
    std::string_view keyword;
    Perceptor::PERCEPTOR_TYPE type;
};

// The most frequent first: a message holds 22 joint readings.
const KeywordType KEYWORDS[] = {
    {"HJ", Perceptor::HINGE_JOINT},
    {"FRP", Perceptor::FORCE_RESISTANCE},
    {"See", Perceptor::VISION},
    {"time", Perceptor::GLOBAL_TIME},
    {"GS", Perceptor::GAME_STATE},
    {"GYR", Perceptor::GYRO_RATE},
    {"ACC", Perceptor::ACCELEROMETER},
    {"hear", Perceptor::HEAR},
    {"AgentState", Perceptor::AGENT_STATE},
    {"TCH", Perceptor::TOUCH},
    {"UJ", Perceptor::UNIVERSAL_JOINT},
};

using representations::NaoJoints;

// A name of up to seven characters as one integer: its length, then its
// characters in lower case; 0 for longer names. Every joint reading of every
// cycle is looked up among all sensor names, so each comparison should be a
// single integer comparison.
std::uint64_t shortNameKey(std::string_view name) {
    if (name.size() > 7) {
        return 0;
    }
    std::uint64_t key = name.size();
    for (char c : name) {
        key = key << 8 | static_cast<unsigned char>(ExpressionReader::toLower(c));
    }
    return key;
}

// The keys of all sensor names; every sensor name is short enough for one.
struct SensorNameKeys {
    std::array<std::uint64_t, NaoJoints::NUM_HINGE_JOINTS> keys{};

    SensorNameKeys() {
        for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
            keys[i] = shortNameKey(NaoJoints::getSensorName(static_cast<NaoJoints::HINGE_JOINTS>(i)));
            if (keys[i] == 0) {
                throw std::logic_error("sensor name of joint " + std::to_string(i) + " is too long for a key");
            }
        }
    }
};

// Built on first use: the names are static objects of another file.
const SensorNameKeys &sensorNameKeys() {
    static const SensorNameKeys keys;
    return keys;
}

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

NaoJoints::HINGE_JOINTS Perceptor::getHingeJoint(std::string_view name) {
    const std::string_view trimmed = NumberConversion::trim(name);
    const std::uint64_t key = shortNameKey(trimmed);
    const SensorNameKeys &sensorKeys = sensorNameKeys();
    for (int i = 0; i < NaoJoints::NUM_HINGE_JOINTS; ++i) {
        if (sensorKeys.keys[i] == key) {
            return static_cast<NaoJoints::HINGE_JOINTS>(i);
        }
    }
    return NaoJoints::NUM_HINGE_JOINTS;
}

} // namespace perception
