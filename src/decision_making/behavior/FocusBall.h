#ifndef DECISION_MAKING_BEHAVIOR_FOCUSBALL_H
#define DECISION_MAKING_BEHAVIOR_FOCUSBALL_H

#include <memory>

#include "control/LookRequest.h"
#include "decision_making/behavior/Behavior.h"

namespace decision_making {
namespace behavior {

/**
 * Head control while the ball is lost or far: sweeps the head in a fixed
 * pattern, or aims it at the ball's last known place when the ball was seen
 * recently and is near.
 */
class FocusBall : public Behavior {
public:
    enum Mode { SWEEPING = 0, AIMED_AT_BALL = 1 };

    static const double PAN_AMPLITUDE;
    static const double TILT_AMPLITUDE;
    /** One sweep of the head takes this long (s). */
    static constexpr double SCAN_TIME = 2.0;
    static constexpr double TIME_TO_LOOK_AROUND = 2.0;
    static constexpr double LOOK_AROUND_DELAY = 8.0;

    FocusBall();
    explicit FocusBall(BehaviorFactory* factory);
    ~FocusBall() override;

    void behave(modeling::Modeling& modeling) override;

    std::shared_ptr<control::LookRequest> getLookRequest();

    /** Sweep position x seconds into a sweep. */
    void turnHead(modeling::Modeling& modeling, double x);
    void focusOnTheBall(modeling::Modeling& modeling);
    bool isBetterScan(modeling::Modeling& modeling);

    int getMode() const { return mode; }

private:
    void setLook(double pan, double tilt);

    bool firstCycle;
    int mode;
    std::shared_ptr<control::LookRequest> lookRequest;
    double sweepStartTime;
    double lookAroundStartTime;
};

} // namespace behavior
} // namespace decision_making

#endif
