/*
 * Scores how well one particle's pose explains the cycle's landmarks and field lines, as
 * log-likelihoods where zero is a perfect match. The line part runs in two stages:
 * updateWithEstimate fills tables indexed by possible line and observed line, and the per-particle
 * methods then only read them. The tables hold no copy of the observed lines they were built from,
 * so both stages need the same list in the same order. Landmark and negative-information scores
 * use no tables and depend only on their arguments and the variances.
 */
#include "modeling/state_estimation/ObservationModel.h"

#include <algorithm>
#include <cmath>

#include "korvane_lib/geometry/GeometryUtils.h"
#include "korvane_lib/math/MathUtils.h"

namespace modeling {
namespace state_estimation {

using korvane_lib::geometry::GeometryUtils;
using korvane_lib::geometry::Line2D;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;

namespace {

// Log-likelihood of "impossible"; two of them sum to minus infinity.
constexpr double IMPOSSIBLE = -1e308;
// Half-width of the view wedge in which field lines may be seen (70 degrees).
constexpr double LINE_VIEW_HALF_ANGLE = 1.2217304763960306;
// Half-width of the view wedge of the negative-information test (60 degrees).
constexpr double LANDMARK_VIEW_HALF_ANGLE = 1.0471975511965976;
// An observed segment more than 10 % longer than a field line cannot lie on it.
constexpr double MAX_LENGTH_RATIO = 1.1;
// As a log-likelihood this scales a likelihood by e^-20, about 2e-9, for each landmark out of
// view: nearly ruled out, yet finite, so particles with different counts can still be ranked.
constexpr double NEGATIVE_INFO_PENALTY = -20.0;

// A point of the agent's frame placed on the field with the given pose.
Vector2<double> toField(const Vector2<double>& p, const Pose2D& pose) {
    // Rotates by the heading first and then shifts. With the pose at (1, 2) and a heading of 90
    // degrees, the point (3, 0) three metres ahead lands at (1, 5).
    const double c = std::cos(pose.psi);
    const double s = std::sin(pose.psi);
    return Vector2<double>(p.x * c - p.y * s + pose.translation.x, p.x * s + p.y * c + pose.translation.y);
}

// A landmark on a field line from one observed end point (agent frame).
LandmarkObservation lineLandmark(const Vector2<double>& observedPoint, const Line2D& fieldLine, const Pose2D& pose) {
    // Distance and bearing come from the observation alone; the pose only decides which point of
    // the field line is taken as the known position.
    LandmarkObservation landmark;
    landmark.distance = observedPoint.length();
    landmark.bearing = std::atan2(observedPoint.y, observedPoint.x);
    landmark.knownPosition = fieldLine.getPointOnLineClosestTo(toField(observedPoint, pose));
    return landmark;
}

// The angle of (x, y): for a small angle (|y| <= 0.25 x) from the arc
// tangent's series, whose remainder there is below 0.25^13 / 13 < 2e-9 rad;
// otherwise std::atan2.
double angleOf(double y, double x) {
    // The test on x keeps the division away from zero and sends directions behind to atan2. The
    // ratio keeps the sign of y, and a common scale of x and y cancels, so callers need not
    // normalise them.
    if (x > 0.0 && std::fabs(y) <= 0.25 * x) {
        const double r = y / x;
        const double r2 = r * r;
        return r * (1.0 - r2 * (1.0 / 3.0 - r2 * (1.0 / 5.0 - r2 * (1.0 / 7.0 - r2 * (1.0 / 9.0 - r2 * (1.0 / 11.0))))));
    }
    return std::atan2(y, x);
}

}  // namespace

ObservationModel::ObservationModel(double distanceVariance, double bearingVariance)
    : distanceVariance(distanceVariance),
      bearingVariance(bearingVariance),
      fieldLines{
          Line2D(Vector2<double>(-15, 10), Vector2<double>(15, 10)),
          Line2D(Vector2<double>(15, -10), Vector2<double>(15, 10)),
          Line2D(Vector2<double>(-15, -10), Vector2<double>(15, -10)),
          Line2D(Vector2<double>(-15, -10), Vector2<double>(-15, 10)),
          Line2D(Vector2<double>(0, -10), Vector2<double>(0, 10)),
          Line2D(Vector2<double>(13.2, 3), Vector2<double>(13.2, -3)),
          Line2D(Vector2<double>(13.2, 3), Vector2<double>(15, 3)),
          Line2D(Vector2<double>(13.2, -3), Vector2<double>(15, -3)),
          Line2D(Vector2<double>(-13.2, 3), Vector2<double>(-13.2, -3)),
          Line2D(Vector2<double>(-13.2, 3), Vector2<double>(-15, 3)),
          Line2D(Vector2<double>(-13.2, -3), Vector2<double>(-15, -3)),
      },
      possibleActualLines(),
      lengthRatios(),
      lineLandmarks(),
      firstCandidate() {
    // The field lines are the most that can ever be possible, so refilling the list each cycle
    // never reallocates. Their number must also stay within MAX_LINES, because usableLines limits
    // only the observed index of the tables, not the possible one.
    possibleActualLines.reserve(fieldLines.size());
}

int ObservationModel::usableLines(const std::vector<Line2D>& observedLines) {
    return std::min(static_cast<int>(observedLines.size()), MAX_LINES);
}

void ObservationModel::updateWithEstimate(const std::vector<Line2D>& observedLines, const Pose2D& estimate,
                                          const representations::NaoJoints& joints) {
    // The order matters: this call fixes which field line each row index stands for, the next two
    // fill those rows, and orderCandidates reads both the ratios and the landmarks. Running the
    // first step alone leaves rows that belong to other lines.
    calculatePossibleActualLines(estimate, joints);
    preComputeDistances(observedLines);
    preComputeLandmarksUsingCurrentEstimation(observedLines, estimate);
    orderCandidates(observedLines, estimate);
}

void ObservationModel::orderCandidates(const std::vector<Line2D>& observedLines, const Pose2D& estimate) {
    // Particles gather around the estimate, so the match that is best there
    // is mostly best for each particle; trying it first lets the others be
    // dismissed by their distances alone.
    const int observed = usableLines(observedLines);
    const int possible = static_cast<int>(possibleActualLines.size());
    for (int j = 0; j < observed; ++j) {
        // Index 0 stays when no line is admissible or none is possible. That is harmless, since
        // the particle loop checks the length ratio again and does not run at all for an empty
        // list.
        int bestLine = 0;
        double best = IMPOSSIBLE;
        for (int i = 0; i < possible; ++i) {
            if (lengthRatios[i][j] > MAX_LENGTH_RATIO) {
                continue;
            }
            const double candidate =
                distanceTerm(estimate, lineLandmarks[i][j].first) + bearingTerm(estimate, lineLandmarks[i][j].first) +
                distanceTerm(estimate, lineLandmarks[i][j].second) + bearingTerm(estimate, lineLandmarks[i][j].second);
            // The strict comparison keeps the lowest index on a tie.
            if (candidate > best) {
                best = candidate;
                bestLine = i;
            }
        }
        firstCandidate[j] = bestLine;
    }
}

void ObservationModel::calculatePossibleActualLines(const Pose2D& estimate, const representations::NaoJoints& joints) {
    // The body heading and the neck yaw add up to the viewing direction on the field, so a turned
    // head selects other lines than the torso heading would.
    const double view = estimate.psi + joints.getValue(representations::NaoJoints::NECK_YAW);
    const Line2D leftBound(estimate.translation, view + LINE_VIEW_HALF_ANGLE);
    const Line2D rightBound(estimate.translation, view - LINE_VIEW_HALF_ANGLE);
    possibleActualLines.clear();
    for (const Line2D& line : fieldLines) {
        if (GeometryUtils::pointIsBetweenLines(line.getStart(), leftBound, rightBound) ||
            GeometryUtils::pointIsBetweenLines(line.getEnd(), leftBound, rightBound) ||
            GeometryUtils::pointIsBetweenLines(line.getCenter(), leftBound, rightBound)) {
            possibleActualLines.push_back(line);
        }
    }
}

void ObservationModel::preComputeDistances(const std::vector<Line2D>& observedLines) {
    const int observed = usableLines(observedLines);
    for (std::size_t i = 0; i < possibleActualLines.size(); ++i) {
        const Line2D& fieldLine = possibleActualLines[i];
        const double fieldLength = GeometryUtils::getDistanceTo(fieldLine.getStart(), fieldLine.getEnd());
        for (int j = 0; j < observed; ++j) {
            const Line2D& line = observedLines[j];
            // The divisor is never zero, as the shortest field line is 1.8 m long. An observed
            // segment of 1.9 m gives 1.06 there and stays admissible, one of 2.5 m gives 1.39 and
            // is refused. Short segments always pass, since only part of a line may be seen.
            lengthRatios[i][j] = GeometryUtils::getDistanceTo(line.getStart(), line.getEnd()) / fieldLength;
        }
    }
}

void ObservationModel::preComputeLandmarksUsingCurrentEstimation(const std::vector<Line2D>& observedLines,
                                                                 const Pose2D& estimate) {
    const int observed = usableLines(observedLines);
    for (std::size_t i = 0; i < possibleActualLines.size(); ++i) {
        for (int j = 0; j < observed; ++j) {
            // The projected point is fixed at the estimate and shared by all particles. With the
            // estimate at the origin and heading 0, an observed end at (14, 1) is projected on the
            // line x = 15 to (15, 1); a particle at the origin then has a distance error of about
            // 1.0 m.
            lineLandmarks[i][j].first = lineLandmark(observedLines[j].getStart(), possibleActualLines[i], estimate);
            lineLandmarks[i][j].second = lineLandmark(observedLines[j].getEnd(), possibleActualLines[i], estimate);
            // The measured bearing does not depend on any pose, so its cosine and sine are taken
            // once here rather than for each particle.
            lineLandmarkDirections[i][j].first = directionOf(lineLandmarks[i][j].first.bearing);
            lineLandmarkDirections[i][j].second = directionOf(lineLandmarks[i][j].second.bearing);
        }
    }
}

double ObservationModel::distanceTerm(const Pose2D& pose, const LandmarkObservation& observation) const {
    const double dx = observation.knownPosition.x - pose.translation.x;
    const double dy = observation.knownPosition.y - pose.translation.y;
    const double distanceError = std::sqrt(dx * dx + dy * dy) - observation.distance;
    // The variance must not be zero. An error of 0.5 m with a variance of 0.1 gives -2.5; too near
    // and too far cost the same.
    return -distanceError * distanceError / distanceVariance;
}

double ObservationModel::bearingTerm(const Pose2D& pose, const LandmarkObservation& observation) const {
    const double dx = observation.knownPosition.x - pose.translation.x;
    const double dy = observation.knownPosition.y - pose.translation.y;
    // The difference has to be wrapped before squaring: a direction of 3.1 and a heading of -3.1
    // differ by 6.2 as numbers, but by only about 0.083 rad as angles.
    const double bearingError = MathUtils::normalizeAngle(std::atan2(dy, dx) - pose.psi - observation.bearing);
    return -bearingError * bearingError / bearingVariance;
}

ObservationModel::Direction ObservationModel::directionOf(double bearing) {
    Direction direction;
    direction.c = std::cos(bearing);
    direction.s = std::sin(bearing);
    return direction;
}

double ObservationModel::bearingTerm(const Pose2D& pose, double cosHeading, double sinHeading,
                                     const LandmarkObservation& observation, const Direction& bearing) const {
    const double dx = observation.knownPosition.x - pose.translation.x;
    const double dy = observation.knownPosition.y - pose.translation.y;
    // The direction in which the particle would see the landmark, on the field.
    const double ux = cosHeading * bearing.c - sinHeading * bearing.s;
    // These are the angle-sum formulas for heading plus bearing, which spare a sine and cosine
    // call per match.
    const double uy = sinHeading * bearing.c + cosHeading * bearing.s;
    // The angle from that direction to the landmark's true direction.
    const double bearingError = angleOf(ux * dy - uy * dx, ux * dx + uy * dy);
    return -bearingError * bearingError / bearingVariance;
}

double ObservationModel::calculateObservationLogProbabilityFromOneLandmark(
    const Particle& particle, const LandmarkObservation& observation) const {
    return distanceTerm(particle.getPose(), observation) + bearingTerm(particle.getPose(), observation);
}

double ObservationModel::calculateObservationLogProbabilityFromLandmarks(
    const Particle& particle, const std::vector<LandmarkObservation>& observations) const {
    // No landmarks yields the impossible value here, whereas no observed lines yields 0 in the
    // line method; a caller that adds the two has to allow for this.
    if (observations.empty()) {
        return IMPOSSIBLE;
    }
    double sum = 0.0;
    for (const LandmarkObservation& observation : observations) {
        sum += calculateObservationLogProbabilityFromOneLandmark(particle, observation);
    }
    return sum;
}

double ObservationModel::calculateObservationLogProbabilityFromLines(const Particle& particle,
                                                                     const std::vector<Line2D>& observedLines) const {
    const int observed = usableLines(observedLines);
    const std::size_t possible = possibleActualLines.size();
    const Pose2D& pose = particle.getPose();
    double cosHeading;
    double sinHeading;
    // Fetched once per particle and reused for every match below.
    particle.headingCosSin(cosHeading, sinHeading);
    double sum = 0.0;
    for (int j = 0; j < observed; ++j) {
        double best = IMPOSSIBLE;
        for (std::size_t k = 0; k < possible; ++k) {
            // Visits firstCandidate[j] first, then the others in table order;
            // the order does not change the maximum.
            const std::size_t head = static_cast<std::size_t>(firstCandidate[j]);
            // With head 2 and four possible lines the visits are 2, 0, 1, 3, so each line is tried
            // exactly once.
            const std::size_t i = k == 0 ? head : (k <= head ? k - 1 : k);
            if (lengthRatios[i][j] > MAX_LENGTH_RATIO) {
                continue;  // its candidate is IMPOSSIBLE, which never beats best
            }
            const LandmarkObservation& first = lineLandmarks[i][j].first;
            const LandmarkObservation& second = lineLandmarks[i][j].second;
            // Both terms are never positive, so a candidate whose distance
            // part alone is no better than the best cannot win: its angles
            // (the costly part) need not be computed.
            const double distancePart = distanceTerm(pose, first) + distanceTerm(pose, second);
            if (distancePart <= best) {
                continue;
            }
            const auto& directions = lineLandmarkDirections[i][j];
            const double candidate = distancePart + bearingTerm(pose, cosHeading, sinHeading, first, directions.first) +
                                     bearingTerm(pose, cosHeading, sinHeading, second, directions.second);
            best = std::max(best, candidate);
        }
        // Each observed line picks its match independently, so two of them may share a field line.
        // One without any admissible match adds -1e308, which swamps the other terms.
        sum += best;
    }
    return sum;
}

std::pair<LandmarkObservation, LandmarkObservation> ObservationModel::extractLandmarksFromLine(
    const Particle& particle, const Line2D& modelLine, const Line2D& observedLine) const {
    // Projects with the particle's own pose instead of the estimate, so it neither reads nor needs
    // the prepared tables.
    return std::make_pair(lineLandmark(observedLine.getStart(), modelLine, particle.getPose()),
                          lineLandmark(observedLine.getEnd(), modelLine, particle.getPose()));
}

double ObservationModel::calculateObservationLogProbabilityFromNegativeInfo(
    const Particle& particle, const std::vector<LandmarkObservation>& observations) const {
    const Pose2D& pose = particle.getPose();
    const Line2D leftBound(pose.translation, pose.psi + LANDMARK_VIEW_HALF_ANGLE);
    const Line2D rightBound(pose.translation, pose.psi - LANDMARK_VIEW_HALF_ANGLE);
    int outside = 0;
    for (const LandmarkObservation& observation : observations) {
        if (!GeometryUtils::pointIsBetweenLines(observation.knownPosition, leftBound, rightBound)) {
            ++outside;
        }
    }
    // Only the count matters, not how far outside a landmark lies: two of three outside give -40.
    return NEGATIVE_INFO_PENALTY * outside;
}

const std::vector<Line2D>& ObservationModel::getFieldLines() const { return fieldLines; }

// The reference stays bound to the member list, whose contents are replaced by the next
// calculatePossibleActualLines.
const std::vector<Line2D>& ObservationModel::getPossibleActualLines() const { return possibleActualLines; }

}  // namespace state_estimation
}  // namespace modeling
