/*
 * Blinks the sprite found on this object or its children; without one nothing starts. Each pass is
 * 0.3 s red and 0.3 s white, so three passes take 1.8 s.
 */
#include "game/shooting/bullet/BulletTrace.h"

#include "engine/core/GameObject.h"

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
    for (int i = 0; i < kBlinks; ++i) {
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kRed;
        co_await engine::WaitForSeconds{kBlinkHalfSeconds};
        // Fetched anew after the wait, because the sprite may have gone meanwhile.
        if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = kWhite;
        co_await engine::WaitForSeconds{kBlinkHalfSeconds};
    }
}
