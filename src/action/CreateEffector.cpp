/*
 * Joins the scene path and the robot type into one scene command, so path "a" with type 4 gives
 * "(scene a 4)".
 */
#include "action/CreateEffector.h"

#include "action/EffectorText.h"

namespace action {

CreateEffector::CreateEffector(const std::string& scenePath, int robotType) : scenePath(scenePath), robotType(robotType) {}

std::string CreateEffector::toString() {
    return "(scene " + scenePath + " " + std::to_string(robotType) + ")";
}

} // namespace action
