#ifndef REPRESENTATIONS_GAMESTATE_H
#define REPRESENTATIONS_GAMESTATE_H

#include <string>

namespace representations {

/**
 * The game state as the server reports it in a "GS" message: game time,
 * the score of each field side and the play mode (a PlayMode number).
 */
class GameState {
public:
    GameState();

    /**
     * Stores time and scores unchanged and decodes the play-mode name: the
     * name is trimmed of white space at both ends and compared whole and
     * case-sensitively with PlayMode::NAMES; anything else gives
     * PlayMode::UNKNOWN.
     */
    GameState(double gameTime, int scoreLeft, int scoreRight, std::string playModeName);

    virtual ~GameState();

    double getGameTime() const;
    int getScoreLeft() const;
    int getScoreRight() const;
    int getPlayMode() const;

private:
    double gameTime;
    int scoreLeft;
    int scoreRight;
    int playMode;
};

} // namespace representations

#endif // REPRESENTATIONS_GAMESTATE_H
