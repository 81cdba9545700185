#ifndef DECISION_MAKING_ROLE_DEFENSIVEROLE_H
#define DECISION_MAKING_ROLE_DEFENSIVEROLE_H

#include "decision_making/role/Role.h"

namespace decision_making {
namespace role {

/**
 * A defender: in play on, the player the team names closest to the ball
 * kicks it toward the opponent goal when no standing opponent is within
 * 2.5 m (numbers 4 and 5 always dribble), and dribbles otherwise; everyone
 * else walks to the place the agreed role assignment gives it. Outside play
 * on it follows the set plays.
 */
class DefensiveRole : public Role {
public:
    /** Nearest standing opponent distance (m) from which the closest player kicks. */
    static constexpr double SAFE_KICK_DISTANCE = 2.5;

    DefensiveRole();
    ~DefensiveRole() override;

    void behaveMovement(modeling::Modeling& modeling) override;

    bool isKickable(modeling::Modeling& modeling);
    void kick(modeling::Modeling& modeling);
};

} // namespace role
} // namespace decision_making

#endif
