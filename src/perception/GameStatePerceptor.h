#ifndef PERCEPTION_GAMESTATEPERCEPTOR_H
#define PERCEPTION_GAMESTATEPERCEPTOR_H

#include <string>

#include "perception/Perceptor.h"

namespace perception {

/**
 * The match state of a "GS" expression: key-value pairs sl, sr, t, pm and,
 * once per game, unum and team. Pairs are matched by key, the last one of a
 * key wins, unknown keys are skipped.
 */
class GameStatePerceptor : public Perceptor {
public:
    GameStatePerceptor();
    /** Raises boost::bad_lexical_cast when sl, sr, unum or t is not wholly a number of its type. */
    explicit GameStatePerceptor(utils::parser::ParserTreeNode& node);

    double getGameTime() const;
    std::string getPlayMode() const;
    int getScoreLeft() const;
    int getScoreRight() const;
    int getUniformNumber() const;
    int getPlaySide() const;
    /** True when the expression carried a "unum" pair. */
    bool isFirstTime() const;

private:
    int uniformNumber;
    int playSide;
    int scoreLeft;
    int scoreRight;
    bool firstTime;
    double gameTime;
    std::string playMode;
};

} // namespace perception

#endif
