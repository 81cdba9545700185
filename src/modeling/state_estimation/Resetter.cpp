#include "modeling/state_estimation/Resetter.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "korvane_lib/geometry/GeometryUtils.h"

namespace modeling {
namespace state_estimation {

using korvane_lib::geometry::GeometryUtils;
using korvane_lib::geometry::Line2D;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using representations::FlagType;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT_3 = 1.7320508075688772;
// Two seen lines farther apart than this at every pair of ends do not meet at a corner.
constexpr double LINES_MEET_DISTANCE = 3.0;

bool finitePose(double psi, double x, double y) {
    return std::isfinite(psi) && std::isfinite(x) && std::isfinite(y);
}

double squaredLength(const Vector2<double>& v) { return v.x * v.x + v.y * v.y; }

/**
 * The two intersections of the circles (c1, r1) and (c2, r2); false when
 * they neither meet nor touch. Circles with one centre have no usable
 * intersection either (the construction divides by the centre distance),
 * and rounding at tangency must not take the root of a negative number.
 */
bool circleIntersections(const Vector2<double>& c1, double r1, const Vector2<double>& c2, double r2,
                         Vector2<double>& a, Vector2<double>& b) {
    const double d = GeometryUtils::getDistanceTo(c1, c2);
    if (!(d <= r1 + r2 && d >= std::fabs(r1 - r2)) || !(d > 0.0)) {
        return false;
    }
    const double along = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double h = std::sqrt(std::fmax(r1 * r1 - along * along, 0.0));
    const Vector2<double> p = c1 + (c2 - c1) * (along / d);
    const double hx = (h / d) * (c2.y - c1.y);
    const double hy = (h / d) * (c2.x - c1.x);
    a = Vector2<double>(p.x + hx, p.y - hy);
    b = Vector2<double>(p.x - hx, p.y + hy);
    return true;
}

// Heading that makes the landmark appear at the given bearing from position.
double headingFrom(const Vector2<double>& position, const LandmarkObservation& o) {
    return std::atan2(o.knownPosition.y - position.y, o.knownPosition.x - position.x) - o.bearing;
}

}  // namespace

Resetter::Resetter(const FieldDescription& /*fieldDescription*/, double distanceDeviation,
                   double bearingDeviation)
    : uniformGenerator(MathUtils::getUniformRandomGenerator(0.0, 1.0)),
      distanceNoise(MathUtils::getNormalRandomGenerator(0.0, distanceDeviation)),
      bearingNoise(MathUtils::getNormalRandomGenerator(0.0, bearingDeviation)) {}

void Resetter::sensorReset(Particle* particles, int count, std::vector<LandmarkObservation>& observations,
                           std::vector<Line2D>& lines, double resetProbability) {
    const int m = static_cast<int>(observations.size());
    const int k = static_cast<int>(lines.size());
    if (m == 1 && k == 2) {
        if (!observations[0].isFlag()) {
            return;
        }
        const Line2D& l1 = lines[0];
        const Line2D& l2 = lines[1];
        const bool linesMeet = GeometryUtils::getDistanceTo(l1.getStart(), l2.getStart()) <= LINES_MEET_DISTANCE ||
                               GeometryUtils::getDistanceTo(l1.getStart(), l2.getEnd()) <= LINES_MEET_DISTANCE ||
                               GeometryUtils::getDistanceTo(l1.getEnd(), l2.getStart()) <= LINES_MEET_DISTANCE ||
                               GeometryUtils::getDistanceTo(l1.getEnd(), l2.getEnd()) <= LINES_MEET_DISTANCE;
        if (!linesMeet) {
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (uniformGenerator() < resetProbability) {
                computeParticleResetWithOneLandmark(particles[i], observations[0], l1, l2);
            }
        }
    } else if (m == 2) {
        for (int i = 0; i < count; ++i) {
            if (uniformGenerator() < resetProbability) {
                computeParticleResetWithTwoLandmarks(particles[i], observations[0], observations[1]);
            }
        }
    } else if (m >= 3) {
        for (int i = 0; i < count; ++i) {
            if (uniformGenerator() < resetProbability) {
                // Three steps of a Fisher-Yates shuffle pick three landmarks
                // at random into the last three places.
                for (int t = m - 1; t >= m - 3; --t) {
                    const int j = std::rand() % (t + 1);
                    std::swap(observations[t], observations[j]);
                }
                computeParticleResetWithThreeLandmarks(particles[i], observations[m - 1], observations[m - 2],
                                                       observations[m - 3]);
            }
        }
    }
}

void Resetter::computeParticleResetWithOneLandmark(Particle& particle, LandmarkObservation observation, Line2D line1,
                                                   Line2D line2) {
    observation.distance += distanceNoise();
    observation.bearing += bearingNoise();

    // The line further right in the agent's view is R, the other S.
    const bool firstIsRight = line1.getCenter().y <= line2.getCenter().y;
    const Line2D& right = firstIsRight ? line1 : line2;
    const Line2D& left = firstIsRight ? line2 : line1;
    const Vector2<double> origin(0.0, 0.0);
    const double dR = right.getDistanceToPoint(origin);
    const double dS = left.getDistanceToPoint(origin);
    const double theta = std::atan2(dS, dR);

    // The flag lies dR and dS from the agent along the two lines, so seen
    // from the agent it is in the field direction theta turned by the
    // corner's quarter; the heading is that direction less the bearing.
    // The headings are left unnormalised (the motion model wraps them).
    const Vector2<double>& k = observation.knownPosition;
    const double b = observation.bearing;
    double x = 0.0;
    double y = 0.0;
    double psi = 0.0;
    if (!observation.isFlag()) {
        return;
    }
    // The rule follows the corner where the flag stands in the team's own
    // frame. On the right side (and while the side is not yet known) the
    // flags carry the names of the opposite corner: "F1L" stands at
    // (15, -10) there, and its name's rule would put the agent outside.
    const FlagType::FLAG_TYPE corner = k.x < 0.0 ? (k.y > 0.0 ? FlagType::F1L : FlagType::F2L)
                                                 : (k.y > 0.0 ? FlagType::F1R : FlagType::F2R);
    switch (corner) {
        case FlagType::F1L:
            x = k.x + dS;
            y = k.y - dR;
            psi = theta + PI / 2.0 - b;
            break;
        case FlagType::F2L:
            x = k.x + dR;
            y = k.y + dS;
            psi = theta - b + PI;
            break;
        case FlagType::F1R:
            x = k.x - dR;
            y = k.y - dS;
            psi = theta - b;
            break;
        case FlagType::F2R:
            x = k.x - dS;
            y = k.y + dR;
            psi = theta - PI / 2.0 - b;
            break;
        default:
            return;  // not a corner flag
    }
    if (finitePose(psi, x, y)) {
        particle.setPose(Pose2D(psi, x, y));
    }
}

void Resetter::computeParticleResetWithTwoLandmarks(Particle& particle, LandmarkObservation o1,
                                                    LandmarkObservation o2) {
    o1.distance += distanceNoise();
    o1.bearing += bearingNoise();
    o2.distance += distanceNoise();
    o2.bearing += bearingNoise();

    Vector2<double> a;
    Vector2<double> b;
    if (!circleIntersections(o1.knownPosition, o1.distance, o2.knownPosition, o2.distance, a, b)) {
        return;
    }
    Vector2<double> position;
    if (LandmarkObservation::landmarksOnSameBorder(o1, o2)) {
        // The candidates mirror each other across the border: keep the one
        // on the field's side.
        position = squaredLength(b) <= squaredLength(a) ? b : a;
    } else {
        position = (std::rand() % 2 == 1) ? b : a;
    }
    makeResettedParticle(particle, position, o1, o2);
}

void Resetter::makeResettedParticle(Particle& particle, Vector2<double> position, LandmarkObservation& o1,
                                    LandmarkObservation& o2) {
    const double psi = MathUtils::normalizeSumOfAngles({headingFrom(position, o1), headingFrom(position, o2)});
    if (finitePose(psi, position.x, position.y)) {
        particle.setPose(Pose2D(psi, position));
    }
}

void Resetter::computeParticleResetWithThreeLandmarks(Particle& particle, LandmarkObservation o1,
                                                      LandmarkObservation o2, LandmarkObservation o3) {
    const Vector2<double>& k1 = o1.knownPosition;
    const Vector2<double>& k2 = o2.knownPosition;
    const Vector2<double>& k3 = o3.knownPosition;

    // First guess from the bearings alone (three-object triangulation,
    // relative to the second landmark).
    const double x1 = k1.x - k2.x;
    const double y1 = k1.y - k2.y;
    const double x3 = k3.x - k2.x;
    const double y3 = k3.y - k2.y;
    const double s12 = std::sin(o2.bearing - o1.bearing);
    const double s23 = std::sin(o3.bearing - o2.bearing);
    Vector2<double> guess;
    // Degenerate bearing triples leave no usable guess: every circle pair
    // then takes its second intersection.
    bool guessValid = false;
    if (s12 != 0.0 && s23 != 0.0) {
        const double t12 = std::cos(o2.bearing - o1.bearing) / s12;
        const double t23 = std::cos(o3.bearing - o2.bearing) / s23;
        if (t12 + t23 != 0.0) {
            const double t31 = (1.0 - t12 * t23) / (t12 + t23);
            const double x12 = x1 + t12 * y1;
            const double y12 = y1 - t12 * x1;
            const double x23 = x3 - t23 * y3;
            const double y23 = y3 + t23 * x3;
            const double x31 = (x3 + x1) + t31 * (y3 - y1);
            const double y31 = (y3 + y1) - t31 * (x3 - x1);
            const double k31 = x1 * x3 + y1 * y3 + t31 * (x1 * y3 - x3 * y1);
            const double d = (x12 - x23) * (y23 - y31) - (y12 - y23) * (x23 - x31);
            if (d != 0.0) {
                guess = Vector2<double>(k2.x + k31 * (y12 - y23) / d, k2.y + k31 * (x23 - x12) / d);
                guessValid = std::isfinite(guess.x) && std::isfinite(guess.y);
            }
        }
    }
    if (!guessValid) {
        guess = Vector2<double>(std::nan(""), std::nan(""));  // no candidate is nearer to it
    }

    Vector2<double> p12;
    Vector2<double> p23;
    Vector2<double> p13;
    if (!computeClosestCircleIntersection(k1, o1.distance, k2, o2.distance, guess, p12) ||
        !computeClosestCircleIntersection(k2, o2.distance, k3, o3.distance, guess, p23) ||
        !computeClosestCircleIntersection(k1, o1.distance, k3, o3.distance, guess, p13)) {
        return;
    }
    const Vector2<double> position = (p12 + p23 + p13) / 3.0;
    double psi = MathUtils::normalizeSumOfAngles(
        {headingFrom(position, o1), headingFrom(position, o2), headingFrom(position, o3)});

    const double x = position.x + distanceNoise() / SQRT_3;
    const double y = position.y + distanceNoise() / SQRT_3;
    psi += bearingNoise() / SQRT_3;
    if (finitePose(psi, x, y)) {
        particle.setPose(Pose2D(psi, x, y));
    }
}

bool Resetter::computeClosestCircleIntersection(Vector2<double> c1, double r1, Vector2<double> c2, double r2,
                                                Vector2<double> reference, Vector2<double>& result) {
    Vector2<double> a;
    Vector2<double> b;
    if (!circleIntersections(c1, r1, c2, r2, a, b)) {
        return false;
    }
    // With an undefined reference neither is strictly nearer: B is taken.
    result = (squaredLength(a - reference) < squaredLength(b - reference)) ? a : b;
    return true;
}

bool Resetter::computeTwoCirclesIntersection(Vector2<double> c1, double r1, Vector2<double> c2, double r2,
                                             Vector2<double>& result1, Vector2<double>& result2) {
    return circleIntersections(c1, r1, c2, r2, result1, result2);
}

}  // namespace state_estimation
}  // namespace modeling
