#include "decision_making/positioning/role_assignment/SCRAMByMMDR.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "decision_making/positioning/role_assignment/HungarianAlg.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

namespace {

// An undefined cost (a NaN position) sorts last, as if infinitely far away,
// so that the sort keeps a strict ordering.
double sortableCost(double cost) {
    return std::isnan(cost) ? std::numeric_limits<double>::infinity() : cost;
}

double distanceBetween(const std::pair<double, double>& agent, const std::pair<double, double>& place) {
    return std::hypot(agent.first - place.first, agent.second - place.second);
}

} // namespace

SCRAMByMMDR::SCRAMByMMDR() {
    for (int k = 0; k < MAX_SIZE; ++k) {
        thresholds[k] = DEFAULT_THRESHOLD;
        penalties[k] = 0.0;
    }
}

void SCRAMByMMDR::solvePriority(std::vector<int> priorities) {
    const int count = std::min<int>(MAX_SIZE, static_cast<int>(priorities.size()));
    for (int k = 0; k < count; ++k) {
        thresholds[k] = DEFAULT_THRESHOLD;
        penalties[k] = priorities[k] > LAST_FORMATION_ROLE ? MARKING_PENALTY : 0.0;
    }
    penalties[0] = 0.0;
}

std::vector<SCRAMByMMDR::Assignment> SCRAMByMMDR::mmdrSolve() {
    const int n = std::min<int>(MAX_SIZE, static_cast<int>(std::min(agents.size(), places.size())));
    std::vector<Assignment> result;
    if (n == 0) {
        return result;
    }

    // The costs of all pairs, pair k = agent * n + place, ranked by cost,
    // then agent, then place: that is by cost, then k. The sort moves one
    // byte per pair, not the costs.
    double costs[MAX_SIZE * MAX_SIZE];
    std::uint8_t order[MAX_SIZE * MAX_SIZE];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double d = distanceBetween(agents[i], places[j]);
            const double cost = d > thresholds[j] ? d + penalties[j] : d;
            costs[count] = sortableCost(cost);
            order[count] = static_cast<std::uint8_t>(count);
            ++count;
        }
    }
    std::sort(order, order + count, [&costs](std::uint8_t a, std::uint8_t b) {
        if (costs[a] != costs[b]) {
            return costs[a] < costs[b];
        }
        return a < b;
    });

    HungarianAlg hungarian;
    hungarian.n = n;
    std::int64_t rank = 0;
    double rankCost = costs[order[0]];
    for (int k = 0; k < count; ++k) {
        const double cost = costs[order[k]];
        if (k == 0 || cost != rankCost) {
            rank = static_cast<std::int64_t>(k);
            rankCost = cost;
        }
        hungarian.weightExponent[order[k] / n][order[k] % n] = -rank;
    }
    hungarian.hungarianLarge();

    result.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int j = hungarian.matchedColumn[i];
        // Computed again for the n pairs kept instead of stored for all n * n.
        result.push_back(Assignment(j >= 0 ? distanceBetween(agents[i], places[j]) : 0.0, std::make_pair(i, j)));
    }
    return result;
}

} // namespace role_assignment
} // namespace positioning
} // namespace decision_making
