#include "representations/GameState.h"

#include "representations/PlayMode.h"

#include <boost/algorithm/string/trim.hpp>

#include <utility>

namespace representations {

namespace {

int playModeFromName(std::string name) {
    // The global locale is never changed from "C", so this trims blank,
    // tab, line feed, vertical tab, form feed and carriage return.
    boost::algorithm::trim_right(name);
    boost::algorithm::trim_left(name);
    for (int mode = 0; mode < PlayMode::NUMBER_OF_MODES; ++mode) {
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
      playMode(playModeFromName(std::move(playModeName))) {}

GameState::~GameState() = default;

double GameState::getGameTime() const { return gameTime; }

int GameState::getScoreLeft() const { return scoreLeft; }

int GameState::getScoreRight() const { return scoreRight; }

int GameState::getPlayMode() const { return playMode; }

} // namespace representations
