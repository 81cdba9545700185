#ifndef KORVANE_LIB_MATH_MATHUTILS_H
#define KORVANE_LIB_MATH_MATHUTILS_H

#include <vector>

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/uniform_real_distribution.hpp>
#include <boost/random/variate_generator.hpp>

namespace korvane_lib {
namespace math {

/**
 * Numeric helpers used by every stage: angle conversion and normalisation,
 * saturation, interpolation, a tridiagonal solver and the system's single
 * random engine with the variate generators bound to it.
 */
class MathUtils {
public:
    /**
     * Normal variates on the shared engine. Holds a reference to the engine
     * and its own cache of one pending value; keep the object while drawing.
     */
    typedef boost::variate_generator<boost::random::mt19937&, boost::random::normal_distribution<double> >
        NormalRandomGenerator;

    /**
     * Uniform variates in [min, max) on the shared engine. Equal bounds give
     * the bound itself without consuming an engine output: the underlying
     * distribution would otherwise reject every draw and never return.
     */
    class UniformRandomGenerator {
    public:
        typedef double result_type;

        UniformRandomGenerator(boost::random::mt19937& engine, double min, double max);

        double operator()();

        double min() const { return lower; }
        double max() const { return upper; }

    private:
        boost::random::mt19937* engine;
        double lower;
        double upper;
        boost::random::uniform_real_distribution<double> distribution;
    };

    MathUtils() = default;
    virtual ~MathUtils() = default;

    /// The one random engine of the process, seeded with 5489 and never reseeded.
    static boost::random::mt19937 generator;

    static double degreesToRadians(double x);
    static double radiansToDegrees(double x);
    static double radiansPerSecondToRpm(double x);

    /// max when value > max, otherwise the larger of value and min.
    static double saturate(double value, double min, double max);

    /// The smaller of value and upper, then the larger of that and lower.
    static double clamp(double value, double lower, double upper);
    static int clamp(int value, int lower, int upper);
    static unsigned char clamp(unsigned char value, unsigned char lower, unsigned char upper);

    /// 1 for positive, -1 for negative, 0 otherwise (zero, negative zero, NaN).
    static double sign(double x);

    static double linearInterpol(double a, double b, double t);
    /// out[i] = a[i] + (b[i] - a[i]) * t for i in [0, n); nothing when n <= 0.
    static void lerp(const double* a, const double* b, double t, int n, double* out);

    static double sigmoid(double x);

    /**
     * acos(x) for x in [0.5, 1], within about an ulp of std::acos, from a
     * rational function of (1 - x) / 2 and one square root: no table is read,
     * where the C library's acos reads a different part of a large one for
     * almost every argument. Outside [0.5, 1] the result is not acos(x).
     */
    static double acosNearOne(double x);

    /**
     * The angle brought into [-pi, pi): +pi maps to -pi. NaN and infinite
     * inputs give NaN.
     */
    static double normalizeAngle(double x);

    /// Mean direction: atan2(sum of sines, sum of cosines); 0 for an empty list.
    static double normalizeSumOfAngles(std::vector<double> angles);

    /**
     * Solves a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = d[i] by the Thomas
     * algorithm (no pivoting; a zero pivot gives inf/NaN). The size is that of
     * a; an empty system gives an empty solution. Throws std::invalid_argument
     * when b, c or d is shorter than a.
     */
    static std::vector<double> tridiagonalSolution(std::vector<double> a, std::vector<double> b,
                                                   std::vector<double> c, std::vector<double> d);

    /// Throws std::invalid_argument when sigma is negative or NaN.
    static NormalRandomGenerator getNormalRandomGenerator(double mean, double sigma);

    /// Throws std::invalid_argument when min > max or a bound is NaN.
    static UniformRandomGenerator getUniformRandomGenerator(double min, double max);
};

}  // namespace math
}  // namespace korvane_lib

#endif
