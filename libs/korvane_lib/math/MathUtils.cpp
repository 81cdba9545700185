#include "korvane_lib/math/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace korvane_lib {
namespace math {

namespace {
const double PI = 3.141592653589793;
const double TWO_PI = 6.283185307179586;
// Beyond this magnitude the angle is first reduced with a remainder: stepping
// by one turn at a time would take too long, or never end once a turn is
// below the spacing of doubles. Within it, the stepping gives the exact
// results the callers have always seen.
const double STEPPING_LIMIT = 16.0 * TWO_PI;
}  // namespace

boost::random::mt19937 MathUtils::generator(5489u);

MathUtils::UniformRandomGenerator::UniformRandomGenerator(boost::random::mt19937& engine, double min,
                                                          double max)
    : engine(&engine),
      lower(min),
      upper(max),
      // The distribution refuses equal bounds; it is never asked to draw then.
      distribution(min < max ? min : 0.0, min < max ? max : 1.0) {}

double MathUtils::UniformRandomGenerator::operator()() {
    if (lower == upper) {
        return lower;
    }
    return distribution(*engine);
}

double MathUtils::degreesToRadians(double x) { return x * 0.017453292519943295; }

double MathUtils::radiansToDegrees(double x) { return x * 57.29577951308232; }

double MathUtils::radiansPerSecondToRpm(double x) { return x * 9.549296585513721; }

double MathUtils::saturate(double value, double min, double max) {
    if (value > max) {
        return max;
    }
    // Written out rather than std::max so that a NaN value yields min.
    return value > min ? value : min;
}

double MathUtils::clamp(double value, double lower, double upper) {
    // Written so that a NaN value falls through to the lower bound.
    const double bounded = upper < value ? upper : value;
    return bounded > lower ? bounded : lower;
}

int MathUtils::clamp(int value, int lower, int upper) {
    return std::max(std::min(value, upper), lower);
}

unsigned char MathUtils::clamp(unsigned char value, unsigned char lower, unsigned char upper) {
    return std::max(std::min(value, upper), lower);
}

double MathUtils::sign(double x) {
    if (x > 0.0) {
        return 1.0;
    }
    if (x < 0.0) {
        return -1.0;
    }
    return 0.0;
}

double MathUtils::linearInterpol(double a, double b, double t) { return a + t * (b - a); }

void MathUtils::lerp(const double* a, const double* b, double t, int n, double* out) {
    for (int i = 0; i < n; ++i) {
        out[i] = a[i] + (b[i] - a[i]) * t;
    }
}

double MathUtils::sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

double MathUtils::acosNearOne(double x) {
    // acos(x) = 2 asin(sqrt(z)) with z = (1 - x) / 2, exact for x in [0.5, 1];
    // asin(s) = s + s r(z) with the classic minimax rational r on [0, 0.25].
    // The square root is split into a head with a short mantissa and a
    // correction, so that head^2 is exact and the sum keeps its precision.
    static constexpr double pS0 = 1.66666666666666657415e-01;
    static constexpr double pS1 = -3.25565818622400915405e-01;
    static constexpr double pS2 = 2.01212532134862925881e-01;
    static constexpr double pS3 = -4.00555345006794114027e-02;
    static constexpr double pS4 = 7.91534994289814532176e-04;
    static constexpr double pS5 = 3.47933107596021167570e-05;
    static constexpr double qS1 = -2.40339491173441421878e+00;
    static constexpr double qS2 = 2.02094576023350569471e+00;
    static constexpr double qS3 = -6.88283971605453293030e-01;
    static constexpr double qS4 = 7.70381505559019352791e-02;
    const double z = (1.0 - x) * 0.5;
    if (z == 0.0) {
        return 0.0; // the correction below would be 0 / 0
    }
    const double s = std::sqrt(z);
    std::uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    bits &= 0xffffffff00000000ULL;
    double head;
    std::memcpy(&head, &bits, sizeof head);
    const double correction = (z - head * head) / (s + head);
    const double p = z * (pS0 + z * (pS1 + z * (pS2 + z * (pS3 + z * (pS4 + z * pS5)))));
    const double q = 1.0 + z * (qS1 + z * (qS2 + z * (qS3 + z * qS4)));
    return 2.0 * (head + (p / q * s + correction));
}

double MathUtils::normalizeAngle(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::fabs(x) > STEPPING_LIMIT) {
        x = std::remainder(x, TWO_PI);
    }
    while (x < -PI) {
        x += TWO_PI;
    }
    while (x >= PI) {
        x -= TWO_PI;
    }
    return x;
}

double MathUtils::normalizeSumOfAngles(std::vector<double> angles) {
    if (angles.empty()) {
        return 0.0;
    }
    double sumOfSines = 0.0;
    double sumOfCosines = 0.0;
    for (double angle : angles) {
        sumOfSines += std::sin(angle);
        sumOfCosines += std::cos(angle);
    }
    return std::atan2(sumOfSines, sumOfCosines);
}

std::vector<double> MathUtils::tridiagonalSolution(std::vector<double> a, std::vector<double> b,
                                                   std::vector<double> c, std::vector<double> d) {
    const std::size_t n = a.size();
    if (n == 0) {
        return std::vector<double>();
    }
    if (b.size() < n || c.size() < n || d.size() < n) {
        throw std::invalid_argument("tridiagonalSolution: diagonal, super-diagonal and right-hand side "
                                    "need at least as many elements as the sub-diagonal");
    }
    c[0] = c[0] / b[0];
    d[0] = d[0] / b[0];
    for (std::size_t i = 1; i < n; ++i) {
        const double q = b[i] - a[i] * c[i - 1];
        c[i] = c[i] / q;
        d[i] = (d[i] - a[i] * d[i - 1]) / q;
    }
    std::vector<double> x(n);
    x[n - 1] = d[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) {
        x[i] = d[i] - c[i] * x[i + 1];
    }
    return x;
}

MathUtils::NormalRandomGenerator MathUtils::getNormalRandomGenerator(double mean, double sigma) {
    if (!(sigma >= 0.0)) {
        throw std::invalid_argument("getNormalRandomGenerator: sigma must not be negative");
    }
    return NormalRandomGenerator(generator, boost::random::normal_distribution<double>(mean, sigma));
}

MathUtils::UniformRandomGenerator MathUtils::getUniformRandomGenerator(double min, double max) {
    if (!(min <= max)) {
        throw std::invalid_argument("getUniformRandomGenerator: min must not exceed max");
    }
    return UniformRandomGenerator(generator, min, max);
}

}  // namespace math
}  // namespace korvane_lib
