#ifndef AGENT_SOCCERPLAYER_H
#define AGENT_SOCCERPLAYER_H

#include <string>

#include "action/ActionImpl.h"
#include "decision_making/DecisionMakingImpl.h"
#include "perception/Perception.h"
#include "representations/RobotType.h"

namespace communication {
class Communication;
}
namespace modeling {
class Modeling;
}
namespace control {
class ControlImpl;
}

namespace agent {

// The top object of the agent. The constructor performs the whole start-up
// (configuration, connection, handshake with the server, first perception);
// play() then runs one perceive-model-decide-control-act-send cycle per
// server message until the link to the server is closed.
class SoccerPlayer {
public:
    // Raises std::runtime_error ("cannot connect to <ip>:<port>: <reason>")
    // when the server cannot be reached; configuration errors pass through.
    SoccerPlayer(std::string serverIP, int serverPort, std::string teamName, int agentNumber);
    // Start-up over positional arguments: server address, port, team name,
    // agent number, each optional.
    SoccerPlayer(int argc, char** argv);
    virtual ~SoccerPlayer();

    SoccerPlayer(const SoccerPlayer&) = delete;
    SoccerPlayer& operator=(const SoccerPlayer&) = delete;

    void play();

    // The body type follows from the agent number alone.
    static representations::RobotType::ROBOT_TYPE getRobotType(int agentNumber);

private:
    // Start-up from the server socket on (everything after the members).
    void startUp(const std::string& serverIP, int serverPort, const std::string& teamName, int agentNumber,
                 representations::RobotType::ROBOT_TYPE robotType);

    // Created once at start-up and kept until the process ends.
    communication::Communication* communication;
    perception::Perception perception;
    modeling::Modeling* modeling;
    decision_making::DecisionMakingImpl decisionMaking;
    control::ControlImpl* control;
    action::ActionImpl action;
};

} // namespace agent

#endif
