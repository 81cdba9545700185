/*
 * Holds a joint's name with a speed that can be replaced, so one object can serve message after
 * message. It overrides appendTo() to write straight into the message without a temporary string.
 */
#ifndef ACTION_HINGEJOINTEFFECTOR_H
#define ACTION_HINGEJOINTEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// Speed command (rad/s) for one hinge joint.
class HingeJointEffector : public Effector {
public:
    HingeJointEffector(const std::string& effectorName, double speed);
    ~HingeJointEffector() override = default;

    std::string toString() override;
    void appendTo(std::string& text) override;
    void setSpeed(double newSpeed) { speed = newSpeed; }

private:
    std::string effectorName;
    double speed;
};

} // namespace action

#endif
