#ifndef DECISION_MAKING_BEHAVIOR_DRIBBLEBALL_H
#define DECISION_MAKING_BEHAVIOR_DRIBBLEBALL_H

#include "decision_making/behavior/Behavior.h"
#include "decision_making/behavior/potential_field_navigation/PotentialFieldParameters.h"
#include "decision_making/behavior/potential_field_navigation/SoccerPotentialField.h"
#include "korvane_lib/math/Vector2.h"

namespace decision_making {
namespace behavior {

/**
 * Walks the ball forward with the body: first gets behind the ball on the
 * line of the dribble direction (state 0), then walks through the ball along
 * that line (state 1). The dribble direction is that of a potential field at
 * the ball in which the opponent goal pulls and nearby players and the field
 * borders push.
 */
class DribbleBall : public Behavior {
public:
    enum State { GET_BEHIND = 0, DRIBBLE = 1 };

    static constexpr double OPPONENT_INFLUENCE_RADIUS = 2.0;
    static constexpr double TEAMMATE_INFLUENCE_RADIUS = 1.0;
    // Lined up behind a ball this close (m) the agent dribbles: it walks
    // along the line through the ball, pushing it; farther away it walks
    // up behind the ball first.
    static constexpr double DRIBBLE_REACH = 1.0;

    explicit DribbleBall(BehaviorFactory* factory);
    DribbleBall(BehaviorFactory* factory, const potential_field_navigation::PotentialFieldParameters& parameters);
    ~DribbleBall() override;

    void behave(modeling::Modeling& modeling) override;

    /** Builds the dribble field and returns (and keeps) its vector at point, not normalised. */
    korvane_lib::math::Vector2<double> calculateDribbleDirection(korvane_lib::math::Vector2<double> point,
                                                                 modeling::Modeling& modeling);

    int getState() const { return state; }
    /** True while the agent pushes through a contested ball. */
    bool isPushingThrough() const { return pushingThrough; }
    /** The direction (field frame) of the line the agent pushes along; kept while the push lasts. */
    double getPushDirection() const { return pushDirection; }
    korvane_lib::math::Vector2<double> getLastDribbleDirection() const { return lastDribbleDirection; }
    /** The field of the last evaluation. */
    potential_field_navigation::SoccerPotentialField& getPotentialField() { return potentialField; }

private:
    int state;
    korvane_lib::math::Vector2<double> lastDribbleDirection;
    bool pushingThrough;
    double pushDirection;
    double lastPushTime; // game time of the last push step (s)
    potential_field_navigation::SoccerPotentialField potentialField;
};

} // namespace behavior
} // namespace decision_making

#endif
