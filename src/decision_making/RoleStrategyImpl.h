#ifndef DECISION_MAKING_ROLESTRATEGYIMPL_H
#define DECISION_MAKING_ROLESTRATEGYIMPL_H

#include <memory>

#include "decision_making/RoleStrategy.h"
#include "decision_making/role/Role.h"

namespace decision_making {

/**
 * Creates the agent's role once, at the first request, and keeps it for the
 * whole run: number 1 keeps goal; any other number attacks when its entry in
 * the agreed role-assignment vector is the attacker's place (9) and defends
 * otherwise. The role lives as long as the strategy, which the decision
 * maker keeps until the process ends.
 */
class RoleStrategyImpl : public RoleStrategy {
public:
    static constexpr int TEAM_SIZE = 11;
    static constexpr int ATTACKER_PLACE = 9;

    RoleStrategyImpl();
    ~RoleStrategyImpl() override;

    /** The role of the agent's uniform number; null for a number outside 1 to 11. */
    role::Role* getRole(modeling::Modeling& modeling) override;

private:
    std::unique_ptr<role::Role> roles[TEAM_SIZE];
};

} // namespace decision_making

#endif
