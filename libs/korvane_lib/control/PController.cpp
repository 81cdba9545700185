/*
 * Multiplies an error by a gain, limits the product and stores it, so that getCommand can repeat
 * the latest result without computing anything.
 */
#include "korvane_lib/control/PController.h"

#include "korvane_lib/math/MathUtils.h"

namespace korvane_lib {
namespace control {

// With gain and limit both 0, update yields 0 until setParams supplies real values.
PController::PController() : kp(0.0), saturation(0.0), command(0.0) {
}

PController::PController(double kp, double saturation)
    : kp(kp), saturation(saturation), command(0.0) {
}

PController::~PController() {
}

void PController::setParams(double kp, double saturation) {
    this->kp = kp;
    this->saturation = saturation;
}

double PController::update(double error) {
    command = math::MathUtils::saturate(kp * error, -saturation, saturation);
    return command;
}

double PController::getCommand() const {
    return command;
}

} // namespace control
} // namespace korvane_lib
