#ifndef KORVANE_LIB_MATH_ROTATIONMATRIX_H
#define KORVANE_LIB_MATH_ROTATIONMATRIX_H

#include "korvane_lib/math/Vector3.h"

namespace korvane_lib {
namespace math {

/**
 * A 3x3 rotation. The nine elements are stored column by column
 * (r11, r21, r31, r12, ...), so the first three values are the first column.
 * Element access uses zero-based (row, column) indices.
 */
class RotationMatrix {
public:
    /// The identity.
    RotationMatrix();

    /// The three vectors become the first, second and third columns.
    RotationMatrix(const Vector3<double>& c1, const Vector3<double>& c2, const Vector3<double>& c3);

    /**
     * From three angles (radians) about x (a), y (b) and z (c): the elements
     * are the transpose of Rz(c)*Ry(b)*Rx(a), i.e. Rx(-a)*Ry(-b)*Rz(-c).
     */
    RotationMatrix(double a, double b, double c);

    /// Right-handed rotation by angle (radians) about axis.
    RotationMatrix(const Vector3<double>& axis, double angle);

    /// Rotation vector: rotation by the length of v about v.
    explicit RotationMatrix(const Vector3<double>& v);

    /// Multiply in place on the right by the elementary rotation about x, y or z.
    RotationMatrix& rotateX(double angle);
    RotationMatrix& rotateY(double angle);
    RotationMatrix& rotateZ(double angle);

    double getXAngle() const;
    double getYAngle() const;
    /// Heading of the first column: atan2(r21, r11) (0 when both are zero).
    double getZAngle() const;

    /// Writes the unit rotation axis and the angle.
    void getAngleAxis(Vector3<double>& axis, double& angle) const;
    /// The rotation vector (axis scaled by the angle).
    Vector3<double> getAngleAxis() const;

    /// Element in the given zero-based row and column.
    double operator()(int row, int column) const { return elements[column * 3 + row]; }
    double& operator()(int row, int column) { return elements[column * 3 + row]; }

    /// Column 0, 1 or 2 as a vector.
    Vector3<double> getColumn(int column) const {
        return Vector3<double>(elements[column * 3], elements[column * 3 + 1], elements[column * 3 + 2]);
    }

    RotationMatrix transpose() const {
        RotationMatrix result;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                result(row, column) = (*this)(column, row);
            }
        }
        return result;
    }

    /// Matrix product this * other.
    RotationMatrix operator*(const RotationMatrix& other) const {
        RotationMatrix result;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                result(row, column) = (*this)(row, 0) * other(0, column) +
                                      (*this)(row, 1) * other(1, column) +
                                      (*this)(row, 2) * other(2, column);
            }
        }
        return result;
    }

    RotationMatrix& operator*=(const RotationMatrix& other) {
        *this = *this * other;
        return *this;
    }

    /// Matrix times column vector.
    Vector3<double> operator*(const Vector3<double>& v) const {
        return Vector3<double>(elements[0] * v.x + elements[3] * v.y + elements[6] * v.z,
                               elements[1] * v.x + elements[4] * v.y + elements[7] * v.z,
                               elements[2] * v.x + elements[5] * v.y + elements[8] * v.z);
    }

    bool operator==(const RotationMatrix& other) const {
        for (int i = 0; i < 9; ++i) {
            if (elements[i] != other.elements[i]) {
                return false;
            }
        }
        return true;
    }
    bool operator!=(const RotationMatrix& other) const { return !(*this == other); }

private:
    void setColumns(const Vector3<double>& c1, const Vector3<double>& c2, const Vector3<double>& c3);
    void setFromUnitAxis(const Vector3<double>& u, double angle);

    double elements[9];
};

}  // namespace math
}  // namespace korvane_lib

#endif
