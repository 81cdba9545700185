#ifndef DECISION_MAKING_BEHAVIOR_ACTIVEVISION_H
#define DECISION_MAKING_BEHAVIOR_ACTIVEVISION_H

#include <string>
#include <vector>

#include "decision_making/behavior/LookBehavior.h"
#include "decision_making/behavior/active_vision/ActiveVisionFileParser.h"
#include "korvane_lib/math/Vector3.h"

namespace perception {
class VisibleObject;
}

namespace decision_making {
namespace behavior {

/**
 * Head control while the ball is known: searches a grid of head poses for the
 * best mix of the table's worth of the view from the agent's place, the cost
 * of moving the head there, the players in view who block it, and the ball.
 */
class ActiveVision : public LookBehavior {
public:
    static const std::string ACTIVE_VISION_FILE_PATH;
    static const double PAN_LIMIT;
    static const double TILT_MIN_LIMIT;
    static const double TILT_MAX_LIMIT;
    /** The camera's height above the ground (m) assumed for the view toward the ball. */
    static constexpr double CAMERA_HEIGHT = 0.505;

    /** Reads the head-control table at ACTIVE_VISION_FILE_PATH; throws naming the file when it cannot. */
    explicit ActiveVision(BehaviorFactory* factory);
    /** The same with the table read from the given path. */
    ActiveVision(BehaviorFactory* factory, const std::string& tablePath);
    ~ActiveVision() override;

    void behave(modeling::Modeling& modeling) override;

    /** 1 inside the neck limits, 0 outside. */
    double headLimitFunction(double pan, double tilt);
    /** 1 when the head stays where it is, smaller the farther it has to move. */
    double headMovementPenalization(double pan, double tilt, double currentPan, double currentTilt);
    double getCurrentHeadPan() const { return currentHeadPan; }
    double getCurrentHeadTilt() const { return currentHeadTilt; }
    void setBallImportance(double importance) { ballImportance = importance; }

    const active_vision::ActiveVisionFileParser& getParser() const { return parser; }

    /** Worth of the ball being in view at this head pose: exp(-angle to the ball) within 45 degrees, else 0. */
    double ballFunction(double pan, double tilt, modeling::Modeling& modeling);
    /** Factor (0..1) by which a seen player spoils the view at this head pose. */
    double obstaclesPenalization(double pan, double tilt, modeling::Modeling& modeling,
                                 perception::VisibleObject& player);

private:
    /** What a seen player contributes, independent of the head pose tried. */
    struct Obstacle {
        double bearing;
        double elevation;
        double variance;
        double sharpness;
        double distanceFactor;
    };
    static Obstacle makeObstacle(modeling::Modeling& modeling, perception::VisibleObject& player);
    static double obstacleFactor(const Obstacle& obstacle, double pan, double tilt);
    /** The unit vector from the camera toward the ball, field frame. */
    static korvane_lib::math::Vector3<double> ballDirection(modeling::Modeling& modeling);
    static double ballTerm(const korvane_lib::math::Vector3<double>& toBall, double gaze, double tilt);
    static double ballTerm(const korvane_lib::math::Vector3<double>& toBall, double cosGaze, double sinGaze,
                           double cosTilt, double sinTilt);

    std::vector<Obstacle> obstacles;
    // The grid of head poses searched, with the cosines and sines of its points.
    std::vector<double> pans;
    std::vector<double> panCos;
    std::vector<double> panSin;
    std::vector<double> tilts;
    std::vector<double> tiltCos;
    std::vector<double> tiltSin;
    // Scratch of the search, kept so that no cycle allocates.
    std::vector<double> tiltMovement;
    std::vector<int> tiltCells;
    std::vector<double> obstacleTerms;

    double ballImportance;
    double currentHeadTilt;
    double currentHeadPan;
    active_vision::ActiveVisionFileParser parser;
    bool firstCycle;
};

} // namespace behavior
} // namespace decision_making

#endif
