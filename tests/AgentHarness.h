#ifndef TESTS_AGENTHARNESS_H
#define TESTS_AGENTHARNESS_H

// The agent's stages wired as agent::SoccerPlayer wires them, over any link,
// and the check of the command messages it answers with. Header-only: the
// whole-cycle tests and the fuzz targets share it.

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "action/ActionImpl.h"
#include "agent/SoccerPlayer.h"
#include "communication/Communication.h"
#include "communication/ServerSocket.h"
#include "control/ControlImpl.h"
#include "decision_making/DecisionMakingImpl.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/Perception.h"
#include "representations/HearData.h"
#include "representations/RepresentationsLoader.h"
#include "utils/configure_tree/ParameterTreeCreator.h"
#include "utils/roboviz/Roboviz.h"

namespace test_support {

// The agent reads ../configuration/core/; tests/ lies beside configuration/.
// Enters that folder for the object's lifetime.
class AgentWorkingDirectory {
public:
    AgentWorkingDirectory() : AgentWorkingDirectory(std::string(KORVANE_SOURCE_DIR) + "/tests") {}
    explicit AgentWorkingDirectory(const std::string& folder) {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof(buffer)) == nullptr)
            throw std::runtime_error("cannot read the working directory");
        previous = buffer;
        if (chdir(folder.c_str()) != 0)
            throw std::runtime_error("cannot enter " + folder);
    }
    ~AgentWorkingDirectory() {
        if (chdir(previous.c_str()) != 0) {
            // Nothing sensible is left to do in a destructor.
        }
    }
    AgentWorkingDirectory(const AgentWorkingDirectory&) = delete;
    AgentWorkingDirectory& operator=(const AgentWorkingDirectory&) = delete;

private:
    std::string previous;
};

using ConfigurationTree = decltype(utils::configure_tree::ParameterTreeCreator::getRoot());

// The stages of one agent over the given link (owned), started up as the
// agent starts: configuration, scene command, the first message received and
// perceived, the init command. The link must have its first message ready.
// The configuration tree is read from the files unless one is given.
class AgentStages {
public:
    AgentStages(int agentNumber, const std::string& teamName, communication::ServerSocket* socket,
                ConfigurationTree root = nullptr) {
        const auto robotType = agent::SoccerPlayer::getRobotType(agentNumber);
        communication = std::make_unique<communication::Communication>(socket);
        if (!root)
            root = utils::configure_tree::ParameterTreeCreator::getRoot();
        representations::RepresentationsLoader().setParameter(root->getChild("representations"));
        control = std::make_unique<control::ControlImpl>(robotType);
        control->setParameter(root->getChild("control"));
        modeling = std::make_unique<modeling::Modeling>(agentNumber, teamName);
        utils::roboviz::Roboviz::setAgent(teamName, agentNumber);
        action.create(robotType);
        communication->sendMessage(action.getServerMessage());
        communication->receiveMessage();
        perception.perceive(*communication);
        decisionMaking = decision_making::DecisionMakingImpl();
        action.init(agentNumber, teamName);
        communication->sendMessage(action.getServerMessage());
    }

    // One whole cycle: receive, perceive, model, decide, control, act, send.
    void cycle() {
        communication->receiveMessage();
        perception.perceive(*communication);
        modeling->model(perception, *control);
        decisionMaking.decide(*modeling);
        utils::roboviz::Roboviz::endCycle();
        control->control(perception, *modeling, decisionMaking);
        action.act(decisionMaking, *control);
        communication->sendMessage(action.getServerMessage());
    }

    // The main loop's test: the agent plays while this is false.
    bool linkClosed() { return communication->getServerSocket()->connectionClosed(); }

    modeling::WorldModel& world() { return modeling->getWorldModel(); }

private:
    perception::Perception perception;
    decision_making::DecisionMakingImpl decisionMaking;
    action::ActionImpl action;
    std::unique_ptr<communication::Communication> communication;
    std::unique_ptr<control::ControlImpl> control;
    std::unique_ptr<modeling::Modeling> modeling;
};

inline bool isFiniteNumber(const std::string& word) {
    if (word.empty())
        return false;
    // strtod reports a subnormal value as a range error too; such a value is
    // a number all the same, only one too large is not.
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

inline std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t blank = text.find(' ', begin);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        words.push_back(text.substr(begin, end - begin));
        if (blank == std::string::npos)
            break;
        begin = blank + 1;
    }
    return words;
}

// Empty when a cycle's command message is well formed (22 joint commands
// with finite speeds, at most one say of 1 to 20 characters of the team
// message alphabet and one beam of three finite numbers, closed by (syn)),
// otherwise what is wrong.
inline std::string checkCommand(const std::string& command) {
    static const char* const JOINT_EFFECTORS[22] = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2",
                                                    "lle3", "lle4", "lle5", "lle6", "rae1", "rae2", "rae3", "rae4",
                                                    "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    const std::string alphabet = representations::HearData::ALPHABET;
    std::vector<std::string> expressions;
    std::size_t position = 0;
    while (position < command.size()) {
        if (command[position] != '(')
            return "text outside an expression at " + std::to_string(position);
        const std::size_t close = command.find(')', position);
        if (close == std::string::npos)
            return "unclosed expression";
        const std::string body = command.substr(position + 1, close - position - 1);
        if (body.find('(') != std::string::npos)
            return "nested expression: " + body;
        expressions.push_back(body);
        position = close + 1;
    }
    if (expressions.empty() || expressions.back() != "syn")
        return "does not end with (syn)";
    expressions.pop_back();

    std::set<std::string> joints;
    int says = 0;
    int beams = 0;
    for (const std::string& body : expressions) {
        const std::vector<std::string> words = splitWords(body);
        if (words[0] == "say") {
            ++says;
            if (words.size() != 2 || words[1].empty() || words[1].size() > 20)
                return "say text of wrong size: " + body;
            if (words[1].find_first_not_of(alphabet) != std::string::npos)
                return "say text outside the alphabet: " + body;
        } else if (words[0] == "beam") {
            ++beams;
            if (words.size() != 4 || !isFiniteNumber(words[1]) || !isFiniteNumber(words[2]) ||
                !isFiniteNumber(words[3]))
                return "bad beam: " + body;
        } else {
            const bool toe = words[0] == "lle7" || words[0] == "rle7";
            const bool known = toe || std::find_if(std::begin(JOINT_EFFECTORS), std::end(JOINT_EFFECTORS),
                                                   [&](const char* name) { return words[0] == name; }) !=
                                          std::end(JOINT_EFFECTORS);
            if (!known)
                return "unknown command: " + body;
            if (words.size() != 2 || !isFiniteNumber(words[1]))
                return "bad joint command: " + body;
            if (!joints.insert(words[0]).second)
                return "joint commanded twice: " + body;
        }
    }
    // The 22 hinge joints every body has, and the two toes of the body that
    // has them (both or neither).
    const std::size_t toes = joints.count("lle7") + joints.count("rle7");
    if (toes == 1)
        return "one toe commanded without the other";
    if (joints.size() - toes != 22)
        return "only " + std::to_string(joints.size() - toes) + " joint commands";
    if (says > 1 || beams > 1)
        return "more than one say or beam";
    return std::string();
}

inline bool isFinite(const korvane_lib::math::Pose2D& pose) {
    return std::isfinite(pose.psi) && std::isfinite(pose.translation.x) && std::isfinite(pose.translation.y);
}

// Empty when what the world model holds is sane (at most 11 team-mates and
// 11 opponents, 11 role vectors of 11 entries, finite own, ball and player
// positions), otherwise what is wrong.
inline std::string checkWorld(modeling::WorldModel& world) {
    if (world.getTeammates().size() > 11u)
        return std::to_string(world.getTeammates().size()) + " team-mates";
    if (world.getOpponents().size() > 11u)
        return std::to_string(world.getOpponents().size()) + " opponents";
    if (world.getOtherPlayersFromSelf().size() > 22u)
        return std::to_string(world.getOtherPlayersFromSelf().size()) + " other players";
    if (world.getOpponentsFromBall().size() > 11u)
        return std::to_string(world.getOpponentsFromBall().size()) + " opponents by the ball";
    if (world.getTeammatesRoleAssignmentVector().size() != 11u)
        return std::to_string(world.getTeammatesRoleAssignmentVector().size()) + " role vectors";
    for (const std::vector<int>& vector : world.getTeammatesRoleAssignmentVector()) {
        if (vector.size() != 11u)
            return "a role vector of " + std::to_string(vector.size()) + " entries";
    }
    if (!isFinite(world.getSelf().getPosition()))
        return "own position not finite";
    if (!isFinite(world.getBall().getPosition()))
        return "ball position not finite";
    for (const auto& entry : world.getOtherPlayersFromSelf()) {
        const representations::OtherPlayer* player = entry.second;
        if (!isFinite(player->getPosition()) || !isFinite(player->getLocalPosition()))
            return "position of player " + std::to_string(player->getId()) + " not finite";
    }
    return std::string();
}

} // namespace test_support

#endif
