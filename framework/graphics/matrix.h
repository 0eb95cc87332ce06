// The 2D affine transform of the drawing interface.
#pragma once

#include <array>

namespace framework {

/// Row-major 3 x 3; a point is the row vector (x, y, 1) times the matrix. "Post" operations act after the
/// present transform, "Pre" operations before it. Angles are degrees, clockwise on screen; (px, py) is a
/// pivot. A NaN offset, factor or angle throws std::invalid_argument and changes nothing.
class Matrix {
public:
    using Values = std::array<float, 9>;

    static Matrix TranslateTemporary(float x, float y);
    static Matrix ScaleTemporary(float x, float y, float px = 0, float py = 0);
    static Matrix RotateTemporary(float angle, float px = 0, float py = 0);

    Matrix& Reset() { return SetValues(identityMatrix_); }
    Matrix& SetValues(const Values& matrix);
    Matrix& Set(const Matrix& transform) { return SetValues(transform.mtx_); }
    bool IsIdentity() const { return mtx_ == identityMatrix_; }

    Matrix& PostConcat(const Values& transform);
    Matrix& PostConcat(const Matrix& transform) { return PostConcat(transform.mtx_); }
    Matrix& PreConcat(const Values& transform);
    Matrix& PreConcat(const Matrix& transform) { return PreConcat(transform.mtx_); }
    Matrix& SetConcat(const Values& a, const Values& b);
    Matrix& SetConcat(const Matrix& a, const Matrix& b) { return SetConcat(a.mtx_, b.mtx_); }

    Matrix& PostTranslate(float x, float y);
    Matrix& PreTranslate(float x, float y);
    Matrix& PostScale(float x, float y, float px = 0, float py = 0);
    Matrix& PreScale(float x, float y, float px = 0, float py = 0);
    Matrix& PostRotate(float angle, float px = 0, float py = 0);

    Matrix& SetTranslate(float x, float y) { return Set(TranslateTemporary(x, y)); }
    Matrix& SetScale(float x, float y, float px = 0, float py = 0) {
        return Set(ScaleTemporary(x, y, px, py));
    }
    Matrix& SetRotate(float angle, float px = 0, float py = 0) { return Set(RotateTemporary(angle, px, py)); }

    void MapPoints(float& x, float& y) const {
        const float mappedX = x * mtx_[0] + y * mtx_[3] + mtx_[6];
        y = x * mtx_[1] + y * mtx_[4] + mtx_[7];
        x = mappedX;
    }

    bool Equals(const Matrix& other) const { return *this == other; }
    bool operator==(const Matrix&) const = default;

private:
    static constexpr Values identityMatrix_ = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    Values mtx_ = identityMatrix_;
};

}  // namespace framework
