/*
 * Composes 2D affine transforms stored as nine row-major floats. Translation and scaling update
 * the affected elements in place, while rotation and the concatenations go through a full matrix
 * product. A nonzero pivot wraps the operation in two translations. Every mutator returns the
 * matrix itself so that calls chain, and the Temporary functions apply one Post operation to an
 * identity matrix.
 */
#include "framework/graphics/matrix.h"

#include <cmath>
#include <stdexcept>

#include "framework/base/fast_math.h"

namespace framework {
namespace {

void RejectNaN(float a, float b = 0) {
    if (std::isnan(a) || std::isnan(b)) throw std::invalid_argument("");
}

Matrix::Values Multiply(const Matrix::Values& left, const Matrix::Values& right) {
    Matrix::Values product{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                product[row * 3 + column] += left[row * 3 + k] * right[k * 3 + column];
        }
    }
    return product;
}

}  // namespace

Matrix Matrix::TranslateTemporary(float x, float y) {
    return Matrix().PostTranslate(x, y);
}

Matrix Matrix::ScaleTemporary(float x, float y, float px, float py) {
    return Matrix().PostScale(x, y, px, py);
}

Matrix Matrix::RotateTemporary(float angle, float px, float py) {
    return Matrix().PostRotate(angle, px, py);
}

Matrix& Matrix::SetValues(const Values& matrix) {
    mtx_ = matrix;
    return *this;
}

Matrix& Matrix::PostConcat(const Values& transform) {
    return SetConcat(mtx_, transform);
}

Matrix& Matrix::PreConcat(const Values& transform) {
    return SetConcat(transform, mtx_);
}

// The point meets `a` first, then `b`. Multiply fills its own array before mtx_ is written, so
// either argument may be mtx_ itself, as in PostConcat and PreConcat.
Matrix& Matrix::SetConcat(const Values& a, const Values& b) {
    return SetValues(Multiply(a, b));
}

Matrix& Matrix::PostTranslate(float x, float y) {
    RejectNaN(x, y);
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] += mtx_[row + 2] * x;
        mtx_[row + 1] += mtx_[row + 2] * y;
    }
    return *this;
}

// The offset passes through the present transform: after a scale of 2, PreTranslate(3, 0) stores 6
// and maps x = 1 to 8, where PostTranslate(3, 0) would map it to 5.
Matrix& Matrix::PreTranslate(float x, float y) {
    RejectNaN(x, y);
    for (int column = 0; column < 3; ++column) mtx_[6 + column] += x * mtx_[column] + y * mtx_[3 + column];
    return *this;
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
    RejectNaN(x, y);
    const bool pivot = px != 0 || py != 0;
    if (pivot) PostTranslate(-px, -py);
    for (int row = 0; row < 9; row += 3) {
        mtx_[row] *= x;
        mtx_[row + 1] *= y;
    }
    return pivot ? PostTranslate(px, py) : *this;
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
    RejectNaN(x, y);
    const bool pivot = px != 0 || py != 0;
    // Pre operations reach the point in reverse order of the calls, so the move of the pivot to
    // the origin is the last call, not the first.
    if (pivot) PreTranslate(px, py);
    for (int column = 0; column < 3; ++column) {
        mtx_[column] *= x;
        mtx_[3 + column] *= y;
    }
    return pivot ? PreTranslate(-px, -py) : *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
    RejectNaN(angle);
    const bool pivot = px != 0 || py != 0;
    if (pivot) PostTranslate(-px, -py);
    const float c = FastMath::Cos(angle);
    const float s = FastMath::Sin(angle);
    // With row vectors the sine stands in the first row: at 90 degrees (1, 0) maps to (0, 1).
    PostConcat(Values{c, s, 0, -s, c, 0, 0, 0, 1});
    return pivot ? PostTranslate(px, py) : *this;
}

}  // namespace framework
