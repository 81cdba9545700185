/*
 * Maps the agent's number to a slot of the role array and fills that slot on the first request, so
 * later calls return the same object without reading the assignment vector again.
 */
#include "decision_making/RoleStrategyImpl.h"

#include <vector>

#include "decision_making/role/AttackingRole.h"
#include "decision_making/role/DefensiveRole.h"
#include "decision_making/role/GoalieRole.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"

namespace decision_making {

RoleStrategyImpl::RoleStrategyImpl() : roles() {}

RoleStrategyImpl::~RoleStrategyImpl() = default;

role::Role* RoleStrategyImpl::getRole(modeling::Modeling& modeling) {
    const int number = modeling.getAgentModel().getAgentNumber();
    if (number < 1 || number > TEAM_SIZE) {
        return nullptr;
    }
    // A reference, so the resets below store the new role in the array, which keeps ownership;
    // number 11 uses the last slot, 10.
    std::unique_ptr<role::Role>& role = roles[number - 1];
    if (role) {
        return role.get();
    }
    if (number == 1) {
        role.reset(new role::GoalieRole());
        return role.get();
    }
    const std::vector<int> vector = modeling.getWorldModel().getSynchronizedRoleAssignmentVector();
    // The size test must come first: with five entries, number 6 would read index 5, so it defends
    // instead.
    const bool attacker = static_cast<std::size_t>(number - 1) < vector.size() &&
                          vector[static_cast<std::size_t>(number - 1)] == ATTACKER_PLACE;
    if (attacker) {
        role.reset(new role::AttackingRole());
    } else {
        role.reset(new role::DefensiveRole());
    }
    return role.get();
}

} // namespace decision_making
