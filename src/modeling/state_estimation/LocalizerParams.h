#ifndef MODELING_STATE_ESTIMATION_LOCALIZERPARAMS_H
#define MODELING_STATE_ESTIMATION_LOCALIZERPARAMS_H

namespace modeling {
namespace state_estimation {

/** Noise levels of the self-localisation filter. */
class LocalizerParams {
public:
    /// Standard deviation of a measured landmark distance, m.
    double landmarkDistanceDeviation;
    /// Standard deviation of a measured landmark bearing, rad (1.75 degrees).
    double landmarkBearingDeviation;
    /// Per-cycle noise on the forward motion, m.
    double odometryXDeviation;
    /// Per-cycle noise on the sideways motion, m.
    double odometryYDeviation;
    /// Per-cycle noise on the turn, rad.
    double odometryAngleDeviation;

    LocalizerParams()
        : landmarkDistanceDeviation(0.31),
          landmarkBearingDeviation(0.030543261909900768),
          odometryXDeviation(0.01),
          odometryYDeviation(0.01),
          odometryAngleDeviation(0.005) {}

    LocalizerParams(double landmarkDistanceDeviation, double landmarkBearingDeviation, double odometryXDeviation,
                    double odometryYDeviation, double odometryAngleDeviation)
        : landmarkDistanceDeviation(landmarkDistanceDeviation),
          landmarkBearingDeviation(landmarkBearingDeviation),
          odometryXDeviation(odometryXDeviation),
          odometryYDeviation(odometryYDeviation),
          odometryAngleDeviation(odometryAngleDeviation) {}

    static LocalizerParams getDefaultLocalizerParams() { return LocalizerParams(); }
};

}  // namespace state_estimation
}  // namespace modeling

#endif
