#ifndef ACTION_ACTION_H
#define ACTION_ACTION_H

#include <string>

namespace decision_making {
class DecisionMaking;
}
namespace control {
class Control;
}

namespace action {

// The last stage of the cycle: writes the command text sent to the server.
class Action {
public:
    // Scene file of the scene command that creates the robot.
    static const std::string NAO_SCENE_STRING;

    virtual ~Action() = default;

    virtual void create(int robotType) = 0;
    virtual void init(int agentNumber, std::string teamName) = 0;
    virtual void act(decision_making::DecisionMaking& decisionMaking, control::Control& control) = 0;
    virtual std::string& getServerMessage() = 0;
};

} // namespace action

#endif
