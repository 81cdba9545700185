#include "agent/SoccerPlayer.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "communication/Communication.h"
#include "communication/ServerSocketImpl.h"
#include "control/ControlImpl.h"
#include "modeling/Modeling.h"
#include "representations/KorvaneConstants.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"
#include "utils/roboviz/Roboviz.h"

namespace agent {

SoccerPlayer::SoccerPlayer(std::string serverIP, int serverPort, std::string teamName, int agentNumber)
    : communication(nullptr), modeling(nullptr), control(nullptr) {
    startUp(serverIP, serverPort, teamName, agentNumber, getRobotType(agentNumber));
}

SoccerPlayer::SoccerPlayer(int argc, char** argv) : communication(nullptr), modeling(nullptr), control(nullptr) {
    std::string serverIP = representations::KorvaneConstants::DEFAULT_IP;
    int serverPort = representations::KorvaneConstants::DEFAULT_PORT;
    std::string teamName = representations::KorvaneConstants::TEAM_DEFAULT_NAME;
    int agentNumber = 1;
    representations::RobotType::ROBOT_TYPE robotType = getRobotType(1);
    std::cout << argc << std::endl;
    if (argc > 1) {
        serverIP = argv[1];
        if (serverIP == "localhost")
            serverIP = representations::KorvaneConstants::DEFAULT_IP;
    }
    if (argc > 2)
        serverPort = std::stoi(argv[2]);
    if (argc > 3)
        teamName = argv[3];
    if (argc > 4) {
        agentNumber = std::stoi(argv[4]);
        robotType = getRobotType(agentNumber);
    }
    startUp(serverIP, serverPort, teamName, agentNumber, robotType);
}

// The stages behind the pointers live until the process ends, like the
// connection itself.
SoccerPlayer::~SoccerPlayer() = default;

representations::RobotType::ROBOT_TYPE SoccerPlayer::getRobotType(int agentNumber) {
    switch (agentNumber) {
    case 4:
    case 5:
        return static_cast<representations::RobotType::ROBOT_TYPE>(4);
    case 7:
    case 8:
        return static_cast<representations::RobotType::ROBOT_TYPE>(2);
    default:
        return static_cast<representations::RobotType::ROBOT_TYPE>(0);
    }
}

void SoccerPlayer::startUp(const std::string& serverIP, int serverPort, const std::string& teamName,
                           int agentNumber, representations::RobotType::ROBOT_TYPE robotType) {
    communication::ServerSocketImpl* serverSocket = new communication::ServerSocketImpl(serverIP, serverPort);

    auto root = utils::configure_tree::ParameterTreeCreator::getRoot();
    representations::RepresentationsLoader representationsLoader;
    representationsLoader.setParameter(root->getChild("representations"));

    communication = new communication::Communication(serverSocket);

    auto& controlNode = root->getChild("control");
    control::ControlImpl* newControl = new control::ControlImpl(robotType);
    newControl->setParameter(controlNode);
    control = newControl;

    modeling = new modeling::Modeling(agentNumber, teamName);
    // The debug drawings of this agent go into sets of its own.
    utils::roboviz::Roboviz::setAgent(teamName, agentNumber);

    // Every file the game needs is read before the connection: once the
    // server sends, each cycle has 20 ms, and a file read in one of them
    // (the head-control table takes over 100 ms) leaves messages unanswered.
    decision_making::DecisionMakingImpl::readFiles();

    // Without a server there is no game to play: this must not end like a
    // game that was played to its end.
    if (!communication->establishConnection())
        throw std::runtime_error("cannot connect to " + serverIP + ":" + std::to_string(serverPort) + ": " +
                                 serverSocket->getConnectionError());

    // The scene command is the first thing written on the link.
    action.create(robotType);
    communication->sendMessage(action.getServerMessage());

    communication->receiveMessage();
    perception.perceive(*communication);

    decisionMaking = decision_making::DecisionMakingImpl();

    action.init(agentNumber, teamName);
    communication->sendMessage(action.getServerMessage());

    root.reset();
}

void SoccerPlayer::play() {
    while (!communication->getServerSocket()->connectionClosed()) {
        communication->receiveMessage();
        perception.perceive(*communication);
        modeling->model(perception, *control);
        decisionMaking.decide(*modeling);
        // Decision making has drawn all it draws in this cycle.
        utils::roboviz::Roboviz::endCycle();
        control->control(perception, *modeling, decisionMaking);
        action.act(decisionMaking, *control);
        communication->sendMessage(action.getServerMessage());
    }
}

} // namespace agent
