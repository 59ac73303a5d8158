#pragma once

#include <cstdint>

#include "app/render/GlApi.h"

// An RGBA texture with linear filtering: clamped at its edges (pictures, text), or repeated and
// mipmapped (the surfaces of models, which are seen far and small).
class Texture {
public:
    enum class Sampling { Clamped, RepeatedMipmapped };
    Texture(int width, int height, const std::uint8_t* rgba, Sampling sampling = Sampling::Clamped);  // rgba may be null: contents undefined
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Bind(int unit = 0) const;
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_;
    int height_;
};
