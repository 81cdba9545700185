#ifndef DECISION_MAKING_ROLE_GOALIEROLE_H
#define DECISION_MAKING_ROLE_GOALIEROLE_H

#include "decision_making/role/Role.h"

namespace decision_making {
namespace role {

/** The goalkeeper: beams to its start place before the kick-off and after goals, keeps goal otherwise. */
class GoalieRole : public Role {
public:
    GoalieRole();
    ~GoalieRole() override;

    void behaveMovement(modeling::Modeling& modeling) override;
};

} // namespace role
} // namespace decision_making

#endif
