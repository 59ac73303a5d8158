/*
 * Keeps the playback clock of a source and tells the back end, if there is one, when it starts and
 * stops. Play resets the clock, Advance moves it, and every ending goes through Finish.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

namespace engine {
namespace {
AudioSystem& System() { return World::Current().Get<AudioSystem>(); }
}  // namespace

void AudioSource::Describe(FieldSet<AudioSource>& fields) {
    fields.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("priority", &AudioSource::priority)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mixGroup", &AudioSource::mixGroup);
}

float AudioSource::outputVolume() const { return volume * System().GroupVolume(mixGroup); }

void AudioSource::Play() {
    // Awake runs before the source is registered, so this asks what it will be, not what it is.
    if (!enabled() || !gameObject().activeInHierarchy()) {
        Log::Warning("audio source on \"" + gameObject().Path() + "\" is disabled and cannot play");
        return;
    }
    playing_ = true;
    time_ = 0;
    if (AudioBackend* backend = System().backend()) backend->Started(*this);
    // Started has already been sent, so even an empty clip gives the back end a matching Stopped.
    if (!clip || clip->length() <= 0) Finish();
}

void AudioSource::Stop() {
    if (playing_) Finish();
}

void AudioSource::Advance(float realSeconds) {
    if (!playing_) return;
    time_ += realSeconds * pitch;
    const float length = clip ? clip->length() : 0;
    if (time_ < length) return;
    // Keeps the overshoot so that loops stay in time: 2.3 seconds into a 2 second clip becomes
    // 0.3.
    if (loop && length > 0) time_ = std::fmod(time_, length);
    else Finish();
}

void AudioSource::Finish() {
    // Cleared before the back end is told: if it disables the source in reply, Stop finds nothing
    // playing and sends no second Stopped.
    playing_ = false;
    time_ = 0;
    if (AudioBackend* backend = System().backend()) backend->Stopped(*this);
}

void AudioSource::Awake() {
    // Testing enabled() here spares a disabled source the warning that Play would log.
    if (playOnAwake && enabled()) Play();
}

void AudioSource::OnEnable() { System().Register(*this); }

void AudioSource::OnDisable() {
    Stop();
    System().Unregister(*this);
}

}  // namespace engine
