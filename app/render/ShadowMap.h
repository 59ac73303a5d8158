#pragma once

#include <string>

#include "app/render/GlApi.h"
#include "app/render/Matrix4.h"
#include "app/render/ShaderProgram.h"
#include "engine/core/Math.h"

// The sun's depth picture of a square of the world: drawn from the sun before the view, then
// read by the lit shader to darken what something stands between it and the sun.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // False, with the reason, where the context has no depth textures to draw into.
    bool Build(gl::Dialect dialect, int size, std::string& error);

    // Binds the map to draw into and uses its program: the square of `halfWidth` metres about
    // `centre`, seen from the sun. The caller draws, then `End` puts back the target it had.
    void Begin(engine::Vector3 centre, float halfWidth, engine::Vector3 towardSun);
    void End();

    ShaderProgram& program() { return program_; }
    // World to the map's [-1, 1] cube.
    const Matrix4& lightViewProjection() const { return lightViewProjection_; }
    void BindDepth(int unit) const;

private:
    ShaderProgram program_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int size_ = 0;
    GLint previousFramebuffer_ = 0;
    GLint previousViewport_[4] = {};
    Matrix4 lightViewProjection_ = Matrix4::Identity();
};
