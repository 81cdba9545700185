/*
 * Builds rotations from columns, three angles, an axis with an angle, or a rotation vector, turns
 * them in place, and reads angles or the axis back out. Both axis constructors scale their vector
 * to unit length and meet in setFromUnitAxis, while the in-place turns recombine existing columns
 * and store them through setColumns. The readers take the size of an angle from acos and its sign
 * or axis from other elements. Nothing here re-orthonormalises the matrix, so rounding accumulates
 * over a long chain of turns.
 */
#include "korvane_lib/math/RotationMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "korvane_lib/math/MVTools.h"

namespace korvane_lib {
namespace math {

namespace {

// Length of a vector given its sum of squares, with the square root taken in
// single precision like Vector3::length, so that all rotation code rounds alike.
double singlePrecisionLength(double sumOfSquares) {
    return static_cast<double>(std::sqrt(static_cast<float>(sumOfSquares)));
}

}  // namespace

RotationMatrix::RotationMatrix() {
    setColumns(Vector3<double>(1.0, 0.0, 0.0), Vector3<double>(0.0, 1.0, 0.0),
               Vector3<double>(0.0, 0.0, 1.0));
}

RotationMatrix::RotationMatrix(const Vector3<double>& c1, const Vector3<double>& c2,
                               const Vector3<double>& c3) {
    setColumns(c1, c2, c3);
}

// Storage runs down the columns, so elements[1] is r21 and receives what Rz*Ry*Rx has at r12; that
// is where the transpose comes from. The sign is therefore opposite to the rotate methods: (0, 0,
// 0.3) makes r21 = -sin(0.3) and getZAngle gives about -0.3, while rotateZ(0.3) on the identity
// gives about +0.3.
RotationMatrix::RotationMatrix(double a, double b, double c) {
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const double cb = std::cos(b);
    const double sb = std::sin(b);
    const double cc = std::cos(c);
    const double sc = std::sin(c);
    elements[0] = cc * cb;
    elements[1] = cc * sb * sa - sc * ca;
    elements[2] = cc * sb * ca + sc * sa;
    elements[3] = sc * cb;
    elements[4] = cc * ca + sc * sb * sa;
    elements[5] = sc * sb * ca - cc * sa;
    elements[6] = -sb;
    elements[7] = cb * sa;
    elements[8] = cb * ca;
}

RotationMatrix::RotationMatrix(const Vector3<double>& axis, double angle) {
    const double n = axis.length();
    Vector3<double> u = axis;
    if (n != 0.0) {
        u = axis * (1.0 / n);
    }
    setFromUnitAxis(u, angle);
}

// A zero vector skips the division and passes angle 0 on, so cos is 1, every other term vanishes
// and the result is the identity.
RotationMatrix::RotationMatrix(const Vector3<double>& v) {
    const double angle = v.length();
    Vector3<double> u = v;
    if (angle != 0.0) {
        u = v / angle;
    }
    setFromUnitAxis(u, angle);
}

void RotationMatrix::setColumns(const Vector3<double>& c1, const Vector3<double>& c2,
                                const Vector3<double>& c3) {
    elements[0] = c1.x;
    elements[1] = c1.y;
    elements[2] = c1.z;
    elements[3] = c2.x;
    elements[4] = c2.y;
    elements[5] = c2.z;
    elements[6] = c3.x;
    elements[7] = c3.y;
    elements[8] = c3.z;
}

// Rodrigues' formula, written column by column. It relies on u having unit length: the diagonal
// and the symmetric products are only those of a rotation then, and nothing here checks it.
void RotationMatrix::setFromUnitAxis(const Vector3<double>& u, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double k = 1.0 - c;
    elements[0] = u.x * u.x * k + c;
    elements[1] = u.x * u.y * k + u.z * s;
    elements[2] = u.x * u.z * k - u.y * s;
    elements[3] = u.x * u.y * k - u.z * s;
    elements[4] = u.y * u.y * k + c;
    elements[5] = u.y * u.z * k + u.x * s;
    elements[6] = u.x * u.z * k + u.y * s;
    elements[7] = u.y * u.z * k - u.x * s;
    elements[8] = u.z * u.z * k + c;
}

// Right multiplication mixes columns, so the turn is about the matrix's own x axis and the first
// column stays put. Both new columns must come from the old c2 and c3, hence the copies taken
// before setColumns overwrites them.
RotationMatrix& RotationMatrix::rotateX(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> c2 = getColumn(1);
    const Vector3<double> c3 = getColumn(2);
    setColumns(getColumn(0), c2 * c + c3 * s, c3 * c - c2 * s);
    return *this;
}

RotationMatrix& RotationMatrix::rotateY(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> c1 = getColumn(0);
    const Vector3<double> c3 = getColumn(2);
    setColumns(c1 * c - c3 * s, getColumn(1), c1 * s + c3 * c);
    return *this;
}

RotationMatrix& RotationMatrix::rotateZ(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vector3<double> c1 = getColumn(0);
    const Vector3<double> c2 = getColumn(1);
    setColumns(c1 * c + c2 * s, c2 * c - c1 * s, getColumn(2));
    return *this;
}

// For a pure turn by t about x, r33 is cos(t) and r23 is -sin(t), so a positive r23 means a
// negative angle. Dividing by n removes the share of the other axes.
double RotationMatrix::getXAngle() const {
    const double r23 = (*this)(1, 2);
    const double r33 = (*this)(2, 2);
    const double n = singlePrecisionLength(r23 * r23 + r33 * r33);
    if (n == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(r33 / n);
    return r23 > 0.0 ? -angle : angle;
}

double RotationMatrix::getYAngle() const {
    const double r11 = (*this)(0, 0);
    const double r31 = (*this)(2, 0);
    const double n = singlePrecisionLength(r11 * r11 + r31 * r31);
    if (n == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(r11 / n);
    return r31 > 0.0 ? -angle : angle;
}

double RotationMatrix::getZAngle() const {
    const double r11 = (*this)(0, 0);
    const double r21 = (*this)(1, 0);
    // n is zero when the first column points along z, where a heading has no meaning; returning 0
    // avoids 0/0.
    const double n = singlePrecisionLength(r11 * r11 + r21 * r21);
    if (n == 0.0) {
        return 0.0;
    }
    const double angle = std::acos(r11 / n);
    // Here the sine sits in r21 with a plus sign, so the test is the reverse of the one in
    // getXAngle and getYAngle.
    return r21 < 0.0 ? -angle : angle;
}

void RotationMatrix::getAngleAxis(Vector3<double>& axis, double& angle) const {
    static const std::pair<double, double> clipping(-1.0, 1.0);
    // The trace of a rotation is 1 + 2 cos(angle). Rounding can push x slightly past 1 or -1,
    // where acos would give NaN, hence the clipping.
    double x = ((*this)(1, 1) + (*this)(0, 0) + ((*this)(2, 2) - 1.0)) * 0.5;
    x = std::min(std::max(x, clipping.first), clipping.second);
    angle = std::acos(x);
    if (MVTools::isNearZero(angle)) {
        axis = Vector3<double>(1.0, 0.0, 0.0);
        return;
    }
    // These differences equal 2 sin(angle) times the axis. A quarter turn about z gives (0, 0, 2),
    // which the scaling below turns into (0, 0, 1).
    axis = Vector3<double>((*this)(2, 1) - (*this)(1, 2), (*this)(0, 2) - (*this)(2, 0),
                           (*this)(1, 0) - (*this)(0, 1));
    const double n = axis.length();
    if (n != 0.0) {
        axis = axis * (1.0 / n);
    }
}

Vector3<double> RotationMatrix::getAngleAxis() const {
    const double x = ((*this)(1, 1) + (*this)(0, 0) + ((*this)(2, 2) - 1.0)) * 0.5;
    if (x > 1.0 || x < -1.0) {
        return Vector3<double>();
    }
    const double theta = std::acos(x);
    // At theta 0 the factor f would be 0/0; no rotation is the zero vector.
    if (theta == 0.0) {
        return Vector3<double>();
    }
    // The differences carry a factor 2 sin(theta), which f replaces by theta. For a quarter turn
    // about z, f is pi/4 and the difference 2, giving a z component of pi/2.
    const double f = theta / (2.0 * std::sin(theta));
    return Vector3<double>(((*this)(2, 1) - (*this)(1, 2)) * f, ((*this)(0, 2) - (*this)(2, 0)) * f,
                           ((*this)(1, 0) - (*this)(0, 1)) * f);
}

}  // namespace math
}  // namespace korvane_lib
