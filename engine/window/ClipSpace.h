#pragma once
// The one place where the engine's left-handed space meets OpenGL's right-handed one.
//
// The engine's camera looks along +z; OpenGL's looks along -z. The GL view matrix is the
// engine's with z turned round; x and y stay, so the picture is not mirrored. Front faces of
// engine meshes are clockwise on screen (see engine/render/Mesh.h), so GL is told GL_CW, and
// GL_CCW for a mirroring model matrix, whose triangles come out the other way round.
#include "engine/core/Matrix4x4.h"
#include "engine/render/RenderView.h"

#include <GL/glcorearb.h>

namespace engine::clip {

inline Matrix4x4 ViewMatrix(const Matrix4x4& engineWorldToCamera) {
    return Matrix4x4::Scale({1, 1, -1}) * engineWorldToCamera;
}

// OpenGL clip space from OpenGL camera space (depth -1 at the near plane, 1 at the far).
inline Matrix4x4 Projection(const RenderView& v) {
    Matrix4x4 p;
    const float n = v.nearClip, f = v.farClip;
    if (v.orthographic) {
        const float h = v.orthographicSize, w = h * v.aspect;
        p(0, 0) = 1.f / w;
        p(1, 1) = 1.f / h;
        p(2, 2) = -2.f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        return p;
    }
    const float t = 1.f / std::tan(v.fieldOfView * 0.5f * Mathf::Deg2Rad);
    p(0, 0) = t / v.aspect;
    p(1, 1) = t;
    p(2, 2) = (f + n) / (n - f);
    p(2, 3) = 2.f * f * n / (n - f);
    p(3, 2) = -1.f;
    p(3, 3) = 0.f;
    return p;
}

inline GLenum FrontFace(bool mirrored) {
    return mirrored ? GL_CCW : GL_CW;
}

} // namespace engine::clip
