/*
 * Decodes the match state in one pass over the sub-expressions, in whatever order they come. Each
 * text is split at its first blank into key and value, and a pair that is absent leaves its field
 * at the initial value.
 */
#include "perception/GameStatePerceptor.h"

#include "representations/PlaySide.h"

namespace perception {

// Here firstTime starts true, while the decoding constructor starts it false and lets "unum" raise
// it.
GameStatePerceptor::GameStatePerceptor()
    : Perceptor(), uniformNumber(0), playSide(representations::PlaySide::UNKNOWN), scoreLeft(0),
      scoreRight(0), firstTime(true), gameTime(0.0), playMode() {}

GameStatePerceptor::GameStatePerceptor(utils::parser::ParserTreeNode& node)
    : Perceptor(node), uniformNumber(0), playSide(representations::PlaySide::UNKNOWN), scoreLeft(0),
      scoreRight(0), firstTime(false), gameTime(0.0), playMode() {
    for (const utils::parser::ParserTreeNode* child : node.children) {
        const std::string_view splitValue = valueOf(child->text);
        // "sl 3" gives key "sl" and value "3"; a text without a blank gives an empty key and
        // matches no branch.
        const std::string_view key = trimmed(keyOf(child->text));
        const std::string_view value = trimmed(splitValue);
        if (key == "sl") {
            scoreLeft = toIntStrict(value);
        } else if (key == "sr") {
            scoreRight = toIntStrict(value);
        } else if (key == "t") {
            gameTime = toDoubleStrict(value);
        } else if (key == "pm") {
            // Passed on as split off: the game state trims it itself.
            playMode = std::string(splitValue);
        } else if (key == "unum") {
            uniformNumber = toIntStrict(value);
            firstTime = true;
        } else if (key == "team") {
            // Compared case-sensitively; another word leaves the side as it was, UNKNOWN unless an
            // earlier pair set it.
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

std::string GameStatePerceptor::getPlayMode() const {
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

int GameStatePerceptor::getPlaySide() const {
    return playSide;
}

bool GameStatePerceptor::isFirstTime() const {
    return firstTime;
}

} // namespace perception
