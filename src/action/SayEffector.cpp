/*
 * Wraps the message in a say command: "hi" becomes "(say hi)".
 */
#include "action/SayEffector.h"

#include "action/EffectorText.h"

namespace action {

SayEffector::SayEffector(const std::string& message) : message(message) {}

std::string SayEffector::toString() {
    return "(say " + message + ")";
}

} // namespace action
