/*
 * Stores the ball estimate as independent values: no setter derives one field from another, so the
 * field-frame and agent-relative values agree only if the caller updates both. The pose and
 * velocity getters return references into the object, so a caller can also change the state
 * without a setter.
 */
#include "representations/Ball.h"

namespace representations {

using korvane_lib::math::Pose2D;

Ball::Ball()
    : position(), localPosition(), velocity(), localVelocity(), relevant(true), lastSeenTime(0.0),
      lastHeardTime(0.0) {}

Ball::~Ball() = default;

Pose2D& Ball::getPosition() { return position; }

Pose2D& Ball::getLocalPosition() { return localPosition; }

Pose2D& Ball::getVelocity() { return velocity; }

Pose2D& Ball::getLocalVelocity() { return localVelocity; }

void Ball::setPosition(Pose2D position) { this->position = position; }

void Ball::setLocalPosition(Pose2D localPosition) { this->localPosition = localPosition; }

void Ball::setVelocity(Pose2D velocity) { this->velocity = velocity; }

void Ball::setLocalVelocity(Pose2D localVelocity) { this->localVelocity = localVelocity; }

void Ball::setRelevant(bool relevant) { this->relevant = relevant; }

bool Ball::isRelevant() const { return relevant; }

void Ball::setLastSeenTime(double lastSeenTime) { this->lastSeenTime = lastSeenTime; }

double Ball::getLastSeenTime() const { return lastSeenTime; }

void Ball::setLastHeardTime(double lastHeardTime) { this->lastHeardTime = lastHeardTime; }

double Ball::getLastHeardTime() const { return lastHeardTime; }

double Ball::getAge(double now) const { return now - lastSeenTime; }

} // namespace representations
