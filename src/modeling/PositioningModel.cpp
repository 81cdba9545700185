#include "modeling/PositioningModel.h"

#include <numeric>
#include <utility>

#include "decision_making/positioning/role_assignment/VotingSystem.h"

namespace modeling {

namespace {

constexpr int GOALIE_NUMBER = 1;
// The last player to speak in the team's cycle; hearing him means every
// team-mate has had a chance to send its vector.
constexpr int SYNCHRONIZING_NUMBER = 11;

}  // namespace

PositioningModel::PositioningModel()
    : myRoleAssignmentVector(identityVector()),
      teammatesRoleAssignmentVector(NUMBER_OF_PLAYERS, identityVector()),
      synchronizedRoleAssignmentVector(identityVector()),
      synchronizing(false) {}

std::vector<int> PositioningModel::identityVector() {
    std::vector<int> vector(NUMBER_OF_PLAYERS);
    std::iota(vector.begin(), vector.end(), 0);
    return vector;
}

bool PositioningModel::isValidRoleVector(const std::vector<int>& vector) {
    if (static_cast<int>(vector.size()) != NUMBER_OF_PLAYERS) {
        return false;
    }
    for (int value : vector) {
        if (value < 0 || value > MAX_ROLE_VALUE) {
            return false;
        }
    }
    return true;
}

void PositioningModel::update(double /*time*/, representations::HearData hearData, std::string ourTeamName) {
    const int sender = hearData.getUniformNumber();
    if (hearData.getMessage().empty() || sender == GOALIE_NUMBER) {
        return;
    }
    // The agent's own vector is not stored from its echo; but the echo of
    // number 11 starts the vote of agent 11 itself, which hears no other
    // number 11 (it would otherwise keep the starting vector all game and
    // walk to a place the team has given someone else).
    if (!hearData.isFromSelf() && hearData.hasStarted() && hearData.getTeam() == ourTeamName) {
        // Senders outside 2 to 11 (a damaged text) have no slot.
        const std::vector<int> heard = hearData.getRoleAssigment();
        if (sender > GOALIE_NUMBER && sender <= NUMBER_OF_PLAYERS && isValidRoleVector(heard)) {
            teammatesRoleAssignmentVector[sender - 1] = heard;
        }
    }
    if (sender == SYNCHRONIZING_NUMBER) {
        synchronizing = true;
    }
    if (!synchronizing) {
        return;
    }
    decision_making::positioning::role_assignment::VotingSystem votingSystem;
    synchronizedRoleAssignmentVector = votingSystem.generateSyncRoleVector(*this);
}

void PositioningModel::setMyRoleAssignmentVector(std::vector<int> vector) {
    myRoleAssignmentVector = std::move(vector);
}

std::vector<int> PositioningModel::getMyRoleAssignmentVector() const { return myRoleAssignmentVector; }

std::vector<int> PositioningModel::getSynchronizedRoleAssignmentVector() const {
    return synchronizedRoleAssignmentVector;
}

std::vector<std::vector<int>> PositioningModel::getTeammatesRoleAssignmentVector() const {
    return teammatesRoleAssignmentVector;
}

bool PositioningModel::isSynchronizing() const { return synchronizing; }

}  // namespace modeling
