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
     * The result never gives one role value to two players: where the
     * place-by-place majority would, it is the voter's vector whose entries
     * the most votes back (a tie to the first voter), or, when no voter's
     * vector holds each value once, the model's synchronized vector as it
     * stands.
     */
    std::vector<int> generateSyncRoleVector(modeling::PositioningModel& model);

    /**
     * The majority of each place over the voters received, place by place;
     * two places may take the same value.
     */
    std::vector<int> voteEachPlace() const;

    /// Whether no value stands twice in the vector.
    static bool holdsNoValueTwice(const std::vector<int>& vector);

private:
    std::vector<std::vector<int>> voters;
};

}  // namespace role_assignment
}  // namespace positioning
}  // namespace decision_making

#endif
