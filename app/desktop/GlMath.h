#pragma once
// Column-major 4x4 matrices for the greybox renderer, in the engine's
// coordinates (+x right, +y up, +z forward) mapped onto OpenGL's clip space.
#include "engine/core/Math.h"

namespace app::desktop {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
        r.at(row, c) = s;
      }
    return r;
  }

  // Translation * rotation * scale.
  static Mat4 trs(engine::Vec3 t, engine::Quat q, engine::Vec3 s) {
    Mat4 r;
    engine::Vec3 ax = q * engine::Vec3{1, 0, 0}, ay = q * engine::Vec3{0, 1, 0}, az = q * engine::Vec3{0, 0, 1};
    r.at(0, 0) = ax.x * s.x; r.at(1, 0) = ax.y * s.x; r.at(2, 0) = ax.z * s.x;
    r.at(0, 1) = ay.x * s.y; r.at(1, 1) = ay.y * s.y; r.at(2, 1) = ay.z * s.y;
    r.at(0, 2) = az.x * s.z; r.at(1, 2) = az.y * s.z; r.at(2, 2) = az.z * s.z;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }

  // World to camera space: camera-local x right, y up, z forward.
  static Mat4 view(engine::Vec3 eye, engine::Quat q) {
    engine::Quat inv = q.conjugate();
    Mat4 r;
    engine::Vec3 ax = inv * engine::Vec3{1, 0, 0}, ay = inv * engine::Vec3{0, 1, 0}, az = inv * engine::Vec3{0, 0, 1};
    r.at(0, 0) = ax.x; r.at(1, 0) = ax.y; r.at(2, 0) = ax.z;
    r.at(0, 1) = ay.x; r.at(1, 1) = ay.y; r.at(2, 1) = ay.z;
    r.at(0, 2) = az.x; r.at(1, 2) = az.y; r.at(2, 2) = az.z;
    engine::Vec3 t = inv * (-eye);
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }

  // Perspective looking along +z (camera space) into OpenGL clip space.
  static Mat4 perspective(float fov_deg, float aspect, float near_clip, float far_clip) {
    Mat4 r;
    float f = 1.0f / std::tan(fov_deg * 0.5f * engine::k_deg_to_rad);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (far_clip + near_clip) / (far_clip - near_clip);
    r.at(2, 3) = -2.0f * far_clip * near_clip / (far_clip - near_clip);
    r.at(3, 2) = 1;
    r.at(3, 3) = 0;
    return r;
  }
};

}  // namespace app::desktop
