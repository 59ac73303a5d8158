#pragma once

#include <memory>

#include "app/render/GlApi.h"
#include "app/render/Texture.h"

// An off-screen picture with its own depth buffer: a camera draws into it, and the picture is
// then drawn as a texture (the scope's view).
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool complete() const { return complete_; }
    void Bind() const;            // draws go here, over the whole target
    static void BindScreen();     // draws go to the window again
    const Texture& picture() const { return *colour_; }
    int width() const { return colour_->width(); }
    int height() const { return colour_->height(); }

private:
    std::unique_ptr<Texture> colour_;
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    bool complete_ = false;
};
