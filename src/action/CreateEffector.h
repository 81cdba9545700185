#ifndef ACTION_CREATEEFFECTOR_H
#define ACTION_CREATEEFFECTOR_H

#include <string>

#include "action/Effector.h"

namespace action {

// The scene command that creates the robot of the given body type.
class CreateEffector : public Effector {
public:
    CreateEffector(const std::string& scenePath, int robotType);
    ~CreateEffector() override = default;

    std::string toString() override;

private:
    std::string scenePath;
    int robotType;
};

} // namespace action

#endif
