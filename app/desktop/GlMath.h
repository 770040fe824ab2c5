/*
 * Builds and combines the transforms that take a vertex from an object's own space to the screen:
 * trs() places the object in the world, view() brings the world into camera axes, and
 * perspective() projects the result. A product applies its right-hand factor first, so the chain
 * reads perspective * view * trs. The three builders start from the identity and write only the
 * entries they need, so they depend on the default values of `m`.
 */
#pragma once
// Column-major 4x4 matrices for the greybox renderer, in the engine's
// coordinates (+x right, +y up, +z forward) mapped onto OpenGL's clip space.
#include "engine/core/Math.h"

namespace app::desktop {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  // Columns lie one after another in memory: at(0, 3), the x of the translation, is m[12].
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
    // The columns are the object's rotated axes, each stretched by its own scale; the bottom row
    // stays 0, 0, 0, 1 from the identity.
    engine::Vec3 ax = q * engine::Vec3{1, 0, 0}, ay = q * engine::Vec3{0, 1, 0}, az = q * engine::Vec3{0, 0, 1};
    r.at(0, 0) = ax.x * s.x; r.at(1, 0) = ax.y * s.x; r.at(2, 0) = ax.z * s.x;
    r.at(0, 1) = ay.x * s.y; r.at(1, 1) = ay.y * s.y; r.at(2, 1) = ay.z * s.y;
    r.at(0, 2) = az.x * s.z; r.at(1, 2) = az.y * s.z; r.at(2, 2) = az.z * s.z;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }

  // World to camera space: camera-local x right, y up, z forward.
  static Mat4 view(engine::Vec3 eye, engine::Quat q) {
    // The conjugate undoes the rotation only for a unit quaternion.
    engine::Quat inv = q.conjugate();
    Mat4 r;
    engine::Vec3 ax = inv * engine::Vec3{1, 0, 0}, ay = inv * engine::Vec3{0, 1, 0}, az = inv * engine::Vec3{0, 0, 1};
    r.at(0, 0) = ax.x; r.at(1, 0) = ax.y; r.at(2, 0) = ax.z;
    r.at(0, 1) = ay.x; r.at(1, 1) = ay.y; r.at(2, 1) = ay.z;
    r.at(0, 2) = az.x; r.at(1, 2) = az.y; r.at(2, 2) = az.z;
    // The eye must land on the origin, so its negative is turned into camera axes: an unturned
    // camera at (0, 0, -5) gives t = (0, 0, 5), and the world's origin lies 5 ahead.
    engine::Vec3 t = inv * (-eye);
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }

  // The inverse (cofactors over the determinant); the identity for a singular matrix.
  Mat4 inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first row of cofactors times the first column is the determinant, so the products above
    // are reused.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    if (det == 0) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
  }

  // Perspective looking along +z (camera space) into OpenGL clip space.
  static Mat4 perspective(float fov_deg, float aspect, float near_clip, float far_clip) {
    Mat4 r;
    // The angle is the full vertical one: 90 degrees gives f = 1, and an aspect of 2 then scales x
    // by 0.5. The aspect must not be 0, nor the two clip distances equal.
    float f = 1.0f / std::tan(fov_deg * 0.5f * engine::k_deg_to_rad);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // After the divide by w, depth runs from -1 at the near plane to 1 at the far one. With near 1
    // and far 3 the two terms are 2 and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
    r.at(2, 2) = (far_clip + near_clip) / (far_clip - near_clip);
    r.at(2, 3) = -2.0f * far_clip * near_clip / (far_clip - near_clip);
    // Copies camera z into w, so the divide shrinks distant things; the identity's corner 1 must
    // be cleared, or w would be z + 1.
    r.at(3, 2) = 1;
    r.at(3, 3) = 0;
    return r;
  }
};

}  // namespace app::desktop
