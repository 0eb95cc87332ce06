// The float 3-vector that positions and speeds are kept in.
#pragma once

namespace framework {

class Vector3D {
public:
    constexpr Vector3D() = default;
    constexpr Vector3D(float x, float y, float z) : x_(x), y_(y), z_(z) {}

    constexpr bool operator==(const Vector3D&) const = default;

    constexpr void Set(float x, float y, float z) { *this = {x, y, z}; }
    constexpr void Set(const Vector3D& v) { *this = v; }
    constexpr void Add(float x, float y, float z) { Set(x_ + x, y_ + y, z_ + z); }
    constexpr void Add(const Vector3D& v) { Add(v.x_, v.y_, v.z_); }
    /// Becomes u x v; this vector may be either of them.
    constexpr void Cross(const Vector3D& u, const Vector3D& v) {
        Set(u.y_ * v.z_ - u.z_ * v.y_, u.z_ * v.x_ - u.x_ * v.z_, u.x_ * v.y_ - u.y_ * v.x_);
    }
    static constexpr float Dot(const Vector3D& v1, const Vector3D& v2) {
        return v1.x_ * v2.x_ + v1.y_ * v2.y_ + v1.z_ * v2.z_;
    }
    /// Throws ArithmeticException for the zero vector.
    void Normalize();

    constexpr float GetX() const { return x_; }
    constexpr float GetY() const { return y_; }
    constexpr float GetZ() const { return z_; }
    constexpr void SetX(float x) { x_ = x; }
    constexpr void SetY(float y) { y_ = y; }
    constexpr void SetZ(float z) { z_ = z; }

    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

}  // namespace framework
