#ifndef MODELING_FIELDDESCRIPTION_H
#define MODELING_FIELDDESCRIPTION_H

#include "korvane_lib/math/Vector3.h"
#include "representations/FlagType.h"
#include "representations/GoalPostType.h"
#include "representations/PlaySide.h"

namespace modeling {

/**
 * Geometry of the pitch and the known positions of the eight landmarks
 * (four corner flags, four goal posts) in the field frame of the agent's own
 * team: own goal at x = -15, opponent goal at x = +15, y to the left when
 * looking at the opponent goal, z up.
 *
 * The server names landmarks in its own frame, so a team on the right side
 * sees every landmark turned by 180 degrees about the field's centre. Until
 * the side is known the turned table is used as well.
 */
class FieldDescription {
public:
    static constexpr double FIELD_LENGTH = 30.0;
    static constexpr double FIELD_WIDTH = 20.0;
    // Field size of the coordinate system the formation files are written in.
    static constexpr double SOCCER_2D_FIELD_LENGTH = 105.0;
    static constexpr double SOCCER_2D_FIELD_WIDTH = 68.0;
    // Half of the goal-area width is the goal posts' distance from the x axis.
    static constexpr double GOAL_AREA_WIDTH = 2.1;
    static constexpr double GOAL_AREA_LENGTH = 0.6;
    static constexpr double PENALTY_AREA_LENGTH = 1.8;
    static constexpr double GOAL_POST_HEIGHT = 0.8;
    static constexpr double CENTER_CIRCLE_RADIUS = 2.0;

    static constexpr int NUMBER_OF_FLAGS = 4;
    static constexpr int NUMBER_OF_GOAL_POSTS = 4;

    /** Both tables filled; side left. */
    FieldDescription();
    virtual ~FieldDescription() = default;

    /** Stores the perceived play side (called every cycle by the world model). */
    void update(representations::PlaySide::PLAY_SIDE side);
    representations::PlaySide::PLAY_SIDE getPlaySide() const;

    /**
     * Known position of a flag (codes 0 to 3) for the stored side. Perception
     * only makes flags of those four codes; any other code answers the
     * field's centre instead of reading past the table.
     */
    korvane_lib::math::Vector3<double>& getFlagKnownPosition(representations::FlagType::FLAG_TYPE type);
    /** Known position of a goal post (codes 0 to 3) for the stored side; the centre for other codes. */
    korvane_lib::math::Vector3<double>& getGoalPostKnownPosition(
        representations::GoalPostType::GOAL_POST_TYPE type);
    const korvane_lib::math::Vector3<double>& getFlagKnownPosition(
        representations::FlagType::FLAG_TYPE type) const;
    const korvane_lib::math::Vector3<double>& getGoalPostKnownPosition(
        representations::GoalPostType::GOAL_POST_TYPE type) const;

private:
    bool usesLeftTable() const { return playSide == representations::PlaySide::LEFT; }

    representations::PlaySide::PLAY_SIDE playSide;
    korvane_lib::math::Vector3<double> leftFlags[NUMBER_OF_FLAGS];
    korvane_lib::math::Vector3<double> leftGoalPosts[NUMBER_OF_GOAL_POSTS];
    korvane_lib::math::Vector3<double> turnedFlags[NUMBER_OF_FLAGS];
    korvane_lib::math::Vector3<double> turnedGoalPosts[NUMBER_OF_GOAL_POSTS];
    // Answer for a code outside the tables; rewritten before every use so a
    // caller writing through the reference cannot change later answers.
    korvane_lib::math::Vector3<double> outsideTable;
};

} // namespace modeling

#endif
