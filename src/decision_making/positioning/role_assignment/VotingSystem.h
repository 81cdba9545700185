#ifndef DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_VOTINGSYSTEM_H
#define DECISION_MAKING_POSITIONING_ROLE_ASSIGNMENT_VOTINGSYSTEM_H

#include <vector>

namespace modeling {
class PositioningModel;
}

namespace decision_making {
namespace positioning {
namespace role_assignment {

/**
 * Majority vote over the team's eleven role-assignment vectors, place by
 * place. A tie goes to the value that appeared first in voter order
 * (voter 1 first). Made fresh for every vote.
 */
class VotingSystem {
public:
    static constexpr int NUMBER_OF_VOTERS = 11;
    static constexpr int NUMBER_OF_PLACES = 11;

    VotingSystem();

    /// Copies the first 11 team-mates' vectors of the model.
    void receiveRoleAssignVectors(modeling::PositioningModel& model);

    /**
     * Receives the model's vectors and votes; 11 entries. A voter whose
     * vector is too short to have an entry at a place casts no vote there;
     * a place without any vote keeps its starting value (the place index).
     */
    std::vector<int> generateSyncRoleVector(modeling::PositioningModel& model);

private:
    std::vector<std::vector<int>> voters;
};

}  // namespace role_assignment
}  // namespace positioning
}  // namespace decision_making

#endif
