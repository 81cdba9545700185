#ifndef DECISION_MAKING_ROLE_ATTACKINGROLE_H
#define DECISION_MAKING_ROLE_ATTACKINGROLE_H

#include "decision_making/role/Role.h"

namespace decision_making {
namespace role {

/** The attacker: attacks the ball in play on, follows the set plays otherwise. */
class AttackingRole : public Role {
public:
    AttackingRole();
    ~AttackingRole() override;

    void behaveMovement(modeling::Modeling& modeling) override;
};

} // namespace role
} // namespace decision_making

#endif
