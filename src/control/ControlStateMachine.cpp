/*
 * Steps the movement states once per cycle: control() stores the percepts and sends a
 * ControlMovementEvent, and the active state calls back into this object to use an engine and fill
 * jointsOutput. Between steps the states share the engines, the smoothing flag with its count, the
 * current request and the previous step's time. The percepts pointer is null until the first
 * control(), so getPerception() and holdStandPose() may only be called after that.
 */
#include "control/ControlStateMachine.h"

#include "control/ControlMovementEvent.h"
#include "control/IdleState.h"
#include "representations/KorvaneConstants.h"

namespace control {

// Members are initialised in the header's declaration order, which puts robot before both engines
// and walkInverseKinematics before the walk engine that takes its raw pointer. Keep that order
// when adding members; destruction then also removes the walk engine before the kinematics it
// points to.
ControlStateMachine::ControlStateMachine(representations::RobotType::ROBOT_TYPE robotType)
    : robotType(static_cast<int>(robotType)), smoothing(true), smoother(), walkParams(walking::OmnidirectionalWalkZMPParams::normalParams),
      perception(nullptr), kickParams(kick::KickZMPParams::getDefaultKickZMPParams()),
      robot(walking::RobotPhysicalParameters::getNaoPhysicalParameters(static_cast<int>(robotType))),
      walkInverseKinematics(std::make_unique<walking::InverseKinematics>(robot)),
      // The kick engine owns its inverse kinematics; the walk engine only uses its own.
      kickEngine(std::make_unique<kick::KickZMP>(kickParams, false, robot, new walking::InverseKinematics(robot))),
      walkEngine(std::make_unique<walking::OmnidirectionalWalkZMP>(walkParams, robot, walkInverseKinematics.get())),
      keyframePlayer(representations::KorvaneConstants::KEYFRAME_FOLDER), lastTime(0.0), lastWalkMode(0),
      jointsOutput(), currentRequest(), smoothingCycles(0), walkUpdated(false), standPose(), standPoseParams(),
      standPoseValid(false) {}

// The base class destructor would run only after the members, engines included, are already
// destroyed.
ControlStateMachine::~ControlStateMachine() {
    // Leave the states while the engines they use still exist.
    terminate();
}

void ControlStateMachine::setMovementRequest(std::shared_ptr<MovementRequest> request) {
    currentRequest = std::move(request);
}

void ControlStateMachine::control(perception::Perception& stepPerception) {
    // Only the address is kept, so the caller's object must outlive every use of getPerception().
    perception = &stepPerception;
    walkUpdated = false;
    if (terminated())
        initiate();
    // Events posted by the step (a finished movement) are processed before
    // process_event returns, so the machine is back in idle within this step.
    process_event(ControlMovementEvent());
    // Stored last, so that during a step lastTime still holds the previous step's time: with 12.00
    // stored and 12.02 measured, a state computes 0.02 s elapsed.
    lastTime = stepPerception.getAgentPerception().getGlobalTime();
}

representations::NaoJoints& ControlStateMachine::getJointsOutput() {
    return jointsOutput;
}

const std::shared_ptr<MovementRequest>& ControlStateMachine::getCurrentRequest() const {
    return currentRequest;
}

perception::Perception& ControlStateMachine::getPerception() {
    return *perception;
}

double ControlStateMachine::getLastTime() const {
    return lastTime;
}

bool ControlStateMachine::isLyingFlat() const {
    return lyingFlat;
}

void ControlStateMachine::setLyingFlat(bool value) {
    lyingFlat = value;
}

bool ControlStateMachine::isSmoothing() const {
    return smoothing;
}

void ControlStateMachine::setSmoothing(bool value) {
    // Each new smoothing phase gets the full number of steps; switching smoothing off leaves the
    // count alone.
    if (value)
        smoothingCycles = 0;
    smoothing = value;
}

// The 25th counted step since the last setSmoothing(true) clears the flag.
void ControlStateMachine::countSmoothingStep() {
    if (++smoothingCycles >= MAX_SMOOTHING_CYCLES)
        smoothing = false;
}

void ControlStateMachine::updateWalk(double elapsed) {
    walkEngine->update(elapsed, jointsOutput);
    walkUpdated = true;
}

korvane_lib::math::Pose2D ControlStateMachine::getWalkOdometry() const {
    return walkUpdated ? walkEngine->getOdometry() : korvane_lib::math::Pose2D();
}

namespace {

// Exact comparison is enough because it only has to notice changed configuration values. A
// parameter that shapes the start pose but is missing here would let getStandPose() return a stale
// pose after it changes.
bool sameWalkParams(const walking::OmnidirectionalWalkZMPParams& a, const walking::OmnidirectionalWalkZMPParams& b) {
    return a.period == b.period && a.zCom == b.zCom && a.zStep == b.zStep &&
           a.doubleSupportRatio == b.doubleSupportRatio && a.ySeparation == b.ySeparation &&
           a.armsCompensationFactor == b.armsCompensationFactor && a.swingLinearShare == b.swingLinearShare &&
           a.maxForwardSpeed == b.maxForwardSpeed && a.maxBackwardSpeed == b.maxBackwardSpeed &&
           a.maxSidewaysSpeed == b.maxSidewaysSpeed && a.maxTurnRate == b.maxTurnRate &&
           a.maxTurnRateChange == b.maxTurnRateChange && a.leanFeedbackGain == b.leanFeedbackGain &&
           a.leanDeadband == b.leanDeadband && a.leanFeedbackLimit == b.leanFeedbackLimit;
}

} // namespace

representations::NaoJoints ControlStateMachine::getStandPose() {
    // The negated tests below also reject NaN. The straight pose is not cached, so the first call
    // with usable parameters computes the real one.
    const walking::OmnidirectionalWalkZMPParams params =
        walking::OmnidirectionalWalkZMPParams::getOmnidirectionalWalkZMPParams(walking::NORMAL_PARAMS);
    // Without a usable parameter set (before the configuration is read) the
    // stand pose is the straight one.
    if (!(params.zCom > 0.0) || !(params.period > 0.0))
        return representations::NaoJoints();
    if (standPoseValid && sameWalkParams(params, standPoseParams))
        return standPose;
    // The walk's start pose; every walk restarts the engine on its first cycle,
    // so the restart done here changes no walk.
    representations::NaoJoints stand;
    walkEngine->setWalkParams(params);
    walkEngine->restart();
    walkEngine->update(0.0, stand);
    standPose = stand;
    standPoseParams = params;
    standPoseValid = true;
    return stand;
}

void ControlStateMachine::holdStandPose() {
    // The same product as in smoothingStep(), so the measured angles use the convention of the
    // engine's output before the two are blended.
    representations::NaoJoints current =
        perception->getAgentPerception().getNaoJoints() * representations::NaoJoints::getNaoDirectionsFixing();
    representations::NaoJoints stand = getStandPose();
    smoother.set(stand);
    jointsOutput = smoother.smooth(current);
}

int ControlStateMachine::getLastWalkMode() const {
    return lastWalkMode;
}

void ControlStateMachine::setLastWalkMode(int mode) {
    lastWalkMode = mode;
}

// The test measures the move just made, not the distance left: a joint 30 degrees off moves up to
// 10 degrees and smoothing goes on, while a largest move of 0.05 degrees ends it.
void ControlStateMachine::smooth(representations::NaoJoints& current, representations::NaoJoints& target) {
    smoother.set(target);
    jointsOutput = smoother.smooth(current);
    if ((jointsOutput - current).lInfiniteNorm() < SMOOTHING_DONE)
        smoothing = false;
}

walking::OmnidirectionalWalkZMP& ControlStateMachine::getWalkEngine() {
    return *walkEngine;
}

kick::KickZMP& ControlStateMachine::getKickEngine() {
    return *kickEngine;
}

// The returned page may itself not be loaded when neither variant exists, so callers check
// hasPage() on the result.
std::string ControlStateMachine::keyframePageFor(const std::string& name) const {
    const std::string own = name + "Type" + std::to_string(robotType);
    return keyframePlayer.hasPage(own) ? own : name;
}

ControlStateMachine::SupportFoot ControlStateMachine::keyframeSupportFoot(const std::string& name, bool inverted) {
    const std::string page = keyframePageFor(name);
    if (!keyframePlayer.hasPage(page))
        return SupportFoot::NONE;
    const auto& steps = keyframePlayer.getPageManager().getPage(page)->getSteps();
    if (steps.empty())
        return SupportFoot::NONE;
    const representations::NaoJoints& first = steps.front()->getJoints();
    // Hip rolls of 0.15 and 0.15 sum to 0.30, above 0.2, and give RIGHT; inverted, the sum is
    // -0.30 and gives LEFT. A sum of exactly 0.2 gives NONE.
    double roll = first.leftHipRoll + first.rightHipRoll;
    if (inverted)
        roll = -roll;
    if (roll > LEAN_HIP_ROLL)
        return SupportFoot::RIGHT;
    if (roll < -LEAN_HIP_ROLL)
        return SupportFoot::LEFT;
    return SupportFoot::NONE;
}

keyframe::KeyframePlayer& ControlStateMachine::getKeyframePlayer() {
    return keyframePlayer;
}

} // namespace control
