#ifndef KORVANE_LIB_CONTROL_ANGLECONTROLLER_H
#define KORVANE_LIB_CONTROL_ANGLECONTROLLER_H

namespace korvane_lib {
namespace control {

/**
 * Proportional controller of an angle: the error is wrapped into [-pi, pi)
 * first, so the command always turns the shorter way.
 */
class AngleController {
public:
    AngleController(double kp, double maxOutput);

    /** saturate(kp * normalizeAngle(a - b), -maxOutput, maxOutput). */
    double control(double a, double b) const;

private:
    double kp;
    double maxOutput;
};

} // namespace control
} // namespace korvane_lib

#endif
