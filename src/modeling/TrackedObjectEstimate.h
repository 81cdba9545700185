#ifndef MODELING_TRACKEDOBJECTESTIMATE_H
#define MODELING_TRACKEDOBJECTESTIMATE_H

#include <cmath>

#include "korvane_lib/math/Pose2D.h"

namespace modeling {

/**
 * Copies a tracker's estimate (position and velocity in the agent's ground
 * frame) into the record of the tracked object, and the same turned into the
 * field frame by the agent's pose. The record's position takes the agent's
 * heading as its angle. Relevance is left to the caller.
 */
class TrackedObjectEstimate {
public:
    template <class Record, class Tracker>
    static void store(Record& record, Tracker& tracker, const korvane_lib::math::Pose2D& selfPose) {
        using korvane_lib::math::Pose2D;
        const Pose2D local = tracker.getPosition();
        const Pose2D localVelocity = tracker.getVelocity();
        const double c = std::cos(selfPose.psi);
        const double s = std::sin(selfPose.psi);
        const double lx = local.translation.x;
        const double ly = local.translation.y;
        const double vx = localVelocity.translation.x;
        const double vy = localVelocity.translation.y;
        record.setLocalPosition(Pose2D(0.0, lx, ly));
        record.setLocalVelocity(Pose2D(0.0, vx, vy));
        record.setPosition(Pose2D(selfPose.psi, selfPose.translation.x + lx * c - ly * s,
                                  selfPose.translation.y + lx * s + ly * c));
        record.setVelocity(Pose2D(0.0, vx * c - vy * s, vx * s + vy * c));
    }
};

} // namespace modeling

#endif
