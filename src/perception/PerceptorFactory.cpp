/*
 * Turns each top-level node of a parsed message into a perceptor chosen by its keyword, kept in
 * one vector that the next update replaces. Node texts are trimmed in place first, so the keyword
 * lookup and every constructor see text without surrounding white space. An expression cut short
 * drops only its own reading. A malformed number ends the update with an error naming the
 * expression.
 */
#include "perception/PerceptorFactory.h"

#include "perception/AccelerometerPerceptor.h"
#include "perception/AgentStatePerceptor.h"
#include "perception/ExpressionReader.h"
#include "perception/ForceResistancePerceptor.h"
#include "perception/GameStatePerceptor.h"
#include "perception/GlobalTimePerceptor.h"
#include "perception/GyroRatePerceptor.h"
#include "perception/HearPerceptor.h"
#include "perception/HingeJointPerceptor.h"
#include "perception/MalformedNumber.h"
#include "perception/NumberConversion.h"
#include "perception/TouchPerceptor.h"
#include "perception/UniversalJointPerceptor.h"
#include "perception/VisionPerceptor.h"

namespace perception {

namespace {

void trimInPlace(std::string &text) {
    const std::string_view trimmed = NumberConversion::trim(text);
    // Reassigns only when something was actually trimmed, so texts that are already trimmed are
    // not copied.
    if (trimmed.size() != text.size()) {
        text = std::string(trimmed);
    }
}

} // namespace

void PerceptorFactory::update(utils::parser::ParserTreeNode &root) {
    // Cleared before building, so any exception leaves only the perceptors built from nodes before
    // the failing one.
    perceptors.clear();
    for (std::size_t i = 0; i < root.getNumberOfChildren(); ++i) {
        utils::parser::ParserTreeNode &node = *root.getChild(i);
        trimInPlace(node.getText());
        try {
            std::unique_ptr<Perceptor> perceptor = create(node);
            // Null means an unknown keyword, and such expressions leave no entry.
            if (perceptor) {
                perceptors.push_back(std::move(perceptor));
            }
        } catch (const IncompleteExpression &) {
            // A message cut short: this reading is lost, the others stand.
        } catch (const MalformedNumber &error) {
            // Only here is it known which expression held the token.
            throw error.inExpression(Perceptor::keywordOf(node.getText()));
        }
    }
}

const PerceptorFactory::Perceptors &PerceptorFactory::getPerceptors() const {
    return perceptors;
}

std::unique_ptr<Perceptor> PerceptorFactory::create(utils::parser::ParserTreeNode &node) {
    // The keyword is the trimmed text up to its first blank, e.g. "GYR" from a text starting "GYR
    // (n torso)". It is matched exactly, so "gyr" falls to the default case.
    switch (Perceptor::typeFromKeyword(Perceptor::keywordOf(node.getText()))) {
    case Perceptor::ACCELEROMETER:
        return std::make_unique<AccelerometerPerceptor>(node);
    case Perceptor::AGENT_STATE:
        return std::make_unique<AgentStatePerceptor>(node);
    case Perceptor::FORCE_RESISTANCE:
        return std::make_unique<ForceResistancePerceptor>(node);
    case Perceptor::GAME_STATE:
        return std::make_unique<GameStatePerceptor>(node);
    case Perceptor::GLOBAL_TIME:
        return std::make_unique<GlobalTimePerceptor>(node);
    case Perceptor::GYRO_RATE:
        return std::make_unique<GyroRatePerceptor>(node);
    case Perceptor::HEAR:
        return std::make_unique<HearPerceptor>(node);
    case Perceptor::VISION:
        return std::make_unique<VisionPerceptor>(node);
    case Perceptor::HINGE_JOINT:
        return std::make_unique<HingeJointPerceptor>(node);
    case Perceptor::TOUCH:
        return std::make_unique<TouchPerceptor>(node);
    case Perceptor::UNIVERSAL_JOINT:
        return std::make_unique<UniversalJointPerceptor>(node);
    default:
        return nullptr;
    }
}

} // namespace perception
