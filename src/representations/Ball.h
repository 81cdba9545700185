#ifndef REPRESENTATIONS_BALL_H
#define REPRESENTATIONS_BALL_H

#include "korvane_lib/math/Pose2D.h"

namespace representations {

/**
 * The ball as modeling estimates it: pose and velocity in the field frame
 * and relative to the agent, when it was last seen and last heard of.
 */
class Ball {
public:
    Ball();
    virtual ~Ball();

    korvane_lib::math::Pose2D& getPosition();
    korvane_lib::math::Pose2D& getLocalPosition();
    korvane_lib::math::Pose2D& getVelocity();
    korvane_lib::math::Pose2D& getLocalVelocity();

    void setPosition(korvane_lib::math::Pose2D position);
    void setLocalPosition(korvane_lib::math::Pose2D localPosition);
    void setVelocity(korvane_lib::math::Pose2D velocity);
    void setLocalVelocity(korvane_lib::math::Pose2D localVelocity);

    void setRelevant(bool relevant);
    bool isRelevant() const;

    void setLastSeenTime(double lastSeenTime);
    double getLastSeenTime() const;
    void setLastHeardTime(double lastHeardTime);
    double getLastHeardTime() const;

    /** Seconds since the ball was last seen; a ball never seen is as old as now. */
    double getAge(double now) const;

private:
    korvane_lib::math::Pose2D position;
    korvane_lib::math::Pose2D localPosition;
    korvane_lib::math::Pose2D velocity;
    korvane_lib::math::Pose2D localVelocity;
    bool relevant;
    double lastSeenTime;
    double lastHeardTime;
};

} // namespace representations

#endif // REPRESENTATIONS_BALL_H
