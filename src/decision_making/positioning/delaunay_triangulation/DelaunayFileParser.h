#ifndef DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYFILEPARSER_H
#define DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYFILEPARSER_H

#include <string>
#include <vector>

#include "korvane_lib/geometry/Vector2D.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

/**
 * Reads one formation file: a list of samples, each a ball position and the
 * places of the eleven players for it.
 *
 * A line is cut into fields at every single blank. A line whose first field is
 * "Ball" opens a sample (fields 2 and 3: the ball's x and y); each following
 * line up to one whose first field is "-----" or "End" is a player (fields 2
 * and 3: its x and y; the first field, the number, is not read). The order of
 * the player lines is the place index. Other lines outside a sample are
 * ignored. Coordinates are written for a 105 m x 68 m pitch and scaled to the
 * 30 m x 20 m pitch of the simulation; numbers are read as strtod reads them
 * (an empty field reads 0).
 *
 * A file that cannot be read, a sample or player line with fewer than three
 * fields, a coordinate that is not finite, or a sample with fewer than eleven
 * players makes the constructor throw std::runtime_error naming the file and
 * the line: a broken formation must stop the agent at start-up rather than
 * send the team to wrong places.
 */
class DelaunayFileParser {
public:
    static constexpr int PLAYERS_PER_SAMPLE = 11;

    explicit DelaunayFileParser(const std::string& path);
    virtual ~DelaunayFileParser() = default;

    /** The sample ball positions, in file order (30 x 20 pitch, metres). */
    std::vector<korvane_lib::geometry::Vector2D> getPositions();
    /** Per sample, the players' places in file order (at least eleven). */
    std::vector<std::vector<korvane_lib::geometry::Vector2D>> getPredefinedPositions();

private:
    std::vector<korvane_lib::geometry::Vector2D> positions;
    std::vector<std::vector<korvane_lib::geometry::Vector2D>> predefinedPositions;
};

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making

#endif
