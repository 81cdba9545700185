#ifndef DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_POTENTIALFIELDPARAMETERS_H
#define DECISION_MAKING_BEHAVIOR_POTENTIAL_FIELD_NAVIGATION_POTENTIALFIELDPARAMETERS_H

namespace decision_making {
namespace behavior {
namespace potential_field_navigation {

/**
 * Weights of the soccer potential field. A positive weight pushes away from
 * its source, a negative one pulls toward it.
 */
class PotentialFieldParameters {
public:
    PotentialFieldParameters()
        : opponentRepulsion(10.0), teammateRepulsion(5.0), fieldBorderRepulsion(5.0), targetAttraction(-10.0),
          dipoleDisplacement(0.5), randomRatio(5.0) {}
    PotentialFieldParameters(double opponentRepulsion, double teammateRepulsion, double fieldBorderRepulsion,
                             double targetAttraction, double dipoleDisplacement, double randomRatio)
        : opponentRepulsion(opponentRepulsion), teammateRepulsion(teammateRepulsion),
          fieldBorderRepulsion(fieldBorderRepulsion), targetAttraction(targetAttraction),
          dipoleDisplacement(dipoleDisplacement), randomRatio(randomRatio) {}

    double getOpponentRepulsion() const { return opponentRepulsion; }
    double getTeammateRepulsion() const { return teammateRepulsion; }
    double getFieldBorderRepulsion() const { return fieldBorderRepulsion; }
    double getTargetAttraction() const { return targetAttraction; }
    /** Distance (m) of the dipole's pushing pole from the target. */
    double getDipoleDisplacement() const { return dipoleDisplacement; }
    /** Divisor of the random source's weight. */
    double getRandomRatio() const { return randomRatio; }

private:
    double opponentRepulsion;
    double teammateRepulsion;
    double fieldBorderRepulsion;
    double targetAttraction;
    double dipoleDisplacement;
    double randomRatio;
};

} // namespace potential_field_navigation
} // namespace behavior
} // namespace decision_making

#endif
