/*
 * Uploads an RGBA picture to the GPU when constructed and frees it when destroyed, so a GL context
 * must be current at both moments.
 */
#include "app/render/Texture.h"

Texture::Texture(int width, int height, const std::uint8_t* rgba, Sampling sampling) : width_(width), height_(height) {
    gl::GenTextures(1, &id_);
    gl::BindTexture(GL_TEXTURE_2D, id_);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (sampling == Sampling::RepeatedMipmapped) {
        // Has to follow the upload, since the smaller levels are computed from level 0; the
        // mipmapped filter below needs them for the texture to be complete.
        gl::GenerateMipmap(GL_TEXTURE_2D);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return;
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { gl::DeleteTextures(1, &id_); }

void Texture::Bind(int unit) const {
    // The unit stays active afterwards, so a texture constructed later is bound on it too.
    gl::ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl::BindTexture(GL_TEXTURE_2D, id_);
}
