#ifndef CONTROL_WALKING_ZMPGAIT_H
#define CONTROL_WALKING_ZMPGAIT_H

namespace control {
namespace walking {

/**
 * The pieces the walk and the kick engines share: the centre-of-mass
 * trajectory of the linear inverted pendulum over one step, the cosine ramp
 * that moves a foot, and the compensating arm swing.
 */
class ZMPGait {
public:
    /**
     * Centre of mass at phase ph (0 to 1) of a step of the given period (> 0),
     * while the zero-moment point moves from start to end: it shifts over the
     * transfer time at the beginning and again at the end of the step
     * (transferFraction is the transfer time over the period) and rests
     * between. The time constant is raised to a fiftieth of the period, which
     * keeps exp() finite for a zero or tiny height; the centre of mass then
     * follows the zero-moment point.
     */
    static double centerOfMass(double ph, double period, double transferTime, double transferFraction,
                               double timeConstant, double start, double end);

    /** 0 up to the margin, a cosine rise to 1 until 1 - margin, 1 after it. */
    static double cosineRamp(double fraction, double margin);

    /**
     * Shoulder pitch that swings the arm by the factor times the foot's
     * forward offset x; straight down (pi / 2) for an arm of no length.
     */
    static double armAngle(double factor, double x, double armLength);
};

} // namespace walking
} // namespace control

#endif
