/*
 * Pairs a colour texture with a depth renderbuffer in one framebuffer. Bind sends draws there and
 * BindScreen sends them back to framebuffer 0, but only Bind sets the viewport, so the caller sets
 * the window's own afterwards.
 */
#include "app/render/RenderTarget.h"

RenderTarget::RenderTarget(int width, int height) : colour_(std::make_unique<Texture>(width, height, nullptr)) {
    gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_->id(), 0);
    gl::GenRenderbuffers(1, &depth_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Kept for the owner to ask before drawing, since construction itself reports no failure.
    complete_ = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    gl::DeleteRenderbuffers(1, &depth_);
    gl::DeleteFramebuffers(1, &framebuffer_);
}

void RenderTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::Viewport(0, 0, width(), height());
}

void RenderTarget::BindScreen() { gl::BindFramebuffer(GL_FRAMEBUFFER, 0); }
