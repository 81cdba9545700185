/*
 * Keeps the last stored estimate of one player, with no computation beyond the age and the goalie
 * test. Field-frame and local values are independent: setting one does not convert or refresh the
 * other, so a caller that moves the player has to store both.
 */
#include "representations/OtherPlayer.h"

namespace representations {

using korvane_lib::math::Pose2D;

OtherPlayer::OtherPlayer()
    : relevant(false), fallen(false), position(), localPosition(), velocity(), localVelocity(), id(0),
      lastSeenTime(0.0), lastHeardTime(0.0) {}

// Assigns the members directly, since going through setPosition would turn the relevant flag on.
OtherPlayer::OtherPlayer(Pose2D position, Pose2D velocity) : OtherPlayer() {
    this->position = position;
    this->velocity = velocity;
}

OtherPlayer::~OtherPlayer() = default;

Pose2D OtherPlayer::getPosition() const { return position; }

Pose2D OtherPlayer::getLocalPosition() const { return localPosition; }

Pose2D OtherPlayer::getVelocity() const { return velocity; }

Pose2D OtherPlayer::getLocalVelocity() const { return localVelocity; }

// Marks the player relevant on every call, so setRelevant(false) lasts only until the next
// position arrives.
void OtherPlayer::setPosition(Pose2D position) {
    this->position = position;
    relevant = true;
}

void OtherPlayer::setLocalPosition(Pose2D localPosition) { this->localPosition = localPosition; }

void OtherPlayer::setVelocity(Pose2D velocity) { this->velocity = velocity; }

void OtherPlayer::setLocalVelocity(Pose2D localVelocity) { this->localVelocity = localVelocity; }

void OtherPlayer::setRelevant(bool relevant) { this->relevant = relevant; }

bool OtherPlayer::isRelevant() const { return relevant; }

void OtherPlayer::setIsFallen(bool fallen) { this->fallen = fallen; }

bool OtherPlayer::isFallen() const { return fallen; }

void OtherPlayer::setId(int id) { this->id = id; }

int OtherPlayer::getId() const { return id; }

// The initial id 0 is not a goalie.
bool OtherPlayer::isGoalie() const { return id == 1; }

void OtherPlayer::setLastSeenTime(double lastSeenTime) { this->lastSeenTime = lastSeenTime; }

double OtherPlayer::getLastSeenTime() const { return lastSeenTime; }

void OtherPlayer::setLastHeardTime(double lastHeardTime) { this->lastHeardTime = lastHeardTime; }

double OtherPlayer::getLastHeardTime() const { return lastHeardTime; }

// Hearing of the player does not lower the age. Seen at 10.0, now 12.5 gives 2.5; a player never
// seen has the age now itself.
double OtherPlayer::getAge(double now) const { return now - lastSeenTime; }

} // namespace representations
