#ifndef REPRESENTATIONS_OTHERPLAYER_H
#define REPRESENTATIONS_OTHERPLAYER_H

#include "korvane_lib/math/Pose2D.h"

namespace representations {

/**
 * A team-mate or an opponent as modeling estimates it (or as a goalie's
 * team message reports it): pose and velocity in the field frame and
 * relative to the agent, uniform number, fallen flag and the times it was
 * last seen and last heard of.
 */
class OtherPlayer {
public:
    OtherPlayer();
    /** A player at the given field-frame position and velocity; it stays not relevant. */
    OtherPlayer(korvane_lib::math::Pose2D position, korvane_lib::math::Pose2D velocity);
    virtual ~OtherPlayer();

    korvane_lib::math::Pose2D getPosition() const;
    korvane_lib::math::Pose2D getLocalPosition() const;
    korvane_lib::math::Pose2D getVelocity() const;
    korvane_lib::math::Pose2D getLocalVelocity() const;

    /** Stores the field-frame pose; a player whose position is known is relevant. */
    void setPosition(korvane_lib::math::Pose2D position);
    void setLocalPosition(korvane_lib::math::Pose2D localPosition);
    void setVelocity(korvane_lib::math::Pose2D velocity);
    void setLocalVelocity(korvane_lib::math::Pose2D localVelocity);

    void setRelevant(bool relevant);
    bool isRelevant() const;
    void setIsFallen(bool fallen);
    bool isFallen() const;
    void setId(int id);
    int getId() const;
    /** Uniform number 1 keeps goal. */
    bool isGoalie() const;

    void setLastSeenTime(double lastSeenTime);
    double getLastSeenTime() const;
    void setLastHeardTime(double lastHeardTime);
    double getLastHeardTime() const;

    /** Seconds since the player was last seen. */
    double getAge(double now) const;

private:
    bool relevant;
    bool fallen;
    korvane_lib::math::Pose2D position;
    korvane_lib::math::Pose2D localPosition;
    korvane_lib::math::Pose2D velocity;
    korvane_lib::math::Pose2D localVelocity;
    int id;
    double lastSeenTime;
    double lastHeardTime;
};

} // namespace representations

#endif // REPRESENTATIONS_OTHERPLAYER_H
