#include "representations/GameState.h"

#include "representations/PlayMode.h"

#include <utility>

namespace representations {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int playModeFromName(std::string name) {
    // Trims what the "C" locale counts as white space (the global locale is
    // never changed from it): blank, tab, line feed, vertical tab, form feed
    // and carriage return; compared character by character, without
    // building a locale for every message.
    std::size_t end = name.size();
    while (end > 0 && isBlank(name[end - 1])) {
        --end;
    }
    std::size_t begin = 0;
    while (begin < end && isBlank(name[begin])) {
        ++begin;
    }
    name.erase(end);
    name.erase(0, begin);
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
