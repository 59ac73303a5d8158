/*
 * Renders scene depth as seen from the sun into a texture that the lit shader compares against.
 * Build runs once and must succeed first; then each update is Begin, the casters' draws, and End,
 * after which BindDepth offers the map to a later pass. Begin saves the caller's framebuffer and
 * viewport for End to put back.
 */
#include "app/render/ShadowMap.h"

#include "app/render/ShaderSources.h"

namespace {

// The sun's camera stands this far back from the square it sees, and sees this deep.
constexpr float kSunDistance = 150;
// Twice the distance, so the centre of the square lies midway through the depth range.
constexpr float kSunDepth = 300;

}  // namespace

// Needs the GL context still current; names left at zero were never created.
ShadowMap::~ShadowMap() {
    if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
    if (depth_) gl::DeleteTextures(1, &depth_);
}

bool ShadowMap::Build(gl::Dialect dialect, int size, std::string& error) {
    if (!program_.Build(dialect, shaders::kShadowVertex, shaders::kShadowFragment, error)) return false;
    size_ = size;
    gl::GenTextures(1, &depth_);
    gl::BindTexture(GL_TEXTURE_2D, depth_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering with the compare mode blends four depth tests, and this filter needs no
    // mipmaps.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Gives 1, lit, where the point is no farther from the sun than the stored depth.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLint previous = 0;
    gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so drawing to and reading from colour are switched off before
    // the completeness check.
    gl::DrawBuffers(1, &none);
    gl::ReadBuffer(GL_NONE);
    const bool complete = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) error = "the sun's depth map cannot be drawn into on this context";
    return complete;
}

// The direction must be unit length, as it is scaled by the sun's distance, and the half width
// must be above zero.
void ShadowMap::Begin(engine::Vector3 centre, float halfWidth, engine::Vector3 towardSun) {
    gl::GetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    gl::GetIntegerv(GL_VIEWPORT, previousViewport_);
    const engine::Vector3 eye = centre + towardSun * kSunDistance;
    // Forward serves as the up vector because a high sun would look almost along the usual one.
    const Matrix4 view = Matrix4::View(eye, engine::Quaternion::LookRotation(towardSun * -1.0f, engine::Vector3::Forward()));
    Matrix4 projection = Matrix4::Identity();
    projection.At(0, 0) = 1 / halfWidth;
    projection.At(1, 1) = 1 / halfWidth;
    // Maps depth 0 to 300 onto -1 to 1: the centre, 150 away, lands at 0.
    projection.At(2, 2) = 2 / kSunDepth;
    projection.At(2, 3) = -1;
    lightViewProjection_ = projection * view;

    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::Viewport(0, 0, size_, size_);
    // Scissor and depth mask both limit a clear, so they are set before it.
    gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Disable(GL_BLEND);
    // Single-sided surfaces such as leaves then cast shadows whichever side faces the sun.
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths slightly away from the sun, so lit surfaces do not shadow themselves.
    gl::PolygonOffset(2, 4);
    program_.Use();
    gl::UniformMatrix4fv(program_.Location("uLightViewProjection"), 1, GL_FALSE, lightViewProjection_.m.data());
    gl::Uniform1i(program_.Location("uTexture"), 0);
}

// Depth, blend, cull and scissor settings stay as Begin left them; the next pass must set its own.
void ShadowMap::End() {
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer_));
    gl::Viewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

void ShadowMap::BindDepth(int unit) const {
    gl::ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D, depth_);
    // Back to unit 0, so later texture binds do not replace the map on its own unit.
    gl::ActiveTexture(GL_TEXTURE0);
}
