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
    const std::vector<int> result = voteEachPlace();
    if (holdsNoValueTwice(result)) {
        return result;
    }
    // Votes split between assignments that differ in a few places can take
    // one place from one and the next from another: two players would then
    // share a place and another place stay empty. The team follows instead
    // the voter's whole assignment that the votes back best, the one whose
    // entries gather the most votes (the first in voter order on a tie); a
    // voter's vector that itself gives a place twice is not a candidate.
    const std::vector<int>* chosen = nullptr;
    int chosenSupport = -1;
    for (const std::vector<int>& candidate : voters) {
        if (static_cast<int>(candidate.size()) != NUMBER_OF_PLACES || !holdsNoValueTwice(candidate)) {
            continue;
        }
        int support = 0;
        for (int place = 0; place < NUMBER_OF_PLACES; ++place) {
            for (const std::vector<int>& voter : voters) {
                if (place < static_cast<int>(voter.size()) && voter[place] == candidate[place]) {
                    ++support;
                }
            }
        }
        if (support > chosenSupport) {
            chosen = &candidate;
            chosenSupport = support;
        }
    }
    // Without any whole assignment to follow, the last agreed one stands.
    return chosen != nullptr ? *chosen : model.getSynchronizedRoleAssignmentVector();
}

std::vector<int> VotingSystem::voteEachPlace() const {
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

bool VotingSystem::holdsNoValueTwice(const std::vector<int>& vector) {
    for (std::size_t i = 0; i < vector.size(); ++i) {
        for (std::size_t j = i + 1; j < vector.size(); ++j) {
            if (vector[i] == vector[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace role_assignment
}  // namespace positioning
}  // namespace decision_making
