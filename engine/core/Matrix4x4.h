#pragma once
// A 4x4 matrix of floats, stored column by column (element (row, col) at m[col * 4 + row]) so
// it can be handed to a graphics API as it is. Points are columns: M * p.
#include "engine/core/Math.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }
    bool operator==(const Matrix4x4&) const = default;

    static constexpr Matrix4x4 identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 Rotate(Quaternion q);
    // Translation * rotation * scale: scale first, then rotate, then move.
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Full projective transform, dividing by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (ignores the last row).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    Matrix4x4 Transposed() const;
    // The general inverse; the identity when the matrix is singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    // Determinant of the upper-left 3x3: negative when the transform mirrors.
    float Determinant3x3() const;
};

} // namespace engine
