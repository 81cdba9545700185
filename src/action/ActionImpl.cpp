/*
 * Builds the text of one server message per call. Each of create(), init() and act() empties the
 * shared factory, adds its commands in sending order and leaves the joined text in serverMessage,
 * which getServerMessage() hands out by reference. The next build therefore overwrites what an
 * earlier caller still refers to.
 */
#include "action/ActionImpl.h"

#include "control/Control.h"
#include "decision_making/DecisionMaking.h"
#include "representations/NaoJoints.h"

namespace action {

void ActionImpl::create(int robotType) {
    effectorFactory.clear();
    effectorFactory.addCreateEffector(NAO_SCENE_STRING, robotType);
    serverMessage = effectorFactory.toString();
}

void ActionImpl::init(int agentNumber, std::string teamName) {
    effectorFactory.clear();
    effectorFactory.addInitEffector(agentNumber, teamName);
    serverMessage = effectorFactory.toString();
}

void ActionImpl::act(decision_making::DecisionMaking& decisionMaking, control::Control& control) {
    effectorFactory.clear();
    std::shared_ptr<std::string> say = decisionMaking.getSayMessage();
    if (say)
        effectorFactory.addSayEffector(*say);
    std::shared_ptr<korvane_lib::math::Pose2D> beam = decisionMaking.getBeamRequest();
    if (beam)
        effectorFactory.addBeamEffector(*beam);
    effectorFactory.addJointsEffectors(control.getJointsCommands());
    double leftToe = 0.0;
    double rightToe = 0.0;
    // The two toe speeds are filled in by the call itself and sent only when it answers true.
    if (control.getToeCommands(leftToe, rightToe))
        effectorFactory.addToeEffectors(leftToe, rightToe);
    effectorFactory.writeTo(serverMessage);
}

std::string& ActionImpl::getServerMessage() {
    return serverMessage;
}

} // namespace action
