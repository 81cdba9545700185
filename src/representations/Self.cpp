/*
 * Stores one pose and returns it by reference, so callers can modify it in place.
 */
#include "representations/Self.h"

namespace representations {

using korvane_lib::math::Pose2D;

Self::Self() : position() {}

Self::~Self() = default;

void Self::setPosition(Pose2D position) { this->position = position; }

Pose2D& Self::getPosition() { return position; }

} // namespace representations
