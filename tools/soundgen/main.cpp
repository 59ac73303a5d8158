// Writes every sound of the game into a folder: soundgen OUTPUT_FOLDER
// (scripts/make-sounds.sh regenerates content/sounds with it).

#include <filesystem>
#include <iostream>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/SoundBuffer.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    // Wrong usage exits with 2, which a calling script can tell from the 1 of a failed run.
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // An existing folder is accepted, and missing parents are created too.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "soundgen: cannot make " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // All sounds are synthesised in memory before any file is written.
    const auto sounds = soundgen::SoundBank::All();
    for (const auto& sound : sounds) {
        const std::string path = (folder / (sound.name + ".wav")).string();
        // The header must carry the rate the samples were mixed at; another rate would change both
        // pitch and length. A failed write stops the run and keeps the earlier files.
        if (!soundgen::WavWriter::Write(path, sound.samples, soundgen::SoundBuffer::kSampleRate)) {
            std::cerr << "soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    std::cout << "soundgen: " << sounds.size() << " sounds in " << folder.string() << "\n";
    return 0;
}
