/*
 * Builds the team's role vector from the current world model. Opponents worth marking are filtered
 * first, and selectRolesAndAssign then replaces formation places with points beside them. Two
 * parallel lists, places and roles, share one index: the solver sees only the coordinates, and the
 * role value at the same index is looked up once a player has been matched to it. The list of
 * opponents is kept in the object between calls and is refilled at the start of each one.
 */
#include "decision_making/positioning/role_assignment/MarkingSystem.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"
#include "modeling/AgentModel.h"
#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/KorvaneConstants.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

namespace {

// One team member for the assignment; the uniform number comes first so that
// sortFunc can order the list.
struct TeamMember {
    int number;
    double x;
    double y;
};

// Smallest role value that means marking: opponent 1 gives 1 + 10 = 11, just above the formation
// places 0 to 10.
constexpr int FIRST_MARKING_ROLE = 11;

} // namespace

// Compares instead of subtracting, because the difference of two distant ints could overflow.
int sortFunc(const void* a, const void* b) {
    const int first = *static_cast<const int*>(a);
    const int second = *static_cast<const int*>(b);
    if (first < second) {
        return -1;
    }
    return first == second ? 0 : 1;
}

MarkingSystem::MarkingSystem() : delaunayPositioning(representations::KorvaneConstants::FORMATION_FOLDER) {}

std::vector<representations::OtherPlayer*> MarkingSystem::decideWhoMarks(modeling::Modeling& modeling) {
    using modeling::FieldDescription;
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    opponentsToMark.clear();

    const korvane_lib::math::Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const korvane_lib::math::Vector3<double> goal = worldModel.getOwnGoalPosition();
    const std::vector<representations::OtherPlayer*>& opponents = worldModel.getOpponents();
    // The closest opponent is taken from a non-empty list only; with no
    // opponent in it nobody is excluded on that ground.
    const representations::OtherPlayer* closestToBall =
        worldModel.getOpponentsFromBall().empty() ? nullptr : worldModel.getOpponentClosestFromBall();

    for (representations::OtherPlayer* opponent : opponents) {
        if (opponent == nullptr || opponent == closestToBall) {
            continue;
        }
        const korvane_lib::math::Vector2<double> o = opponent->getPosition().translation;
        const bool insideField = std::fabs(o.x) < FieldDescription::FIELD_LENGTH / 2.0 &&
                                 std::fabs(o.y) < FieldDescription::FIELD_WIDTH / 2.0;
        // The difference is signed, so an opponent with a smaller x than the ball passes however
        // far away it is.
        const bool notFarAhead = o.x - ball.x <= FieldDescription::FIELD_LENGTH / 6.0;
        const bool awayFromBall = std::hypot(o.x - ball.x, o.y - ball.y) >= FieldDescription::FIELD_WIDTH / 15.0;
        const bool nearOwnGoal = std::hypot(o.x - goal.x, o.y - goal.y) < FieldDescription::FIELD_LENGTH * 7.0 / 15.0;
        if (insideField && notFarAhead && awayFromBall && nearOwnGoal) {
            opponentsToMark.push_back(opponent);
        }
    }
    return opponentsToMark;
}

std::vector<representations::OtherPlayer*> MarkingSystem::getOpponentToMark() {
    return opponentsToMark;
}

void MarkingSystem::selectRolesAndAssign(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    decideWhoMarks(modeling);

    // The whole team, ordered by uniform number.
    std::vector<TeamMember> team;
    for (representations::OtherPlayer* teammate : worldModel.getTeammates()) {
        if (teammate != nullptr) {
            const korvane_lib::math::Pose2D position = teammate->getPosition();
            team.push_back(TeamMember{teammate->getId(), position.translation.x, position.translation.y});
        }
    }
    // The agent itself is added apart from its teammates, so the size check below passes only with
    // exactly ten non-null teammates.
    const korvane_lib::math::Pose2D self = worldModel.getSelf().getPosition();
    team.push_back(TeamMember{modeling.getAgentModel().getAgentNumber(), self.translation.x, self.translation.y});
    // Every entry of the vector must stand for one player: with any other
    // team size the vector would not be indexed by uniform number.
    if (team.size() != static_cast<std::size_t>(TEAM_SIZE)) {
        // The world model keeps its earlier vector here, although opponentsToMark has already been
        // refilled.
        return;
    }
    // After sorting, index k stands for uniform number k + 1, provided the numbers are 1 to 11
    // without repeats.
    std::qsort(team.data(), team.size(), sizeof(TeamMember), sortFunc);

    // The code below indexes places up to TEAM_SIZE - 1, so at least eleven entries are needed.
    std::vector<korvane_lib::geometry::Vector2D> places = delaunayPositioning.getTeamPosition(modeling);
    std::vector<int> roles(TEAM_SIZE);
    for (int k = 0; k < TEAM_SIZE; ++k) {
        roles[k] = k;
    }

    const korvane_lib::math::Vector3<double> goal = worldModel.getOwnGoalPosition();
    for (auto it = opponentsToMark.rbegin(); it != opponentsToMark.rend(); ++it) {
        const representations::OtherPlayer* opponent = *it;
        // The role value carries the opponent's number: only 1 to 11 fit.
        if (opponent->getId() < 1 || opponent->getId() > TEAM_SIZE) {
            continue;
        }
        const korvane_lib::math::Vector2<double> o = opponent->getPosition().translation;
        const double dx = goal.x - o.x;
        const double dy = goal.y - o.y;
        const double length = std::hypot(dx, dy);
        korvane_lib::geometry::Vector2D mark(o.x, o.y);
        // Moves from the opponent towards the goal along the unit vector: with dx = -6, dy = -8
        // the length is 10, and the mark lies at (o.x - 0.9, o.y - 1.2). An opponent exactly on
        // the goal point has no direction, so its own position is used and no division by zero
        // occurs.
        if (length > 0.0) {
            mark = korvane_lib::geometry::Vector2D(o.x + MARKING_DISTANCE * dx / length, o.y + MARKING_DISTANCE * dy / length);
        }
        int nearest = -1;
        double nearestDistance = std::numeric_limits<double>::infinity();
        for (int k = 1; k < TEAM_SIZE; ++k) {
            // A place already turned into a marking point is skipped, or a later opponent would
            // overwrite it. With the three fixed places left out, at most eight opponents get a
            // marker.
            if (roles[k] >= FIRST_MARKING_ROLE || k == MIDFIELD_PLACE || k == ATTACKER_PLACE) {
                continue;
            }
            const double distance = std::hypot(places[k].x - mark.x, places[k].y - mark.y);
            if (nearest < 0 || distance < nearestDistance) {
                nearest = k;
                nearestDistance = distance;
            }
        }
        // More dangerous opponents than free places: the rest stay unmarked.
        if (nearest < 0) {
            continue;
        }
        // The formation position is given up, but the index stays: if place 4 is taken for
        // opponent 7, roles[4] becomes 17.
        places[nearest] = mark;
        roles[nearest] = opponent->getId() + 10;
    }

    SCRAMByMMDR solver;
    for (const TeamMember& member : team) {
        solver.agents.push_back(std::make_pair(member.x, member.y));
    }
    for (const korvane_lib::geometry::Vector2D& place : places) {
        solver.places.push_back(std::make_pair(place.x, place.y));
    }
    // Roles above 10 make their places costly beyond the threshold: a marking point 4 away costs
    // 104, one 2 away just 2. The solver therefore avoids distant markers first.
    solver.solvePriority(roles);
    const std::vector<SCRAMByMMDR::Assignment> result = solver.mmdrSolve();

    std::vector<int> vector(TEAM_SIZE);
    for (int k = 0; k < TEAM_SIZE; ++k) {
        vector[k] = k;
    }
    for (const SCRAMByMMDR::Assignment& assignment : result) {
        const int agent = assignment.second.first;
        const int place = assignment.second.second;
        // The bounds are checked before indexing because the solver can report a negative place
        // for an unmatched agent.
        if (agent >= 0 && agent < TEAM_SIZE && place >= 0 && place < TEAM_SIZE) {
            vector[agent] = roles[place];
        }
    }
    // The goalkeeper, lowest number, always keeps the goal.
    for (int k = 1; k < TEAM_SIZE; ++k) {
        // A swap, so no role is lost: with vector[0] = 5 and vector[3] = 0, player 1 gets 0 and
        // player 4 gets 5.
        if (vector[k] == GOALKEEPER_PLACE) {
            vector[k] = vector[0];
            vector[0] = GOALKEEPER_PLACE;
        }
    }
    worldModel.updateMyRoleAssignmentVector(vector);
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
