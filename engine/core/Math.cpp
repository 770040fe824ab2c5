/*
 * Converts rotations between quaternions, Euler angles and direction vectors, measures angles, and
 * reads hex colours. Both conversions go through entries of the rotation matrix, named
 * m<row><column>, whose columns are the rotated right, up and forward axes. Much of the branching
 * keeps a divisor away from zero or an argument inside the range of acos and asin.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstring>

namespace engine {

namespace {
float wrap_degrees(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle plus 360 can round to 360 itself, so the top sliver becomes 0 and the
  // result stays below 360.
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Vec3 Quat::to_euler() const {
  // Rotation matrix entries of q = Ry * Rx * Rz; m12 = -sin(pitch).
  Quat q = normalized();
  float m12 = 2.0f * (q.y * q.z - q.w * q.x);
  float pitch;
  float yaw;
  float roll;
  // Within about 0.26 degrees of vertical, yaw and roll turn about the same axis and only their
  // combination is known: euler(90, 50, 20) comes back as (90, 30, 0).
  if (std::fabs(m12) > 0.99999f) {
    // Looking straight up or down: roll folds into yaw.
    pitch = (m12 < 0 ? 90.0f : -90.0f);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    yaw = std::atan2(-m20, m00) * k_rad_to_deg;
    roll = 0;
  } else {
    pitch = std::asin(-m12) * k_rad_to_deg;
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    yaw = std::atan2(m02, m22) * k_rad_to_deg;
    roll = std::atan2(m10, m11) * k_rad_to_deg;
  }
  return {wrap_degrees(pitch), wrap_degrees(yaw), wrap_degrees(roll)};
}

Quat Quat::look_rotation(Vec3 dir, Vec3 up) {
  Vec3 f = dir.normalized();
  if (f.length_squared() < 1e-12f) return {};
  Vec3 r = cross(up, f);
  // With `up` parallel to f the cross product vanishes, so the z axis stands in: f = (0, 1, 0)
  // takes (0, 0, 1) and gives r = (-1, 0, 0).
  if (r.length_squared() < 1e-10f) r = cross(Vec3{0, 0, -1} * (f.y > 0 ? -1.0f : 1.0f), f);
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Here s is four times the component being solved for, and the others are divided by it. A
  // positive trace means w is above 0.5; otherwise the largest diagonal entry picks x, y or z.
  // Facing (0, 0, -1) has trace -1 and m11 = 1, so s = 4 and q = (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b takes the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations would divide by a sine close to zero, and a dot product rounded above 1
  // would make acos return NaN, so these are blended linearly and normalized.
  if (d > 0.9995f) {
    Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s;
  float wb = std::sin(t * th) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float angle_between(Vec3 a, Vec3 b) {
  float la = a.length();
  float lb = b.length();
  if (la < 1e-8f || lb < 1e-8f) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  return std::acos(clamp(dot(a, b) / (la * lb), -1.0f, 1.0f)) * k_rad_to_deg;
}

float angle_between(Quat a, Quat b) {
  // atan2 of the relative rotation keeps its precision for tiny angles.
  Quat r = a.normalized().conjugate() * b.normalized();
  float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  // The quaternion holds half the angle, hence the 2; fabs treats r and -r alike and keeps the
  // result within 180.
  return 2.0f * std::atan2(s, std::fabs(r.w)) * k_rad_to_deg;
}

bool parse_hex_color(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  // Alpha starts at 255, so the six-digit form is opaque. In "#ff8000" the pair "80" gives 8 * 16
  // + 0 = 128, or about 0.502.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + i * 2 + k])));
      unsigned d;
      if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
      else return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace engine
