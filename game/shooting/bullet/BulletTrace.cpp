/*
 * Colours the first sprite found on the mark or its children through a coroutine started once;
 * without a sprite nothing runs.
 */
#include "game/shooting/bullet/BulletTrace.h"

#include "engine/core/GameObject.h"
#include "game/data/AccessibilitySettings.h"

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void BulletTrace::Describe(engine::FieldSet<BulletTrace>& fields) { fields.Field("image", &BulletTrace::image); }

void BulletTrace::Start() {
    image = gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    if (image) StartCoroutine(Blink());
}

engine::Routine BulletTrace::Blink() {
    // Reduced motion: the mark shows red as long as it would blink, without flashing.
    if (AccessibilitySettings::ReducedMotion()) {
        // The handle is resolved again after every wait, since the sprite may be gone by then.
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kRed;
        // Two halves for each of 3 blinks at 0.3 s make 1.8 s, the same length as the loop below.
        co_await engine::WaitForSeconds{2 * kBlinks * kBlinkHalfSeconds};
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kWhite;
        co_return;
    }
    // Each pass ends on white, so the mark is left white after the last one.
    for (int i = 0; i < kBlinks; ++i) {
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kRed;
        co_await engine::WaitForSeconds{kBlinkHalfSeconds};
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kWhite;
        co_await engine::WaitForSeconds{kBlinkHalfSeconds};
    }
}
