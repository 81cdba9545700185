#ifndef DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYFORMATIONFACTORY_H
#define DECISION_MAKING_POSITIONING_DELAUNAY_TRIANGULATION_DELAUNAYFORMATIONFACTORY_H

#include <memory>
#include <string>
#include <vector>

#include "decision_making/positioning/delaunay_triangulation/DelaunayInterpolator.h"

namespace decision_making {
namespace positioning {
namespace delaunay_triangulation {

/**
 * The four formations of the team, read from the ".conf" files of one folder
 * (subfolders are not searched). The file's name without ".conf" picks the slot:
 *   0 "default-formation", 1 "opponent-goal-kick-formation",
 *   2 "own-corner-kick-formation", 3 "own-goal-kick-formation".
 * Other ".conf" files are not read.
 *
 * All four are required. A missing one, a file that does not parse, one with
 * fewer than three samples or whose samples do not surround the whole field
 * (so that some ball position would have no formation) makes the constructor
 * throw std::runtime_error naming the file. A folder that cannot be listed
 * throws the file system's error.
 */
class DelaunayFormationFactory {
public:
    enum Slot {
        DEFAULT_FORMATION = 0,
        OPPONENT_GOAL_KICK_FORMATION = 1,
        OWN_CORNER_KICK_FORMATION = 2,
        OWN_GOAL_KICK_FORMATION = 3,
        NUMBER_OF_FORMATIONS = 4
    };

    /** The file stem of each slot. */
    static const char* const FORMATION_NAMES[NUMBER_OF_FORMATIONS];

    explicit DelaunayFormationFactory(const std::string& folder);

    /**
     * Reads the formations of folder now (throwing as the constructor does)
     * and keeps them for the rest of the process: every later factory of the
     * same folder shares them instead of reading the files again. Start-up
     * preloads the agent's folder before it connects.
     */
    static void preload(const std::string& folder);
    virtual ~DelaunayFormationFactory() = default;

    /** The four slots, shared (not copied). */
    std::vector<std::shared_ptr<DelaunayInterpolator>> getTriangulations();

private:
    std::vector<std::shared_ptr<DelaunayInterpolator>> triangulations;
};

} // namespace delaunay_triangulation
} // namespace positioning
} // namespace decision_making

#endif
