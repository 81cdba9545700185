#ifndef MODELING_STATE_ESTIMATION_OBSERVATIONMODEL_H
#define MODELING_STATE_ESTIMATION_OBSERVATIONMODEL_H

#include <array>
#include <utility>
#include <vector>

#include "korvane_lib/geometry/Line2D.h"
#include "korvane_lib/math/Pose2D.h"
#include "modeling/state_estimation/LandmarkObservation.h"
#include "modeling/state_estimation/Particle.h"
#include "representations/NaoJoints.h"

namespace modeling {
namespace state_estimation {

/**
 * Measurement model of the self-localisation filter: log-likelihoods of the
 * cycle's landmark observations and of its observed field lines for one
 * particle.
 *
 * Lines carry no identity: each observed line is matched against the field
 * lines that can be in view, its two end points becoming two landmarks on
 * the matched line. The matching (lines in view, length ratios, projected
 * end points) is prepared once per cycle from the previous pose estimate in
 * updateWithEstimate, so a particle costs only distances and angles.
 */
class ObservationModel {
public:
    /// Room in the matching tables: possible field lines by observed lines.
    static constexpr int MAX_LINES = 30;

    /// Variance of a landmark distance (m^2) and of a landmark bearing (rad^2).
    ObservationModel(double distanceVariance, double bearingVariance);

    /**
     * Per-cycle preparation of the line matching from the estimate (and the
     * neck yaw, which turns the view). Call before evaluating any particle
     * with the same observed lines. Observed lines beyond MAX_LINES are
     * ignored.
     */
    void updateWithEstimate(const std::vector<korvane_lib::geometry::Line2D>& observedLines,
                            const korvane_lib::math::Pose2D& estimate, const representations::NaoJoints& joints);

    /// Sum of the landmark terms; -1e308 for no observation.
    double calculateObservationLogProbabilityFromLandmarks(const Particle& particle,
                                                           const std::vector<LandmarkObservation>& observations) const;

    /**
     * Sum over the observed lines of their best match; 0 for no observed
     * line, -1e308 for a line without an admissible field line.
     */
    double calculateObservationLogProbabilityFromLines(
        const Particle& particle, const std::vector<korvane_lib::geometry::Line2D>& observedLines) const;

    /// Field lines whose start, end or midpoint lies inside the 140-degree view wedge.
    void calculatePossibleActualLines(const korvane_lib::math::Pose2D& estimate,
                                      const representations::NaoJoints& joints);
    /// Observed end points placed on the field with the estimate and projected onto every possible line.
    void preComputeLandmarksUsingCurrentEstimation(const std::vector<korvane_lib::geometry::Line2D>& observedLines,
                                                   const korvane_lib::math::Pose2D& estimate);
    /// Length ratio observed / field for every possible and observed line.
    void preComputeDistances(const std::vector<korvane_lib::geometry::Line2D>& observedLines);

    /// -(predicted - measured distance)^2 / variance - (bearing error)^2 / variance.
    double calculateObservationLogProbabilityFromOneLandmark(const Particle& particle,
                                                             const LandmarkObservation& observation) const;

    /// The pair of landmarks of an observed line on a model line, placed with the particle's pose.
    std::pair<LandmarkObservation, LandmarkObservation> extractLandmarksFromLine(
        const Particle& particle, const korvane_lib::geometry::Line2D& modelLine,
        const korvane_lib::geometry::Line2D& observedLine) const;

    /// -20 for every observation whose landmark lies outside the particle's 120-degree view.
    double calculateObservationLogProbabilityFromNegativeInfo(const Particle& particle,
                                                              const std::vector<LandmarkObservation>& observations) const;

    const std::vector<korvane_lib::geometry::Line2D>& getFieldLines() const;
    const std::vector<korvane_lib::geometry::Line2D>& getPossibleActualLines() const;

private:
    /// The distance part of the landmark term (never positive).
    double distanceTerm(const korvane_lib::math::Pose2D& pose, const LandmarkObservation& observation) const;
    /// The bearing part of the landmark term (never positive).
    double bearingTerm(const korvane_lib::math::Pose2D& pose, const LandmarkObservation& observation) const;
    /**
     * The unit vector of an observed bearing, kept beside the line landmarks
     * so that the bearing error of a particle needs no angle of its own.
     */
    struct Direction {
        double c = 1.0;
        double s = 0.0;
    };
    /**
     * bearingTerm for a particle whose heading has the cosine and sine given,
     * and a landmark whose bearing has the unit vector given: the same value
     * but for rounding (an error within 0.25 rad is taken from a series
     * accurate to 2e-9 rad instead of the arc tangent).
     */
    double bearingTerm(const korvane_lib::math::Pose2D& pose, double cosHeading, double sinHeading,
                       const LandmarkObservation& observation, const Direction& bearing) const;
    static Direction directionOf(double bearing);
    /// Per observed line, the possible line that matches best at the estimate.
    void orderCandidates(const std::vector<korvane_lib::geometry::Line2D>& observedLines,
                         const korvane_lib::math::Pose2D& estimate);
    /// Observed lines that fit into the tables.
    static int usableLines(const std::vector<korvane_lib::geometry::Line2D>& observedLines);

    double distanceVariance;
    double bearingVariance;
    std::vector<korvane_lib::geometry::Line2D> fieldLines;
    std::vector<korvane_lib::geometry::Line2D> possibleActualLines;
    std::array<std::array<double, MAX_LINES>, MAX_LINES> lengthRatios;
    std::array<std::array<std::pair<LandmarkObservation, LandmarkObservation>, MAX_LINES>, MAX_LINES> lineLandmarks;
    std::array<std::array<std::pair<Direction, Direction>, MAX_LINES>, MAX_LINES> lineLandmarkDirections;
    /// Evaluation order of the line matching: this possible line first.
    std::array<int, MAX_LINES> firstCandidate;
};

}  // namespace state_estimation
}  // namespace modeling

#endif
