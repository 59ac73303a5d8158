#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::EndOfFrame() {
    const float realSeconds = Time::unscaledDeltaTime();
    // By index: a back end may switch a source off when it is told that the source stopped.
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(realSeconds);
}

}  // namespace engine
