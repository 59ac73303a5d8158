#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::SetGroupVolume(const std::string& group, float volume) {
    groupVolumes_[group] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::GroupVolume(const std::string& group) const {
    const auto found = groupVolumes_.find(group);
    return found == groupVolumes_.end() ? 1.0f : found->second;
}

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
