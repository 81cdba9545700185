/*
 * Turns the ball position into standing places: the play mode picks one of the factory's
 * formations, that formation is interpolated at the ball, and the agent's number indexes the
 * result. Only the formations are kept between calls; ball and play mode are asked for anew each
 * time. The team variant ignores the play mode and takes the default formation.
 */
#include "decision_making/positioning/DelaunayPositioning.h"

#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {
namespace positioning {

using delaunay_triangulation::DelaunayFormationFactory;
using korvane_lib::geometry::Vector2D;

namespace {
// Team-relative play modes that have a formation of their own.
constexpr int OWN_CORNER_KICK = 6;
constexpr int OWN_GOAL_KICK = 8;
constexpr int OPPONENT_GOAL_KICK = 9;
} // namespace

DelaunayPositioning::DelaunayPositioning(const std::string& folder) : factory(folder) {}

int DelaunayPositioning::formationForPlayMode(int playMode) {
    switch (playMode) {
    case OPPONENT_GOAL_KICK:
        return DelaunayFormationFactory::OPPONENT_GOAL_KICK_FORMATION;
    case OWN_CORNER_KICK:
        return DelaunayFormationFactory::OWN_CORNER_KICK_FORMATION;
    case OWN_GOAL_KICK:
        return DelaunayFormationFactory::OWN_GOAL_KICK_FORMATION;
    default:
        return DelaunayFormationFactory::DEFAULT_FORMATION;
    }
}

korvane_lib::math::Pose2D DelaunayPositioning::getAgentPosition(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const int agentNumber = modeling.getAgentModel().getAgentNumber();
    // The number becomes an index into the eleven places below, so it is checked before any
    // lookup.
    if (agentNumber < 1 || agentNumber > delaunay_triangulation::DelaunayInterpolator::PLACES) {
        return korvane_lib::math::Pose2D();
    }
    // The slots come back by value; this local vector has to outlive the reference taken into it
    // on the next line.
    const auto formations = factory.getTriangulations();
    const auto& formation = formations[formationForPlayMode(worldModel.getPlayMode())];
    const std::vector<Vector2D> places = formation->interpolate(worldModel.getBall().getPosition().translation);
    // Agent 1 reads index 0 and agent 11 reads index 10.
    const Vector2D& place = places[agentNumber - 1];
    return korvane_lib::math::Pose2D(0.0, place.x, place.y);
}

std::vector<Vector2D> DelaunayPositioning::getTeamPosition(modeling::Modeling& modeling) {
    const auto formations = factory.getTriangulations();
    return formations[DelaunayFormationFactory::DEFAULT_FORMATION]->interpolate(
        modeling.getWorldModel().getBall().getPosition().translation);
}

} // namespace positioning
} // namespace decision_making
