#ifndef ACTION_ACTIONIMPL_H
#define ACTION_ACTIONIMPL_H

#include <string>

#include "action/Action.h"
#include "action/EffectorFactory.h"

namespace action {

class ActionImpl : public Action {
public:
    ActionImpl() = default;
    ~ActionImpl() override = default;

    // The scene message for the robot type.
    void create(int robotType) override;
    // The init message with the agent number and team name.
    void init(int agentNumber, std::string teamName) override;
    // The message of a cycle: say, beam (each only when requested), the 22
    // joint speed commands and "(syn)".
    void act(decision_making::DecisionMaking& decisionMaking, control::Control& control) override;
    // The text of the last message built.
    std::string& getServerMessage() override;

private:
    EffectorFactory effectorFactory;
    std::string serverMessage;
};

} // namespace action

#endif
