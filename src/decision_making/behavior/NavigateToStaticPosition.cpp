/*
 * Turns the agent's entry in the synchronized role vector into a point on the field and walks
 * there, turned toward the ball. Each behave() computes the point afresh, takes the heading from
 * that point to the ball and gives both to the factory's NavigateToPosition, whose movement
 * request becomes its own. When the entry yields no point, the agent's current position is the
 * target, so only the heading is left to correct.
 */
#include "decision_making/behavior/NavigateToStaticPosition.h"

#include <cmath>
#include <vector>

#include "decision_making/behavior/BehaviorFactory.h"
#include "decision_making/behavior/NavigateToPosition.h"
#include "modeling/AgentModel.h"
#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/KorvaneConstants.h"
#include "representations/OtherPlayer.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {
// Entries 0 to 10 index formation places; 11 to 21 mean marking opponents 1 to 11, so entry 14
// marks opponent 4.
constexpr int LAST_FORMATION_PLACE = 10;
constexpr int FIRST_MARKING_ENTRY = 11;
constexpr int LAST_MARKING_ENTRY = 21;
} // namespace

NavigateToStaticPosition::NavigateToStaticPosition(BehaviorFactory* factory)
    : Behavior(factory), positioning(representations::KorvaneConstants::FORMATION_FOLDER) {}

NavigateToStaticPosition::~NavigateToStaticPosition() = default;

Pose2D NavigateToStaticPosition::getStrategicPosition(modeling::Modeling& modeling) {
    return positioning.getAgentPosition(modeling);
}

Vector2<double> NavigateToStaticPosition::computeGoalPoint(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> self = worldModel.getSelf().getPosition().translation;

    // The vector is voted from heard team messages, so neither its length nor
    // its entries are trusted: anything that does not name a place or a
    // marked opponent leaves the agent where it is.
    const std::vector<int> roles = worldModel.getSynchronizedRoleAssignmentVector();
    const int agentNumber = modeling.getAgentModel().getAgentNumber();
    if (agentNumber < 1 || agentNumber > static_cast<int>(roles.size())) {
        return self;
    }
    // Agent numbers start at 1, the vector at 0: agent 7 reads roles[6].
    const int entry = roles[static_cast<std::size_t>(agentNumber - 1)];

    if (entry >= 0 && entry <= LAST_FORMATION_PLACE) {
        const auto places = positioning.getTeamPosition(modeling);
        // An entry in the valid range can still exceed the places the formation returned.
        if (entry < static_cast<int>(places.size())) {
            const auto& place = places[static_cast<std::size_t>(entry)];
            return Vector2<double>(place.x, place.y);
        }
        return self;
    }
    if (entry >= FIRST_MARKING_ENTRY && entry <= LAST_MARKING_ENTRY) {
        const int markedNumber = entry - 10;
        for (representations::OtherPlayer* opponent : worldModel.getOpponents()) {
            if (opponent == nullptr || opponent->getId() != markedNumber) {
                continue;
            }
            const Vector2<double> o = opponent->getPosition().translation;
            // An opponent on or beyond the field's edge is not followed; the agent stays put.
            if (std::fabs(o.x) < modeling::FieldDescription::FIELD_LENGTH / 2.0 &&
                std::fabs(o.y) < modeling::FieldDescription::FIELD_WIDTH / 2.0) {
                const korvane_lib::math::Vector3<double> goal = worldModel.getOwnGoalPosition();
                const Vector2<double> towardGoal = (Vector2<double>(goal.x, goal.y) - o).normalized();
                // With the opponent at (-5, 0) and the own goal at (-15, 0), the point is (-6.5,
                // 0).
                return o + towardGoal * MARKING_DISTANCE;
            }
            return self;
        }
    }
    // Reached by entries outside 0 to 21 and when no listed opponent has the marked number.
    return self;
}

void NavigateToStaticPosition::behave(modeling::Modeling& modeling) {
    movementRequest.reset();
    const Vector2<double> goal = computeGoalPoint(modeling);
    // At its place the agent faces the ball, and it steps there facing it.
    const Vector2<double> toBall = modeling.getWorldModel().getBall().getPosition().translation - goal;
    // A ball exactly on the goal point gives no direction, so the heading is then 0.
    const double heading = toBall.length() > 0.0 ? std::atan2(toBall.y, toBall.x) : 0.0;
    NavigateToPosition* navigateToPosition = factory->getNavigatePosition();
    navigateToPosition->setTarget(Pose2D(heading, goal));
    navigateToPosition->behave(modeling);
    movementRequest = navigateToPosition->getMovementRequest();
}

} // namespace behavior
} // namespace decision_making
