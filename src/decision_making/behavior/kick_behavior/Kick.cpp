/*
 * Supplies the defaults of a kick: the stored pose is handed out by reference, so changing the
 * result changes the kick, computeParameters leaves it alone and the accuracy is 0.
 */
#include "decision_making/behavior/kick_behavior/Kick.h"

namespace decision_making {
namespace behavior {
namespace kick_behavior {

Kick::Kick() : Behavior(), kickParameters() {}

Kick::Kick(const KickParameters& parameters) : Behavior(), kickParameters(parameters) {}

Kick::~Kick() = default;

KickParameters& Kick::getKickParameters() { return kickParameters; }

void Kick::setKickParameters(const KickParameters& parameters) { kickParameters = parameters; }

void Kick::computeParameters() {}

double Kick::getAccuracy() { return 0.0; }

} // namespace kick_behavior
} // namespace behavior
} // namespace decision_making
