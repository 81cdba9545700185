/*
 * Carries a fixed set of speed limits, reduction factors, a distance threshold and a gain from one
 * constructor call to its readers. The values are stored as given, without range checks, and there
 * are no setters, so a different tuning means building another object.
 */
#ifndef DECISION_MAKING_BEHAVIOR_NAVIGATIONPARAMS_H
#define DECISION_MAKING_BEHAVIOR_NAVIGATIONPARAMS_H

#include "korvane_lib/math/MathUtils.h"

namespace decision_making {
namespace behavior {

/** Coded limits and gains of the pose navigation; nothing reads them from a file. */
class NavigationParams {
public:
    // All ten arguments are doubles matched by position alone, so two swapped values still
    // compile. Keep the order the same here and in getDefaultNavigationParams.
    NavigationParams(double maxVforward, double maxVbackward, double maxVy, double maxVpsi,
                     double closeDistanceThreshold, double lowVpsiFactor, double lowVforwardFactor,
                     double lowVbackwardFactor, double lowVyFactor, double velocityGain)
        : maxVforward(maxVforward), maxVbackward(maxVbackward), maxVy(maxVy), maxVpsi(maxVpsi),
          closeDistanceThreshold(closeDistanceThreshold), lowVpsiFactor(lowVpsiFactor),
          lowVforwardFactor(lowVforwardFactor), lowVbackwardFactor(lowVbackwardFactor), lowVyFactor(lowVyFactor),
          velocityGain(velocityGain) {}

    // The turn limit is written as 200 degrees and stored in radians, about 3.49. After it come
    // the distance threshold 1.0, the turn factor 0.25, then 0.5 for forward, backward and
    // sideways, and the gain 1.0.
    static NavigationParams getDefaultNavigationParams() {
        return NavigationParams(1.2, 0.3, 0.3, korvane_lib::math::MathUtils::degreesToRadians(200.0), 1.0, 0.25, 0.5,
                                0.5, 0.5, 1.0);
    }

    double getMaxVforward() const { return maxVforward; }
    double getMaxVbackward() const { return maxVbackward; }
    double getMaxVy() const { return maxVy; }
    double getMaxVpsi() const { return maxVpsi; }
    double getCloseDistanceThreshold() const { return closeDistanceThreshold; }
    double getLowVpsiFactor() const { return lowVpsiFactor; }
    double getLowVforwardFactor() const { return lowVforwardFactor; }
    double getLowVbackwardFactor() const { return lowVbackwardFactor; }
    double getLowVyFactor() const { return lowVyFactor; }
    double getVelocityGain() const { return velocityGain; }

private:
    double maxVforward;
    double maxVbackward;
    double maxVy;
    double maxVpsi;
    double closeDistanceThreshold;
    double lowVpsiFactor;
    double lowVforwardFactor;
    double lowVbackwardFactor;
    double lowVyFactor;
    double velocityGain;
};

} // namespace behavior
} // namespace decision_making

#endif
