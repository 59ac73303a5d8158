#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class AudioBackend;
class AudioSource;

// The world's audio: advances every playing source by the real frame time and tells the
// back end when sources start and stop. Without a back end it is silent but keeps time.
class AudioSystem : public WorldSystem {
public:
    // The back end is told about sources until it is unset: unset it before it goes, since the
    // world stops every playing source when it shuts down.
    void SetBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }

    // Mix groups: every source of a group is heard at its own volume times the group's (1 until
    // set; clamped to 0..1).
    void SetGroupVolume(const std::string& group, float volume);
    float GroupVolume(const std::string& group) const;

    // Sources take part while they are enabled.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    void EndOfFrame() override;

private:
    AudioBackend* backend_ = nullptr;
    std::vector<AudioSource*> sources_;
    std::map<std::string, float, std::less<>> groupVolumes_;
};

}  // namespace engine
