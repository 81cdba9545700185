#ifndef ACTION_EFFECTORFACTORY_H
#define ACTION_EFFECTORFACTORY_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "action/Effector.h"
#include "action/HingeJointEffector.h"
#include "korvane_lib/math/Pose2D.h"
#include "representations/NaoJoints.h"

namespace action {

// Collects the commands of one message in order and joins their texts,
// always closing the message with "(syn)".
class EffectorFactory {
public:
    EffectorFactory();
    virtual ~EffectorFactory();

    EffectorFactory(const EffectorFactory&) = delete;
    EffectorFactory& operator=(const EffectorFactory&) = delete;

    void clear();
    void addCreateEffector(const std::string& scenePath, int robotType);
    void addInitEffector(int agentNumber, const std::string& teamName);
    void addSayEffector(const std::string& message);
    void addBeamEffector(const korvane_lib::math::Pose2D& pose);
    // One speed command per hinge joint, all 22, in joint index order.
    void addJointsEffectors(representations::NaoJoints& joints);
    // Speed commands for the two toe joints (body type 4), left then right.
    void addToeEffectors(double left, double right);

    std::string toString();
    /** Writes the text of toString() into text, reusing its storage. */
    void writeTo(std::string& text);

private:
    // The message's commands in order; the factory owns those in created.
    std::vector<Effector*> effectors;
    std::vector<Effector*> created;
    std::map<representations::NaoJoints::HINGE_JOINTS, std::string> effectorNames;
    // One kept command per joint, given the speeds of each message (a
    // second set in the same message is created anew). They lie side by
    // side, in joint index order, the order they are written in.
    std::vector<HingeJointEffector> jointEffectors;
    bool jointEffectorsInUse = false;
    HingeJointEffector leftToeEffector{"lle7", 0.0};
    HingeJointEffector rightToeEffector{"rle7", 0.0};
};

} // namespace action

#endif
