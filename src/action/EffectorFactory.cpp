/*
 * Gathers the commands of one message and writes them out in the order they were added. The list
 * of commands holds plain pointers to two kinds of objects: those allocated for this message,
 * which clear() deletes, and the joint and toe commands kept as members, which are only given new
 * speeds. clear() has to run between messages, since the add methods only append.
 */
#include "action/EffectorFactory.h"

#include "action/BeamEffector.h"
#include "action/CreateEffector.h"
#include "action/HingeJointEffector.h"
#include "action/InitEffector.h"
#include "action/SayEffector.h"
#include "action/SynchronizeEffector.h"

namespace action {

namespace {
// The server's hinge-joint effector names in joint index order.
const char* const EFFECTOR_NAMES[] = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "lle1", "lle2",
                                      "lle3", "lle4", "lle5", "lle6", "rae1", "rae2", "rae3", "rae4",
                                      "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
} // namespace

EffectorFactory::EffectorFactory() {
    for (int i = 0; i < 22; ++i)
        effectorNames[static_cast<representations::NaoJoints::HINGE_JOINTS>(i)] = EFFECTOR_NAMES[i];
    // Never grown afterwards: the message's list points into it.
    jointEffectors.reserve(representations::NaoJoints::NUM_HINGE_JOINTS);
    // Runs after the names are filled in, because at() throws for a joint without one.
    for (int i = 0; i < representations::NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<representations::NaoJoints::HINGE_JOINTS>(i);
        jointEffectors.emplace_back(effectorNames.at(joint), 0.0);
    }
}

EffectorFactory::~EffectorFactory() {
    clear();
}

void EffectorFactory::clear() {
    // Deletes only the allocated commands; kept joint and toe commands live on. Both lists are
    // emptied together so that no pointer to a deleted command remains.
    for (Effector* effector : created)
        delete effector;
    created.clear();
    effectors.clear();
    jointEffectorsInUse = false;
}

void EffectorFactory::addCreateEffector(const std::string& scenePath, int robotType) {
    created.push_back(new CreateEffector(scenePath, robotType));
    effectors.push_back(created.back());
}

void EffectorFactory::addInitEffector(int agentNumber, const std::string& teamName) {
    created.push_back(new InitEffector(agentNumber, teamName));
    effectors.push_back(created.back());
}

void EffectorFactory::addSayEffector(const std::string& message) {
    created.push_back(new SayEffector(message));
    effectors.push_back(created.back());
}

void EffectorFactory::addBeamEffector(const korvane_lib::math::Pose2D& pose) {
    created.push_back(new BeamEffector(pose));
    effectors.push_back(created.back());
}

void EffectorFactory::addJointsEffectors(representations::NaoJoints& joints) {
    // Joint index order, the order of the joint map.
    for (int i = 0; i < representations::NaoJoints::NUM_HINGE_JOINTS; ++i) {
        const auto joint = static_cast<representations::NaoJoints::HINGE_JOINTS>(i);
        // The first set of a message reuses the kept commands. A further set before clear() needs
        // its own objects, as setSpeed() would also change the speeds already listed.
        if (jointEffectorsInUse) {
            created.push_back(new HingeJointEffector(effectorNames.at(joint), joints.getValue(joint)));
            effectors.push_back(created.back());
        } else {
            jointEffectors[static_cast<std::size_t>(i)].setSpeed(joints.getValue(joint));
            effectors.push_back(&jointEffectors[static_cast<std::size_t>(i)]);
        }
    }
    jointEffectorsInUse = true;
}

void EffectorFactory::addToeEffectors(double left, double right) {
    // There is one kept pair, so a second call before clear() would list the same two objects
    // again, both times with the later speeds.
    leftToeEffector.setSpeed(left);
    rightToeEffector.setSpeed(right);
    effectors.push_back(&leftToeEffector);
    effectors.push_back(&rightToeEffector);
}

std::string EffectorFactory::toString() {
    std::string text;
    writeTo(text);
    return text;
}

void EffectorFactory::writeTo(std::string& text) {
    text.clear();
    for (Effector* effector : effectors)
        effector->appendTo(text);
    // Added here and not kept in the list, so a message without commands is just "(syn)" and
    // repeated writes give the same text.
    text += SynchronizeEffector().toString();
}

} // namespace action
