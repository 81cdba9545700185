#include "decision_making/positioning/role_assignment/VotingSystem.h"

#include <utility>

#include "modeling/PositioningModel.h"

namespace decision_making {
namespace positioning {
namespace role_assignment {

VotingSystem::VotingSystem() : voters(NUMBER_OF_VOTERS) {}

void VotingSystem::receiveRoleAssignVectors(modeling::PositioningModel& model) {
    std::vector<std::vector<int>> heard = model.getTeammatesRoleAssignmentVector();
    for (int v = 0; v < NUMBER_OF_VOTERS; ++v) {
        voters[v] = v < static_cast<int>(heard.size()) ? std::move(heard[v]) : std::vector<int>();
    }
}

std::vector<int> VotingSystem::generateSyncRoleVector(modeling::PositioningModel& model) {
    receiveRoleAssignVectors(model);
    std::vector<int> result(NUMBER_OF_PLACES);
    // Tally of (value, count) in order of first appearance; at most one
    // entry per voter.
    std::vector<std::pair<int, int>> tally;
    tally.reserve(NUMBER_OF_VOTERS);
    for (int place = 0; place < NUMBER_OF_PLACES; ++place) {
        tally.clear();
        for (const std::vector<int>& voter : voters) {
            if (place >= static_cast<int>(voter.size())) {
                continue;
            }
            const int value = voter[place];
            bool seen = false;
            for (std::pair<int, int>& entry : tally) {
                if (entry.first == value) {
                    ++entry.second;
                    seen = true;
                    break;
                }
            }
            if (!seen) {
                tally.emplace_back(value, 1);
            }
        }
        int best = place;
        int bestCount = 0;
        for (const std::pair<int, int>& entry : tally) {
            if (entry.second > bestCount) {
                best = entry.first;
                bestCount = entry.second;
            }
        }
        result[place] = best;
    }
    return result;
}

}  // namespace role_assignment
}  // namespace positioning
}  // namespace decision_making
