#ifndef DECISION_MAKING_ROLESTRATEGY_H
#define DECISION_MAKING_ROLESTRATEGY_H

namespace modeling {
class Modeling;
}

namespace decision_making {

namespace role {
class Role;
}

/** Gives the agent its role. */
class RoleStrategy {
public:
    virtual ~RoleStrategy() = default;

    /** The agent's role; null when the agent has none. */
    virtual role::Role* getRole(modeling::Modeling& modeling) = 0;
};

} // namespace decision_making

#endif
