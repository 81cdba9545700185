/*
 * Turns the time passed in by the caller into joint targets, first blending from the measured pose
 * into the first step, then following the steps. Steps are added first, init then builds the time
 * table, and reset rewinds the page before it is played again. The queries for end and motion time
 * report the state left by the last getDesiredJoints call, so they advance only while the page is
 * being played.
 */
#include "control/keyframe/KeyframePage.h"

namespace control {
namespace keyframe {

using representations::NaoJoints;

KeyframePage::KeyframePage()
    : steps(), currentTime(0.0), currentStepIndex(0), speedRate(0.0), cumulativeStartTimes(), started(false),
      initialTime(0.0), output(), initialTimeSet(false), name(), movementTime(0.0) {}

KeyframePage::~KeyframePage() = default;

std::string KeyframePage::getName() {
    return name;
}

void KeyframePage::setName(const std::string& newName) {
    name = newName;
}

void KeyframePage::setSpeedRate(double rate) {
    speedRate = rate;
}

double KeyframePage::getSpeedRate() {
    return speedRate;
}

double KeyframePage::getMovementTime() {
    return movementTime;
}

void KeyframePage::addStep(const std::shared_ptr<KeyframeStep>& step) {
    steps.push_back(step);
    // Until init recomputes it, this sum still includes the first step's duration.
    movementTime += step->getDuration();
}

const std::vector<std::shared_ptr<KeyframeStep>>& KeyframePage::getSteps() const {
    return steps;
}

void KeyframePage::setInitialTime(double time) {
    initialTime = time;
}

double KeyframePage::getCurrentTime() {
    return currentTime;
}

void KeyframePage::init() {
    if (!steps.empty()) {
        // The first step's duration is spent in the transition phase, so page
        // time starts at the first step.
        movementTime = -steps.front()->getDuration();
        // Entry i is the page time at which step i is reached: durations 0.5, 0.2 and 0.3 give 0,
        // 0.2 and 0.5, and a movement time of 0.5.
        for (const auto& step : steps) {
            movementTime += step->getDuration();
            cumulativeStartTimes.push_back(movementTime);
        }
    }
    createInterpolators();
}

bool KeyframePage::hasFinished() {
    // The current time stays 0 during the blend, so a page with a positive movement time cannot
    // end there. At rate 2, a movement time of 0.5 is over after 0.25 s.
    return currentTime * speedRate >= movementTime;
}

void KeyframePage::setGiveUpTime(double seconds) {
    giveUpTime = seconds;
}

double KeyframePage::getMotionTime() {
    if (steps.empty())
        return 0.0;
    // Both parts are scaled by the speed rate, so the value runs on from the blend into the steps.
    return started ? steps.front()->getDuration() + currentTime * speedRate : blendTime;
}

bool KeyframePage::hasMissed(bool lyingFlat) {
    return lyingFlat && giveUpTime >= 0.0 && getMotionTime() >= giveUpTime;
}

void KeyframePage::reset() {
    currentTime = 0.0;
    blendTime = 0.0;
    currentStepIndex = 0;
    started = false;
    // Makes the next getDesiredJoints call take its own time as the start of the blend.
    initialTimeSet = false;
    if (!steps.empty())
        output = steps.front()->getJoints();
}

const NaoJoints& KeyframePage::getDesiredJoints(NaoJoints& current, double time, bool inverted) {
    if (steps.empty())
        return output;
    KeyframeStep& first = *steps.front();
    if (!started) {
        if (!initialTimeSet) {
            initialTimeSet = true;
            initialTime = time;
        }
        // Brings the measured angles into the keyframe convention, so that they can be blended
        // with the step's.
        const NaoJoints fixed = current * NaoJoints::getNaoDirectionsFixing();
        const NaoJoints target = inverted ? NaoJoints::getSimetricPositions(first.getJoints())
                                          : first.getJoints();
        const double firstDuration = first.getDuration();
        // The fraction applies to the distance still left from the fresh pose: halfway through, a
        // joint measured at 0.2 with target 1.0 is sent to 0.6.
        blendTime = (time - initialTime) * speedRate;
        if (firstDuration <= 0.0)
            output = target;
        else
            output = fixed + (target - fixed) * (blendTime / firstDuration);
        // A cycle rarely hits the duration exactly: 0.06 of 0.05 would overshoot by a fifth, so
        // the target itself is output. Page time then counts from this call.
        if (firstDuration <= blendTime) {
            started = true;
            currentStepIndex = 0;
            initialTime = time;
            currentTime = 0.0;
            output = target;
        }
        return output;
    }

    const double elapsed = time - initialTime;
    // Kept unscaled, because hasFinished and interpolateLinearly multiply by the speed rate
    // themselves.
    currentTime = elapsed;
    const double pageTime = elapsed * speedRate;
    const int last = static_cast<int>(steps.size()) - 1;
    const int lastStart = static_cast<int>(cumulativeStartTimes.size()) - 1;
    // A loop, since one cycle can pass several short steps. The index only moves forward, so time
    // must not run back without a reset.
    while (currentStepIndex < last && currentStepIndex < lastStart &&
           cumulativeStartTimes[currentStepIndex + 1] <= pageTime)
        ++currentStepIndex;

    if (pageTime >= movementTime) {
        output = steps.back()->getJoints();
    } else {
        const std::vector<double> values = interpolate();
        for (std::size_t i = 0; i < values.size() && i < NaoJoints::NUM_HINGE_JOINTS; ++i)
            output.setValue(static_cast<NaoJoints::HINGE_JOINTS>(i), values[i]);
    }
    // Mirrored last, so that interpolation works on the steps as stored.
    if (inverted)
        output = NaoJoints::getSimetricPositions(output);
    return output;
}

std::vector<double> KeyframePage::interpolateLinearly() {
    std::vector<double> values(NaoJoints::NUM_HINGE_JOINTS, 0.0);
    if (steps.empty())
        return values;
    const int i = currentStepIndex;
    const NaoJoints& a = steps[i]->getJoints();
    if (i + 1 >= static_cast<int>(steps.size()) || i >= static_cast<int>(cumulativeStartTimes.size())) {
        for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j)
            values[j] = a.getValue(static_cast<NaoJoints::HINGE_JOINTS>(j));
        return values;
    }
    const NaoJoints& b = steps[i + 1]->getJoints();
    const double duration = steps[i + 1]->getDuration();
    // The step index follows page time, so a step of zero duration has already
    // been passed; the guard keeps an inconsistent page from dividing by zero.
    const double fraction =
        duration > 0.0 ? (currentTime * speedRate - cumulativeStartTimes[i]) / duration : 1.0;
    // With start times 0, 0.2 and 0.5, page time 0.35 lies halfway between the second and third
    // step.
    for (int j = 0; j < NaoJoints::NUM_HINGE_JOINTS; ++j) {
        const auto joint = static_cast<NaoJoints::HINGE_JOINTS>(j);
        values[j] = a.getValue(joint) + (b.getValue(joint) - a.getValue(joint)) * fraction;
    }
    return values;
}

} // namespace keyframe
} // namespace control
