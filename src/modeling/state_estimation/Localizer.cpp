/*
 * Estimates the agent's pose on the field with a particle filter. Each update moves the particles
 * by the odometry; when something was seen, it also weights them by how well they explain the
 * landmarks and lines, resamples them by weight and calls the resetter with a probability taken
 * from two running likelihood averages. The plain mean of the particles then becomes the pose
 * estimate, which the next weighting hands to the observation model. Resampling expects weights
 * that sum to 1, so it must follow the weighting, and it leaves them all equal.
 */
#include "modeling/state_estimation/Localizer.h"

#include <algorithm>
#include <cmath>

#include "korvane_lib/geometry/GeometryUtils.h"
#include "modeling/FieldDescription.h"
#include "perception/VisibleFlag.h"
#include "perception/VisibleGoalPost.h"
#include "perception/VisibleLine.h"

namespace modeling {
namespace state_estimation {

using korvane_lib::geometry::GeometryUtils;
using korvane_lib::geometry::Line2D;
using korvane_lib::math::MathUtils;
using korvane_lib::math::Pose2D;
using korvane_lib::math::Vector2;
using korvane_lib::math::Vector3;
using representations::FlagType;
using representations::GoalPostType;

namespace {

constexpr double PI = 3.14159265358979323846;
// Seen lines with ends farther apart than this are long; shorter ones are
// mostly pieces of the centre circle or of a line's end and are used sparingly.
constexpr double LONG_LINE_LENGTH = 1.5;
// Below this total likelihood the filter counts as lost.
constexpr double LOST_LIKELIHOOD = 1e-9;
// Below this sum the lines do not agree with the landmarks and are not used.
constexpr double USELESS_LINES_LIKELIHOOD = 1e-8;
// Floor of the probability given to the resetter, so that it stays above zero even while the two
// likelihood averages agree.
constexpr double MIN_RESET_PROBABILITY = 0.01;

bool isFinite(const Vector3<double>& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Height is dropped: distance and bearing are measured in the ground plane, as the known position
// is. A landmark straight to the left has bearing +pi/2.
LandmarkObservation observationAt(const Vector3<double>& seen, const Vector3<double>& known, FlagType::FLAG_TYPE flag,
                                  GoalPostType::GOAL_POST_TYPE goalPost) {
    return LandmarkObservation(std::sqrt(seen.x * seen.x + seen.y * seen.y), std::atan2(seen.y, seen.x),
                               Vector2<double>(known.x, known.y), flag, goalPost);
}

}  // namespace

// The parameter numberOfParticles hides the member of the same name; the vectors take
// this->numberOfParticles to get the value raised to at least 1. The averages start at -1, which
// no likelihood can be, to mark that nothing has been averaged yet.
Localizer::Localizer(FieldDescription& field, int numberOfParticles, LocalizerParams params)
    : params(params),
      odometryModel(params.odometryXDeviation, params.odometryYDeviation, params.odometryAngleDeviation),
      observationModel(params.landmarkDistanceDeviation * params.landmarkDistanceDeviation,
                       params.landmarkBearingDeviation * params.landmarkBearingDeviation),
      resetter(field, params.landmarkDistanceDeviation, params.landmarkBearingDeviation),
      field(field),
      // At least one particle, so the weights 1/n and the means stay defined.
      numberOfParticles(std::max(numberOfParticles, 1)),
      slowAverageLikelihood(-1.0),
      fastAverageLikelihood(-1.0),
      slowAverageRate(0.01),
      fastAverageRate(0.05),
      poseEstimate(),
      particles(this->numberOfParticles),
      resampleIndices(this->numberOfParticles, 0),
      landmarkLikelihoods(this->numberOfParticles, 0.0),
      lineLikelihoods(this->numberOfParticles, 0.0),
      uniformGenerator(MathUtils::getUniformRandomGenerator(0.0, 1.0)) {
    // Spreads the particles over the field but leaves the pose estimate at its default value until
    // the first update.
    resetParticles();
}

Localizer::~Localizer() = default;

void Localizer::update(double /*time*/, const std::vector<perception::VisibleFlag*>& flags,
                       const std::vector<perception::VisibleGoalPost*>& goalPosts,
                       const std::vector<perception::VisibleLine*>& lines, const Pose2D& odometry,
                       const representations::NaoJoints& joints) {
    odometryModel.propagate(particles.data(), numberOfParticles, odometry);

    // With nothing seen, the weights and both averages stay as they are and the particles only
    // follow the odometry.
    if (!flags.empty() || !goalPosts.empty() || !lines.empty()) {
        std::vector<LandmarkObservation> observations = getLandmarkObservations(flags, goalPosts);
        std::vector<Line2D> observedLines = getLinesObservations(lines);
        updateWeights(observations, observedLines, joints);
        resample();
        // Near 0 while the recent likelihood keeps up with the long-term one, and larger as it
        // drops: averages of 1.99 (slow) and 1.95 (fast) give about 0.02. A fast average above the
        // slow one gives a negative value, which the floor of 0.01 replaces, as it does a NaN.
        double resetProbability = 1.0 - fastAverageLikelihood / slowAverageLikelihood;
        if (std::isnan(resetProbability) || resetProbability < MIN_RESET_PROBABILITY) {
            resetProbability = MIN_RESET_PROBABILITY;
        }
        // Comes after resampling, so that whatever the resetter changes is not drawn over again in
        // the same cycle.
        resetter.sensorReset(particles.data(), numberOfParticles, observations, observedLines, resetProbability);
    }

    updateEstimate();
}

// Gives the member itself, not a copy: the caller sees it change with each update, and a value
// written to it reaches the next weighting.
Pose2D& Localizer::getPoseEstimate() { return poseEstimate; }

void Localizer::updateEstimate() {
    double sumX = 0.0;
    double sumY = 0.0;
    double sumSin = 0.0;
    double sumCos = 0.0;
    // Headings are averaged as unit vectors because angles wrap: 179 and -179 degrees average to
    // 180, where the plain mean would be 0. The weights are not read; after resampling they are
    // equal anyway.
    for (const Particle& particle : particles) {
        const Pose2D& pose = particle.getPose();
        double c;
        double s;
        particle.headingCosSin(c, s);
        sumX += pose.translation.x;
        sumY += pose.translation.y;
        sumSin += s;
        sumCos += c;
    }
    const double n = numberOfParticles;
    poseEstimate = Pose2D(std::atan2(sumSin / n, sumCos / n), sumX / n, sumY / n);
}

// Draws every particle anew around the mean, each coordinate independently. Weights and likelihood
// averages are kept, and the pose estimate shows the new place only after the next update.
void Localizer::reset(Pose2D mean, Pose2D deviation) {
    MathUtils::NormalRandomGenerator xGenerator =
        MathUtils::getNormalRandomGenerator(mean.translation.x, deviation.translation.x);
    MathUtils::NormalRandomGenerator yGenerator =
        MathUtils::getNormalRandomGenerator(mean.translation.y, deviation.translation.y);
    MathUtils::NormalRandomGenerator psiGenerator = MathUtils::getNormalRandomGenerator(mean.psi, deviation.psi);
    for (Particle& particle : particles) {
        const double x = xGenerator();
        const double y = yGenerator();
        // A normal draw has no bounds, so the heading may fall outside one turn.
        const double psi = MathUtils::normalizeAngle(psiGenerator());
        particle.setPose(Pose2D(psi, x, y));
    }
}

// Points into the filter's own storage: writing through it changes the filter.
Particle* Localizer::getParticles() { return particles.data(); }

int Localizer::getNumberOfParticles() const { return numberOfParticles; }

// Moves the caller's particles by the odometry and leaves the filter's own alone. The array must
// hold at least getNumberOfParticles() entries.
void Localizer::drawParticles(Particle* toDraw, Pose2D& odometry) {
    odometryModel.propagate(toDraw, numberOfParticles, odometry);
}

void Localizer::resetWeights() {
    const double weight = 1.0 / numberOfParticles;
    for (Particle& particle : particles) {
        particle.setWeight(weight);
    }
}

void Localizer::resetParticles() {
    for (Particle& particle : particles) {
        // Drawn into locals because C++ leaves the evaluation order of arguments open; this way a
        // given random sequence always yields the same poses. Draws of 0.5 give the field centre
        // with heading 0.
        const double u1 = uniformGenerator();
        const double u2 = uniformGenerator();
        const double u3 = uniformGenerator();
        particle.setPose(Pose2D(u3 * 2.0 * PI - PI, u1 * FieldDescription::FIELD_LENGTH - FieldDescription::FIELD_LENGTH / 2.0,
                                u2 * FieldDescription::FIELD_WIDTH - FieldDescription::FIELD_WIDTH / 2.0));
    }
    resetWeights();
}

// The goal post type is set to UNKNOWN here, and the flag type for a goal post below; isFlag() and
// the border tests rely on that.
LandmarkObservation Localizer::getLandmarkObservation(perception::VisibleFlag& flag) {
    const FlagType::FLAG_TYPE type = flag.getFlagType();
    return observationAt(flag.getPosition(), field.getFlagKnownPosition(type), type, GoalPostType::UNKNOWN);
}

LandmarkObservation Localizer::getLandmarkObservation(perception::VisibleGoalPost& goalPost) {
    const GoalPostType::GOAL_POST_TYPE type = goalPost.getGoalPostType();
    return observationAt(goalPost.getPosition(), field.getGoalPostKnownPosition(type), FlagType::UNKNOWN, type);
}

// Flags come first, then goal posts. Null entries and positions that are not finite are left out,
// so the result can be shorter than the input.
std::vector<LandmarkObservation> Localizer::getLandmarkObservations(
    const std::vector<perception::VisibleFlag*>& flags, const std::vector<perception::VisibleGoalPost*>& goalPosts) {
    std::vector<LandmarkObservation> observations;
    observations.reserve(flags.size() + goalPosts.size());
    // A position that is not a number (a damaged server message) would turn
    // every weight into NaN.
    for (perception::VisibleFlag* flag : flags) {
        if (flag != nullptr && isFinite(flag->getPosition())) {
            observations.push_back(getLandmarkObservation(*flag));
        }
    }
    for (perception::VisibleGoalPost* goalPost : goalPosts) {
        if (goalPost != nullptr && isFinite(goalPost->getPosition())) {
            observations.push_back(getLandmarkObservation(*goalPost));
        }
    }
    return observations;
}

// Long lines are all kept, short ones only when there are one or two of them and fewer than two
// long ones. No long and two short lines give both short ones; one long and two short give the
// long one and the first short one; three short lines alone give nothing.
std::vector<Line2D> Localizer::getLinesObservations(const std::vector<perception::VisibleLine*>& lines) {
    std::vector<Line2D> observed;
    std::vector<Line2D> shortLines;
    for (perception::VisibleLine* line : lines) {
        if (line == nullptr) {
            continue;
        }
        const Vector3<double> start = line->getPosition();
        const Vector3<double> end = line->getPosition2();
        if (!isFinite(start) || !isFinite(end)) {
            continue;
        }
        const Line2D seen(Vector2<double>(start.x, start.y), Vector2<double>(end.x, end.y));
        if (GeometryUtils::getDistanceTo(seen.getStart(), seen.getEnd()) > LONG_LINE_LENGTH) {
            observed.push_back(seen);
        } else {
            shortLines.push_back(seen);
        }
    }
    const std::size_t longCount = observed.size();
    const std::size_t shortCount = shortLines.size();
    if (shortCount == 1 || shortCount == 2) {
        if (longCount == 0) {
            observed.insert(observed.end(), shortLines.begin(), shortLines.end());
        } else if (longCount == 1) {
            observed.push_back(shortLines.front());
        }
    }
    return observed;
}

// Multiplies each weight by the particle's likelihood, normalises the weights to sum 1 and updates
// the two averages from which update() takes the reset probability.
void Localizer::updateWeights(const std::vector<LandmarkObservation>& observations,
                              const std::vector<Line2D>& observedLines, const representations::NaoJoints& joints) {
    // The estimate is still the one from the end of the previous update, before this cycle's
    // odometry.
    observationModel.updateWithEstimate(observedLines, poseEstimate, joints);

    double sumLandmarks = 0.0;
    double sumLines = 0.0;
    for (int i = 0; i < numberOfParticles; ++i) {
        landmarkLikelihoods[i] =
            std::exp(observationModel.calculateObservationLogProbabilityFromLandmarks(particles[i], observations));
        lineLikelihoods[i] =
            std::exp(observationModel.calculateObservationLogProbabilityFromLines(particles[i], observedLines));
        sumLandmarks += landmarkLikelihoods[i];
        sumLines += lineLikelihoods[i];
    }

    const bool hasLandmarks = !observations.empty();
    // Lines are dropped only if landmarks can stand in for them: with a line sum of 1e-9 and a
    // landmark seen, the landmarks decide alone; without landmarks the lines count however small
    // their sum.
    const bool useLines = !(sumLines < USELESS_LINES_LIKELIHOOD && hasLandmarks);
    // Summed over all particles, so it grows with their number and may exceed 1; the sums are
    // added here, while each particle's own likelihoods are multiplied.
    const double total = (hasLandmarks ? sumLandmarks : 0.0) + (useLines ? sumLines : 0.0);

    double sumWeights = 0.0;
    for (int i = 0; i < numberOfParticles; ++i) {
        double likelihood;
        if (hasLandmarks && useLines) {
            likelihood = landmarkLikelihoods[i] * lineLikelihoods[i];
        } else if (hasLandmarks) {
            likelihood = landmarkLikelihoods[i];
        } else {
            likelihood = lineLikelihoods[i];
        }
        const double weight = particles[i].getWeight() * likelihood;
        particles[i].setWeight(weight);
        sumWeights += weight;
    }
    // A NaN sum fails the first test and an infinite one the second, so neither is ever divided
    // by.
    if (sumWeights > 0.0 && std::isfinite(sumWeights)) {
        for (Particle& particle : particles) {
            particle.setWeight(particle.getWeight() / sumWeights);
        }
    } else {
        // Every likelihood underflowed: the observations favour no particle,
        // so all stay equally likely and resampling keeps each once.
        resetWeights();
    }

    // Written as a negation so that a NaN total also counts as lost.
    if (!(total >= LOST_LIKELIHOOD)) {
        // Lost: this cycle's reset probability becomes 1.
        slowAverageLikelihood = 1.0;
        // Recovery is gradual: if the next total is 0.5, the averages become 0.995 and 0.025, and
        // the reset probability is still about 0.97.
        fastAverageLikelihood = 0.0;
    } else if (slowAverageLikelihood < 0.0 && fastAverageLikelihood < 0.0) {
        // Taken at most once, on the first weighting, and not at all if that one counts as lost:
        // from then on neither average is negative.
        slowAverageLikelihood = total;
        fastAverageLikelihood = total;
    } else {
        // The fast average moves 5 % of the way to the new total, the slow one 1 %. From 2.0 in
        // both, a total of 1.0 gives 1.99 and 1.95.
        slowAverageLikelihood = slowAverageRate * total + (1.0 - slowAverageRate) * slowAverageLikelihood;
        fastAverageLikelihood = fastAverageRate * total + (1.0 - fastAverageRate) * fastAverageLikelihood;
    }
}

// Systematic resampling: one random offset places n evenly spaced marks on the cumulative weights,
// and each mark draws the particle it falls on. Weights 0.1, 0.6, 0.2, 0.1 with offset 0.125 put
// marks at 0.125, 0.375, 0.625 and 0.875, which draw particles 1, 1, 1 and 2.
void Localizer::resample() {
    const int n = numberOfParticles;
    const double r = uniformGenerator() / n;
    double c = particles[0].getWeight();
    int i = 0;
    for (int j = 0; j < n; ++j) {
        const double u = r + static_cast<double>(j) / n;
        // Rounding can leave the cumulative weight just below u in the last
        // slots: the walk stops at the last particle.
        while (u > c && i < n - 1) {
            ++i;
            c += particles[i].getWeight();
        }
        resampleIndices[j] = i;
    }
    // The draw is made in place: particle j becomes the particle numbered
    // resampleIndices[j]. The numbers do not decrease, so a particle that is
    // drawn from a higher place is copied in ascending order and one drawn
    // from a lower place in descending order: each copy then reads a place
    // that no earlier copy has overwritten.
    for (int j = 0; j < n; ++j) {
        if (resampleIndices[j] > j) {
            particles[j] = particles[resampleIndices[j]];
        }
    }
    // In that example slot 3 takes particle 2 first, and only then is slot 2 overwritten with
    // particle 1.
    for (int j = n - 1; j >= 0; --j) {
        if (resampleIndices[j] < j) {
            particles[j] = particles[resampleIndices[j]];
        }
    }
    // The copies bring their old weights along; how often a particle was drawn now stands for its
    // weight, so keeping them would count it twice.
    resetWeights();
}

// Both averages read -1 until the first update with something seen; after a lost cycle they read 1
// and 0.
double Localizer::getSlowAverageLikelihood() const { return slowAverageLikelihood; }

double Localizer::getFastAverageLikelihood() const { return fastAverageLikelihood; }

}  // namespace state_estimation
}  // namespace modeling
