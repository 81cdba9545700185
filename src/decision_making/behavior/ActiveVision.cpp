#include "decision_making/behavior/ActiveVision.h"

#include <cmath>
#include <memory>
#include <vector>

#include "korvane_lib/math/MathUtils.h"
#include "modeling/AgentModel.h"
#include "modeling/Modeling.h"
#include "modeling/WorldModel.h"
#include "perception/AgentPerception.h"
#include "perception/VisibleObject.h"
#include "representations/NaoJoints.h"

namespace decision_making {
namespace behavior {

using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector3;

const std::string ActiveVision::ACTIVE_VISION_FILE_PATH = "../configuration/core/active_vision/default_active_vision.txt";
const double ActiveVision::PAN_LIMIT = MathUtils::degreesToRadians(119.5);
const double ActiveVision::TILT_MIN_LIMIT = MathUtils::degreesToRadians(-38.5);
const double ActiveVision::TILT_MAX_LIMIT = MathUtils::degreesToRadians(29.5);

namespace {

// Beyond this angle (rad) between the view direction and the ball the ball term is 0.
const double BALL_CONE = M_PI / 4.0;
const double COS_BALL_CONE = std::cos(BALL_CONE);
// A robot seen as an obstacle: half-width (m) and the depth (m) of the
// camera behind its front, which together give its angular half-width.
constexpr double PLAYER_HALF_WIDTH = 0.143;
constexpr double PLAYER_DEPTH_OFFSET = 0.26;
// Height (m) of a standing robot's top, for the vertical extent a seen player covers.
constexpr double PLAYER_HEIGHT = 0.57;
// Smallest angular difference (rad) used for the obstacle's sharpness.
constexpr double MIN_ANGULAR_WIDTH = 1.0e-6;
constexpr int PLAYER_OBJECT_TYPE = 3;

} // namespace

ActiveVision::ActiveVision(BehaviorFactory* factory) : ActiveVision(factory, ACTIVE_VISION_FILE_PATH) {}

ActiveVision::ActiveVision(BehaviorFactory* factory, const std::string& tablePath)
    : LookBehavior(factory), obstacles(), ballImportance(2.0), currentHeadTilt(0.0), currentHeadPan(0.0), parser(),
      firstCycle(true) {
    obstacles.reserve(22);
    parser.parse(tablePath);
    // The grid, stepped as the search has always stepped it (the values
    // accumulate in double precision), with the cosine and sine of every
    // point: the same every cycle.
    const double panStep = M_PI / 32.0;
    for (double pan = -M_PI; pan <= M_PI; pan += panStep) {
        pans.push_back(pan);
        panCos.push_back(std::cos(pan));
        panSin.push_back(std::sin(pan));
    }
    for (double tilt = active_vision::ActiveVisionFileParser::INITIAL_TILT;
         tilt <= active_vision::ActiveVisionFileParser::FINAL_TILT; tilt += active_vision::ActiveVisionFileParser::DTILT) {
        tilts.push_back(tilt);
        tiltCos.push_back(std::cos(tilt));
        tiltSin.push_back(std::sin(tilt));
    }
}

ActiveVision::~ActiveVision() = default;

double ActiveVision::headLimitFunction(double pan, double tilt) {
    return (std::fabs(pan) > PAN_LIMIT || tilt > TILT_MAX_LIMIT || tilt < TILT_MIN_LIMIT) ? 0.0 : 1.0;
}

double ActiveVision::headMovementPenalization(double pan, double tilt, double currentPan, double currentTilt) {
    return std::exp(std::cos(pan - currentPan)) * std::exp(-1.0) * std::exp(-0.5 * (tilt - currentTilt) * (tilt - currentTilt));
}

Vector3<double> ActiveVision::ballDirection(modeling::Modeling& modeling) {
    modeling::WorldModel& worldModel = modeling.getWorldModel();
    const Pose2D self = worldModel.getSelf().getPosition();
    const Pose2D& ball = worldModel.getBall().getPosition();
    const Vector3<double> toBall(ball.translation.x - self.translation.x, ball.translation.y - self.translation.y,
                                 -CAMERA_HEIGHT);
    // Never zero: the camera is above the ground.
    return toBall / std::sqrt(toBall.x * toBall.x + toBall.y * toBall.y + toBall.z * toBall.z);
}

double ActiveVision::ballTerm(const Vector3<double>& toBall, double gaze, double tilt) {
    return ballTerm(toBall, std::cos(gaze), std::sin(gaze), std::cos(tilt), std::sin(tilt));
}

double ActiveVision::ballTerm(const Vector3<double>& toBall, double cosGaze, double sinGaze, double cosTilt,
                              double sinTilt) {
    const Vector3<double> view(cosTilt * cosGaze, cosTilt * sinGaze, sinTilt);
    const double dot = MathUtils::saturate(view.x * toBall.x + view.y * toBall.y + view.z * toBall.z, -1.0, 1.0);
    // Well outside the cone the angle itself is not needed.
    if (dot < COS_BALL_CONE - 1e-9) {
        return 0.0;
    }
    const double alpha = MathUtils::acosNearOne(dot);
    return alpha < BALL_CONE ? std::exp(-alpha) : 0.0;
}

double ActiveVision::ballFunction(double pan, double tilt, modeling::Modeling& modeling) {
    return ballTerm(ballDirection(modeling), pan + modeling.getWorldModel().getSelf().getPosition().psi, tilt);
}

ActiveVision::Obstacle ActiveVision::makeObstacle(modeling::Modeling& modeling, perception::VisibleObject& player) {
    // The seen position is in the agent's root frame (x along its heading), so
    // the bearing relative to the heading is its signed planar angle.
    const Vector3<double> p = player.getPosition();
    const double planar = std::sqrt(p.x * p.x + p.y * p.y);
    const double cameraHeight = modeling.getAgentModel().getFromCameraToRootTransform().translation.z;
    Obstacle obstacle;
    obstacle.bearing = MathUtils::saturate(std::atan2(p.y, p.x), -PAN_LIMIT, PAN_LIMIT);
    obstacle.elevation =
        MathUtils::saturate(std::atan2(p.z - cameraHeight, planar), TILT_MIN_LIMIT, TILT_MAX_LIMIT);
    const double topElevation =
        MathUtils::saturate(std::atan2(PLAYER_HEIGHT - cameraHeight, planar), TILT_MIN_LIMIT, TILT_MAX_LIMIT);

    const double distance = player.getDistance();
    // A player closer than its own depth fills the view sideways.
    const double halfWidth = distance - PLAYER_DEPTH_OFFSET > 0.0
                                 ? std::atan(PLAYER_HALF_WIDTH / (distance - PLAYER_DEPTH_OFFSET))
                                 : M_PI / 2.0;
    const double edge = MathUtils::saturate(obstacle.bearing - halfWidth, -PAN_LIMIT, PAN_LIMIT);
    obstacle.sharpness = 1.0 / std::fmax(std::fabs(edge - obstacle.bearing), MIN_ANGULAR_WIDTH);

    const double spread = 100.0 * (topElevation - obstacle.elevation) * (topElevation - obstacle.elevation);
    obstacle.variance = spread < 1.0 ? 2.0 : 2.0 * spread * spread;
    obstacle.distanceFactor = distance / 30.0;
    return obstacle;
}

double ActiveVision::obstacleFactor(const Obstacle& obstacle, double pan, double tilt) {
    // exp(k cos x) / exp(k) written as one exponential so that it cannot overflow.
    const double blocked = std::exp(obstacle.sharpness * (std::cos(pan - obstacle.bearing) - 1.0));
    const double dt = tilt - obstacle.elevation;
    return std::exp(-dt * dt / obstacle.variance) * (1.0 - blocked) * obstacle.distanceFactor;
}

double ActiveVision::obstaclesPenalization(double pan, double tilt, modeling::Modeling& modeling,
                                           perception::VisibleObject& player) {
    return obstacleFactor(makeObstacle(modeling, player), pan, tilt);
}

void ActiveVision::behave(modeling::Modeling& modeling) {
    lookRequest.reset();
    if (firstCycle) {
        currentHeadPan = 0.0;
        currentHeadTilt = 0.0;
        firstCycle = false;
    }
    perception::AgentPerception* perception = modeling.getAgentModel().getAgentPerception();
    if (perception != nullptr) {
        representations::NaoJoints& joints = perception->getNaoJoints();
        currentHeadTilt = joints.getValue(representations::NaoJoints::NECK_PITCH);
        currentHeadPan = joints.getValue(representations::NaoJoints::NECK_YAW);
    }
    const Pose2D self = modeling.getWorldModel().getSelf().getPosition();
    const Vector3<double> toBall = ballDirection(modeling);

    // Everything about the seen players that does not depend on the head pose, once per cycle.
    obstacles.clear();
    if (perception != nullptr) {
        for (perception::VisibleObject* object : perception->getVisibleObjects()) {
            if (object != nullptr && static_cast<int>(object->getVisibleObjectType()) == PLAYER_OBJECT_TYPE) {
                obstacles.push_back(makeObstacle(modeling, *object));
            }
        }
    }

    // Every factor that depends on the tilt alone, once per cycle; those of
    // a pan once per pan. The cosines and sines of the pans turned by an
    // angle come from the grid's own by the angle-sum identities (a cosine
    // kept at most 1, as the library's is), which reads no table of the C
    // library's trigonometry.
    const std::size_t nPans = pans.size();
    const std::size_t nTilts = tilts.size();
    const bool haveTable = parser.getNX() > 0 && parser.getNY() > 0 && parser.getNPan() > 0 && parser.getNTilt() > 0;
    const int cellX = parser.xIndex(self.translation.x);
    const int cellY = parser.yIndex(self.translation.y);
    tiltMovement.resize(nTilts);
    tiltCells.resize(nTilts);
    for (std::size_t t = 0; t < nTilts; ++t) {
        const double tilt = tilts[t];
        tiltMovement[t] = std::exp(-0.5 * (tilt - currentHeadTilt) * (tilt - currentHeadTilt));
        tiltCells[t] = parser.tiltIndex(tilt);
    }
    const double cosHead = std::cos(currentHeadPan);
    const double sinHead = std::sin(currentHeadPan);
    const double cosHeading = std::cos(self.psi);
    const double sinHeading = std::sin(self.psi);
    // Per obstacle: its tilt part for every tilt, then its pan part for every pan.
    obstacleTerms.resize(obstacles.size() * (nTilts + nPans));
    for (std::size_t o = 0; o < obstacles.size(); ++o) {
        double* terms = obstacleTerms.data() + o * (nTilts + nPans);
        for (std::size_t t = 0; t < nTilts; ++t) {
            const double dt = tilts[t] - obstacles[o].elevation;
            terms[t] = std::exp(-dt * dt / obstacles[o].variance);
        }
        const double cosBearing = std::cos(obstacles[o].bearing);
        const double sinBearing = std::sin(obstacles[o].bearing);
        for (std::size_t p = 0; p < nPans; ++p) {
            // exp(k cos x) / exp(k) written as one exponential so that it cannot overflow.
            const double cosOff = std::fmin(panCos[p] * cosBearing + panSin[p] * sinBearing, 1.0);
            terms[nTilts + p] = 1.0 - std::exp(obstacles[o].sharpness * (cosOff - 1.0));
        }
    }

    // The best head pose is the first of the highest scores in the order
    // tilt by tilt, pan by pan. The search goes pan by pan, so that a pan's
    // factors are used where they are computed: of equal scores the one of
    // the lower tilt is kept.
    double bestScore = 0.0;
    double bestPan = 0.0;
    double bestTilt = 0.0;
    std::size_t bestTiltIndex = nTilts;
    for (std::size_t p = 0; p < nPans; ++p) {
        const double pan = pans[p];
        // cos(pan - head pan), cos(pan + heading), sin(pan + heading)
        const double panMovement = std::exp(std::fmin(panCos[p] * cosHead + panSin[p] * sinHead, 1.0) - 1.0);
        const int cellPan = parser.panIndex(pan + self.psi);
        const double gazeCos = panCos[p] * cosHeading - panSin[p] * sinHeading;
        const double gazeSin = panSin[p] * cosHeading + panCos[p] * sinHeading;
        for (std::size_t t = 0; t < nTilts; ++t) {
            const double tilt = tilts[t];
            if (headLimitFunction(pan, tilt) == 0.0) {
                continue;
            }
            // The movement factor of headMovementPenalization, its pan and tilt parts taken out of the loops.
            const double worth = haveTable ? parser.getValue(cellX, cellY, cellPan, tiltCells[t]) : 0.0;
            double cost = worth * panMovement * tiltMovement[t];
            for (std::size_t o = 0; o < obstacles.size(); ++o) {
                const double* terms = obstacleTerms.data() + o * (nTilts + nPans);
                cost *= terms[t] * terms[nTilts + p] * obstacles[o].distanceFactor;
            }
            const double score = ballTerm(toBall, gazeCos, gazeSin, tiltCos[t], tiltSin[t]) * ballImportance + cost;
            if (score > bestScore || (score == bestScore && t < bestTiltIndex && bestTiltIndex < nTilts)) {
                bestScore = score;
                bestPan = pan;
                bestTilt = tilt;
                bestTiltIndex = t;
            }
        }
    }
    lookRequest = std::make_shared<control::LookRequest>(bestPan, bestTilt);
}

} // namespace behavior
} // namespace decision_making
