/*
 * Reads a game state expression whose entries may come in any subset and order, each a key and a
 * value split at the first blank and trimmed. Known keys fill the scores, time, play mode, uniform
 * number and side. Unknown keys are ignored, and absent ones keep the constructor's defaults.
 */
#include "perception/GameStatePerceptor.h"

#include "perception/ExpressionReader.h"
#include "perception/NumberConversion.h"
#include "representations/PlaySide.h"

namespace perception {

GameStatePerceptor::GameStatePerceptor(const utils::parser::ParserTreeNode &node)
    : Perceptor(node), uniformNumber(0), playSide(representations::PlaySide::UNKNOWN), scoreLeft(0), scoreRight(0), firstTime(false),
      gameTime(0.0) {
    // When a key repeats, the later entry overwrites the earlier one.
    for (const auto &child : node.getChildren()) {
        const std::string &text = child->getText();
        const std::string_view key = NumberConversion::trim(ExpressionReader::keyOf(text));
        const std::string_view value = NumberConversion::trim(ExpressionReader::valueOf(text));
        if (key == "sl") {
            scoreLeft = NumberConversion::strictInt(value);
        } else if (key == "sr") {
            scoreRight = NumberConversion::strictInt(value);
        } else if (key == "t") {
            gameTime = NumberConversion::strictDouble(value);
        } else if (key == "pm") {
            // The play mode is stored as a copy, since the value view points into the parse tree.
            playMode = value;
        } else if (key == "unum") {
            uniformNumber = NumberConversion::strictInt(value);
            // Only the unum entry sets firstTime, so a team entry alone changes the side but
            // leaves isFirstTime() false, and AgentPerception then ignores that side.
            firstTime = true;
        } else if (key == "team") {
            // Any other text leaves the side as it was.
            if (value == "left") {
                playSide = representations::PlaySide::LEFT;
            } else if (value == "right") {
                playSide = representations::PlaySide::RIGHT;
            }
        }
    }
}

double GameStatePerceptor::getGameTime() const {
    return gameTime;
}

const std::string &GameStatePerceptor::getPlayMode() const {
    return playMode;
}

int GameStatePerceptor::getScoreLeft() const {
    return scoreLeft;
}

int GameStatePerceptor::getScoreRight() const {
    return scoreRight;
}

int GameStatePerceptor::getUniformNumber() const {
    return uniformNumber;
}

bool GameStatePerceptor::isFirstTime() const {
    return firstTime;
}

int GameStatePerceptor::getPlaySide() const {
    return playSide;
}

} // namespace perception
