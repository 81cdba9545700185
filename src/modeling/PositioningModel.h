#ifndef MODELING_POSITIONINGMODEL_H
#define MODELING_POSITIONINGMODEL_H

#include <string>
#include <vector>

#include "representations/HearData.h"

namespace modeling {

/**
 * Role-assignment vectors of the team: the agent's own (written by its
 * marking system), the last one heard from each team-mate, and the
 * synchronized vector, a place-by-place majority vote over the eleven
 * stored vectors, on which decision making acts.
 *
 * A role-assignment vector holds 11 role values, index = uniform number - 1:
 * 0 to 10 a formation place, 11 to 21 marking opponent value - 10.
 *
 * Voting starts once a message from uniform number 11 has been processed.
 * The agent's own slot and the goalkeeper's slot keep the starting vector:
 * the agent ignores its own messages, and the goalkeeper's carry no roles.
 */
class PositioningModel {
public:
    static constexpr int NUMBER_OF_PLAYERS = 11;
    /// Largest role value: marking opponent 11.
    static constexpr int MAX_ROLE_VALUE = 21;

    /// Every vector 0, 1, ..., 10; not yet synchronizing.
    PositioningModel();

    /**
     * Stores the role vector of the cycle's heard message (already decoded)
     * and votes. Heard texts come from any team: a vector is stored only
     * from a team-mate number 2 to 11 and only when it holds 11 role values
     * of 0 to 21. The time is not used.
     */
    void update(double time, representations::HearData hearData, std::string ourTeamName);

    void setMyRoleAssignmentVector(std::vector<int> vector);
    std::vector<int> getMyRoleAssignmentVector() const;
    std::vector<int> getSynchronizedRoleAssignmentVector() const;
    std::vector<std::vector<int>> getTeammatesRoleAssignmentVector() const;

    /// Whether a message from uniform number 11 has been processed.
    bool isSynchronizing() const;

    /// The starting vector 0, 1, ..., 10.
    static std::vector<int> identityVector();

private:
    static bool isValidRoleVector(const std::vector<int>& vector);

    std::vector<int> myRoleAssignmentVector;
    std::vector<std::vector<int>> teammatesRoleAssignmentVector;
    std::vector<int> synchronizedRoleAssignmentVector;
    bool synchronizing;
};

}  // namespace modeling

#endif
