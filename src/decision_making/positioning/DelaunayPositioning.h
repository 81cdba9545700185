#ifndef DECISION_MAKING_POSITIONING_DELAUNAYPOSITIONING_H
#define DECISION_MAKING_POSITIONING_DELAUNAYPOSITIONING_H

#include <string>
#include <vector>

#include "decision_making/positioning/Positioning.h"
#include "decision_making/positioning/delaunay_triangulation/DelaunayFormationFactory.h"
#include "korvane_lib/geometry/Vector2D.h"

namespace decision_making {
namespace positioning {

/**
 * Formation places from the four formations of a folder, interpolated at the
 * world model's ball position. The folder is read once, at construction.
 */
class DelaunayPositioning : public Positioning {
public:
    /** Reads the formations of the folder (see DelaunayFormationFactory for its errors). */
    explicit DelaunayPositioning(const std::string& folder);
    ~DelaunayPositioning() override = default;

    /**
     * The agent's place in the formation of the current play mode (opponent
     * goal kick, own corner kick, own goal kick, else the default), heading 0;
     * the origin for an agent number outside 1 to 11.
     */
    korvane_lib::math::Pose2D getAgentPosition(modeling::Modeling& modeling) override;

    /** The eleven places of the default formation; index i for agent number i + 1. */
    virtual std::vector<korvane_lib::geometry::Vector2D> getTeamPosition(modeling::Modeling& modeling);

    /** The formation slot used in a team-relative play mode. */
    static int formationForPlayMode(int playMode);

private:
    delaunay_triangulation::DelaunayFormationFactory factory;
};

} // namespace positioning
} // namespace decision_making

#endif
