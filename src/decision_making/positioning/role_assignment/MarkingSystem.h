#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_MARKINGSYSTEM_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_MARKINGSYSTEM_H

#include <vector>

#include "decision_making/positioning/DelaunayPositioning.h"
#include "representations/OtherPlayer.h"

namespace modeling {
class Modeling;
}

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Decides, for the whole team, who stands at which place: picks the dangerous
 * opponents, turns the nearest free formation places into marking points
 * goal-side of them, assigns the eleven team members to the eleven places by
 * minimum maximal distance and stores the result, the agent's role-assignment
 * vector, in the world model.
 *
 * Vector entry i belongs to uniform number i + 1: 0 to 10 is a place of the
 * default formation (0 the goalkeeper's, 9 the attacker's), 10 + n marks the
 * opponent with uniform number n.
 */
class MarkingSystem {
public:
    static constexpr int TEAM_SIZE = 11;
    static constexpr double MARKING_DISTANCE = 1.5;
    /** Places that never become marking points: goalkeeper, central midfielder, attacker. */
    static constexpr int GOALKEEPER_PLACE = 0;
    static constexpr int MIDFIELD_PLACE = 6;
    static constexpr int ATTACKER_PLACE = 9;

    MarkingSystem();

    /** Chooses the opponents to mark (stored, and returned as a copy). */
    std::vector<representations::OtherPlayer*> decideWhoMarks(modeling::Modeling& modeling);
    std::vector<representations::OtherPlayer*> getOpponentToMark();

    /** Assigns roles to the whole team and stores the agent's vector in the world model. */
    void selectRolesAndAssign(modeling::Modeling& modeling);

private:
    DelaunayPositioning delaunayPositioning;
    std::vector<representations::OtherPlayer*> opponentsToMark;
};

/** qsort comparator on the int at the start of two elements: -1, 0 or 1. */
int sortFunc(const void* a, const void* b);

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
