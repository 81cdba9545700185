#ifndef CONTROL_KEYFRAME_KEYFRAME_PAGE_H
#define CONTROL_KEYFRAME_KEYFRAME_PAGE_H

#include <memory>
#include <string>
#include <vector>

#include "control/keyframe/KeyframeStep.h"
#include "representations/NaoJoints.h"

namespace control {
namespace keyframe {

// A named keyframe motion: an ordered list of steps played open-loop.
//
// Playing a page has two phases. In the transition phase the output blends
// from the perceived pose (fresh every cycle) into the first step over that
// step's duration. In the playing phase the output follows the steps by page
// time (elapsed time times the speed rate), interpolated by the page's kind,
// and holds the last step once the movement time has passed. Time always comes
// in as an argument (seconds); a page never reads a clock.
class KeyframePage {
public:
    KeyframePage();
    virtual ~KeyframePage();

    virtual std::string getName();
    virtual void setSpeedRate(double speedRate);
    virtual double getSpeedRate();
    // Page time from the first step to the last.
    virtual double getMovementTime();
    virtual bool hasFinished();
    // A get-up that has plainly missed: the body lies flat again although the
    // motion has played for longer than its give-up time. Never for a page
    // without one (a negative give-up time, the default).
    virtual bool hasMissed(bool lyingFlat);
    void setGiveUpTime(double seconds);
    // Seconds since the motion began, the blend into its first step included.
    double getMotionTime();
    virtual void reset();
    // Cumulative start times and the movement time; then the interpolators.
    // Called once, after every step has been added.
    virtual void init();
    // The page's joint targets (keyframe convention) for the given perceived
    // angles (server convention), time (s) and mirror flag.
    virtual const representations::NaoJoints& getDesiredJoints(representations::NaoJoints& current, double time,
                                                               bool inverted);
    // The 22 joint values at the current page time, in index order.
    virtual std::vector<double> interpolate() = 0;
    virtual void createInterpolators() = 0;

    void setName(const std::string& name);
    void addStep(const std::shared_ptr<KeyframeStep>& step);
    const std::vector<std::shared_ptr<KeyframeStep>>& getSteps() const;
    void setInitialTime(double time);
    double getCurrentTime();

protected:
    // Straight-line blend between the current step and the next one at the
    // current page time; the shared fallback of the page kinds.
    std::vector<double> interpolateLinearly();

    std::vector<std::shared_ptr<KeyframeStep>> steps;
    double currentTime;
    int currentStepIndex;
    double speedRate;
    std::vector<double> cumulativeStartTimes;
    bool started;
    double initialTime;
    representations::NaoJoints output;
    bool initialTimeSet;
    std::string name;
    double movementTime;
    double giveUpTime = -1.0;
    double blendTime = 0.0;
};

} // namespace keyframe
} // namespace control

#endif
