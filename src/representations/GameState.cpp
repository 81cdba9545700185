/*
 * Turns a reported state into a fixed record: the play-mode name is resolved to its number once,
 * in the constructor, and the text is not kept. There are no setters, so a new state needs a new
 * object.
 */
#include "representations/GameState.h"

#include "korvane_lib/utils/CLocaleText.h"
#include "representations/PlayMode.h"

#include <string_view>

namespace representations {

namespace {

int playModeFromName(std::string_view name) {
    // Compared without white space at both ends (that of the "C" locale).
    name = korvane_lib::utils::CLocaleText::trimmed(name);
    // The index found is the mode number, and the first match wins.
    for (int mode = 0; mode < PlayMode::NUMBER_OF_MODES; ++mode) {
        // The null test must come first, because comparing a string_view with a null pointer is
        // undefined.
        if (PlayMode::NAMES[mode] != nullptr && name == PlayMode::NAMES[mode]) {
            return mode;
        }
    }
    return PlayMode::UNKNOWN;
}

} // namespace

GameState::GameState() : gameTime(0.0), scoreLeft(0), scoreRight(0), playMode(PlayMode::BEFORE_KICK_OFF) {}

GameState::GameState(double gameTime, int scoreLeft, int scoreRight, std::string playModeName)
    : gameTime(gameTime), scoreLeft(scoreLeft), scoreRight(scoreRight),
      playMode(playModeFromName(playModeName)) {}

GameState::~GameState() = default;

double GameState::getGameTime() const { return gameTime; }

int GameState::getScoreLeft() const { return scoreLeft; }

int GameState::getScoreRight() const { return scoreRight; }

int GameState::getPlayMode() const { return playMode; }

} // namespace representations
