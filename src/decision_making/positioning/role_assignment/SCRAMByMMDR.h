#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_SCRAMBYMMDR_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_SCRAMBYMMDR_H

#include <utility>
#include <vector>

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Minimum-maximal-distance assignment of agents to places: among all ways of
 * giving each agent its own place, the one whose largest agent-to-place cost
 * is smallest, then whose second largest is smallest, and so on.
 *
 * The n x n costs are ranked; cost rank r becomes the weight -2^r (+1 for
 * rank 0), so that each weight outweighs all lower-ranked ones together, and
 * the maximum-weight perfect matching of those weights (HungarianAlg) is the
 * wanted assignment.
 *
 * The caller fills agents and places (field-frame (x, y)), optionally sets
 * the place penalties with solvePriority, and calls mmdrSolve.
 */
class SCRAMByMMDR {
public:
    static constexpr int MAX_SIZE = 15;
    static constexpr double DEFAULT_THRESHOLD = 3.0;
    static constexpr double MARKING_PENALTY = 100.0;
    /** Role values above this one stand for marked opponents. */
    static constexpr int LAST_FORMATION_ROLE = 10;

    typedef std::pair<double, std::pair<int, int>> Assignment;

    double thresholds[MAX_SIZE];
    double penalties[MAX_SIZE];
    std::vector<std::pair<double, double>> agents;
    std::vector<std::pair<double, double>> places;

    SCRAMByMMDR();

    /**
     * Threshold 3 m for every place, and a penalty of 100 for every place whose
     * priority (its role value) marks an opponent, except place 0; values
     * beyond the fifteenth are ignored.
     */
    void solvePriority(std::vector<int> priorities);

    /**
     * One entry per agent in agent order: (distance to its place, (agent, place)).
     * Only the first min(agents, places, 15) agents and places take part; the
     * remaining agents get no entry.
     */
    std::vector<Assignment> mmdrSolve();
};

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making

#endif
