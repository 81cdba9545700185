#ifndef DECISION_MAKING_POSITIONING_BASICDEFENSEPOSITIONING_H
#define DECISION_MAKING_POSITIONING_BASICDEFENSEPOSITIONING_H

#include "decision_making/positioning/DelaunayPositioning.h"
#include "decision_making/positioning/Positioning.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace positioning {

/**
 * A defence positioning: the agent's formation place (heading 0), with the
 * helpers to pick the most dangerous opponent the agent is best placed to
 * cover and the point from which to cover it.
 */
class BasicDefensePositioning : public Positioning {
public:
    /** The pitch diagonal, sqrt(30^2 + 20^2), m. */
    static constexpr double FIELD_DIAGONAL = 36.05551275463989;

    BasicDefensePositioning();
    ~BasicDefensePositioning() override = default;

    korvane_lib::math::Pose2D getAgentPosition(modeling::Modeling& modeling) override;

    /**
     * The opponent most dangerous by ball and own-goal distance for which some
     * team-mate stands farther away than the agent; failing that the opponent
     * nearest to the agent; null when no opponent is known.
     */
    representations::OtherPlayer* chooseOpponent(modeling::Modeling& modeling, int agentNumber);

    /** The ball for the opponent nearest to the ball, else the midpoint of ball and opponent. */
    korvane_lib::math::Vector2<double> chosenOpponentMarkingPosition(modeling::Modeling& modeling,
                                                                    const representations::OtherPlayer& opponent);

private:
    DelaunayPositioning delaunayPositioning;
};

} // namespace positioning
} // namespace decision_making

#endif
