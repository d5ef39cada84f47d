/*
 * Plain value types for positions and colours, and a 2D affine map for moving points between
 * coordinate spaces. Affine::Of builds a map from a placement, Then chains two maps, and Inverse
 * leads back.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;
  // Compares exactly, with no tolerance for rounding.
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3, Vec3) = default;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

// Red, green, blue, alpha, each 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(Color, Color) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Magenta() { return {1, 0, 1, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates, then translates. With translation (5, 0), 90 degrees and scale (2,
  // 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2), up to rounding.
  static Affine Of(Vec2 translation, float degrees, Vec2 scale) {
    const float rad = degrees * kDegreesToRadians;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and distances.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The inner map is applied first, and order matters: scale 2 with translation 5, given an inner
  // translation of 1, takes 0 to 7; the other way round gives 6.
  Affine Then(const Affine& inner) const {  // this ∘ inner
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis flattens the plane and cannot be undone; the result is then the
    // identity map.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one negated and put through the inverted linear part: scale 2
    // with translation 6 gives scale 0.5 with translation -3, so 8 goes back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace platform
