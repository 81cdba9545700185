/*
 * Gives a defender its formation place, picks an opponent for it to mark and works out where to
 * stand for that. The place comes from the Delaunay positioning, while the other two steps rely on
 * the world model's opponent lists, which pair a distance with a player. chooseOpponent can return
 * null, so its result must be checked before it is dereferenced for chosenOpponentMarkingPosition.
 */
#include "decision_making/positioning/BasicDefensePositioning.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modeling/FieldDescription.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "representations/KorvaneConstants.h"

namespace decision_making {
namespace positioning {

using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

BasicDefensePositioning::BasicDefensePositioning()
    : delaunayPositioning(representations::KorvaneConstants::FORMATION_FOLDER) {}

Pose2D BasicDefensePositioning::getAgentPosition(modeling::Modeling& modeling) {
    const Pose2D place = delaunayPositioning.getAgentPosition(modeling);
    // Only the translation of the formation place is kept; its rotation is replaced by 0.
    return Pose2D(0.0, place.translation);
}

representations::OtherPlayer* BasicDefensePositioning::chooseOpponent(modeling::Modeling& modeling,
                                                                      int /*agentNumber*/) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    std::vector<modeling::WorldModel::PlayerDistance> scored;
    for (const auto& fromBall : worldModel.getOpponentsFromBall()) {
        for (const auto& fromGoal : worldModel.getOpponentsFromOurGoal()) {
            // The two lists are matched by player id, since one opponent may stand at different
            // places in them. An opponent found in only one list, or a null entry, gets no score.
            if (fromBall.second != nullptr && fromGoal.second != nullptr &&
                fromGoal.second->getId() == fromBall.second->getId()) {
                // Dividing by a field dimension makes both distances comparable fractions before
                // they are added. Half a field length from the ball and a quarter of the diagonal
                // from the goal give 0.5 + 0.25 = 0.75.
                scored.emplace_back(fromBall.first / modeling::FieldDescription::FIELD_LENGTH +
                                        fromGoal.first / FIELD_DIAGONAL,
                                    fromBall.second);
                break;
            }
        }
    }
    std::sort(scored.begin(), scored.end(), [](const modeling::WorldModel::PlayerDistance& a,
                                               const modeling::WorldModel::PlayerDistance& b) {
        // sortFunction gives a three-way result, whereas std::sort needs a strict "comes before",
        // hence the test for a negative value.
        return modeling::WorldModel::sortFunction(&a, &b) < 0;
    });

    const Vector2<double> self = worldModel.getSelf().getPosition().translation;
    for (const auto& candidate : scored) {
        const Vector2<double> o = candidate.second->getPosition().translation;
        const double agentDistance = std::hypot(o.x - self.x, o.y - self.y);
        for (representations::OtherPlayer* teammate : worldModel.getTeammates()) {
            if (teammate == nullptr) {
                continue;
            }
            const Vector2<double> t = teammate->getPosition().translation;
            if (std::hypot(o.x - t.x, o.y - t.y) > agentDistance) {
                return candidate.second;
            }
        }
    }
    // The list may be empty: then no opponent is chosen.
    const auto& fromSelf = worldModel.getOpponentsFromSelf();
    return fromSelf.empty() ? nullptr : fromSelf.front().second;
}

// The opponent that heads the from-ball list is met at the ball itself. For another one, or when
// that list is empty, the place is the midpoint: ball (0, 0) and opponent (4, 2) give (2, 1).
Vector2<double> BasicDefensePositioning::chosenOpponentMarkingPosition(modeling::Modeling& modeling,
                                                                       const representations::OtherPlayer& opponent) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Vector2<double> ball = worldModel.getBall().getPosition().translation;
    const auto& fromBall = worldModel.getOpponentsFromBall();
    if (!fromBall.empty() && fromBall.front().second != nullptr &&
        fromBall.front().second->getId() == opponent.getId()) {
        return ball;
    }
    const Vector2<double> o = opponent.getPosition().translation;
    return Vector2<double>((ball.x + o.x) / 2.0, (ball.y + o.y) / 2.0);
}

} // namespace positioning
} // namespace decision_making
