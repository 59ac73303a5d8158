#include "tools/soundgen/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/OnePoleFilter.h"
#include "tools/soundgen/SoundBuffer.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kRate = SoundBuffer::kSampleRate;
using Kind = OnePoleFilter::Kind;

// Band-limited noise that dies away: the bang of a shot, a puff, a rumble.
void AddNoiseBurst(SoundBuffer& sound, Noise& noise, double start, double decay, double lowCut, double highCut,
                   double gain) {
    OnePoleFilter high(Kind::HighPass, lowCut, kRate);
    OnePoleFilter low(Kind::LowPass, highCut, kRate);
    for (std::size_t i = SoundBuffer::IndexOf(start); i < sound.size(); ++i) {
        const double t = SoundBuffer::TimeOf(i) - start;
        sound.Add(i, gain * std::exp(-t / decay) * low.Process(high.Process(noise.Next())));
    }
}

// A low sine whose pitch falls as it starts: the weight behind a shot or a knock.
void AddThump(SoundBuffer& sound, double start, double pitch, double decay, double gain) {
    double phase = 0;
    for (std::size_t i = SoundBuffer::IndexOf(start); i < sound.size(); ++i) {
        const double t = SoundBuffer::TimeOf(i) - start;
        phase += kTwoPi * pitch * (1.0 + 2.0 * std::exp(-t / 0.012)) / kRate;
        sound.Add(i, gain * std::min(1.0, t / 0.002) * std::exp(-t / decay) * std::sin(phase));
    }
}

// A bell-like note: a sine and two overtones that fade sooner, a quick attack and a ringing
// decay. Keep `pitch` under a third of half the rate so the overtones do not fold back.
void AddChime(SoundBuffer& sound, double start, double pitch, double decay, double gain) {
    for (std::size_t i = SoundBuffer::IndexOf(start); i < sound.size(); ++i) {
        const double t = SoundBuffer::TimeOf(i) - start;
        const double tone = std::sin(kTwoPi * pitch * t) +
                            0.35 * std::exp(-t / (0.5 * decay)) * std::sin(kTwoPi * 2 * pitch * t) +
                            0.12 * std::exp(-t / (0.3 * decay)) * std::sin(kTwoPi * 3.01 * pitch * t);
        sound.Add(i, gain * std::min(1.0, t / 0.004) * std::exp(-t / decay) * tone / 1.5);
    }
}

// Metal on metal: a few short inharmonic resonances over a tick of noise.
void AddClick(SoundBuffer& sound, Noise& noise, double start, double pitch, double gain) {
    constexpr double kPartials[] = {1.0, 1.47, 2.09};
    OnePoleFilter high(Kind::HighPass, 3000, kRate);
    const std::size_t end = std::min(sound.size(), SoundBuffer::IndexOf(start + 0.06));
    for (std::size_t i = SoundBuffer::IndexOf(start); i < end; ++i) {
        const double t = SoundBuffer::TimeOf(i) - start;
        double ring = 0;
        for (std::size_t k = 0; k < std::size(kPartials); ++k)
            ring += std::exp(-t * static_cast<double>(k + 1) / 0.010) * std::sin(kTwoPi * pitch * kPartials[k] * t);
        const double tick = std::exp(-t / 0.0015) * high.Process(noise.Next());
        sound.Add(i, gain * (0.2 * ring + tick));
    }
}

// Air moving past: noise through a low-pass sweeping from one cutoff to another, swelling and
// fading over `duration`.
void AddSwish(SoundBuffer& sound, Noise& noise, double start, double duration, double cutoffFrom, double cutoffTo,
              double gain) {
    OnePoleFilter high(Kind::HighPass, 200, kRate);
    OnePoleFilter low(Kind::LowPass, cutoffFrom, kRate);
    const std::size_t end = std::min(sound.size(), SoundBuffer::IndexOf(start + duration));
    for (std::size_t i = SoundBuffer::IndexOf(start); i < end; ++i) {
        const double x = (SoundBuffer::TimeOf(i) - start) / duration;
        low.SetCutoff(cutoffFrom + (cutoffTo - cutoffFrom) * x);
        const double swell = std::sin(std::numbers::pi * x);
        sound.Add(i, gain * swell * swell * low.Process(high.Process(noise.Next())));
    }
}

std::vector<std::int16_t> Finish(SoundBuffer& sound, double peak) {
    sound.Normalise(peak);
    sound.FadeOut(0.02);
    return sound.ToPcm16();
}

// What sets each rifle's shot apart: how long it rings, how bright and sharp the bang is, how
// deep and heavy the thump under it.
struct Rifle {
    double length, bangDecay, bangCutoff, crack, thumpPitch, thumpDecay, tailDecay;
};
constexpr Rifle kRifles[] = {
    {0.45, 0.045, 3200, 0.50, 70, 0.080, 0.14}, {0.40, 0.035, 4200, 0.60, 85, 0.060, 0.10},
    {0.50, 0.055, 2600, 0.40, 62, 0.100, 0.16}, {0.42, 0.030, 5000, 0.70, 95, 0.050, 0.09},
    {0.55, 0.065, 2200, 0.35, 55, 0.120, 0.20}, {0.48, 0.050, 3600, 0.50, 75, 0.090, 0.15},
    {0.60, 0.080, 1800, 0.30, 48, 0.140, 0.24}, {0.38, 0.028, 4600, 0.80, 100, 0.045, 0.08},
    {0.52, 0.060, 3000, 0.45, 58, 0.110, 0.18}, {0.58, 0.070, 2400, 0.55, 52, 0.130, 0.22},
};

// A voice of the tunes: the weights of its first three partials, its attack in seconds and how
// steeply a note dies away over its length (1 a gentle fade, 4 a pluck); higher partials die sooner.
struct Voice {
    double partials[3];
    double attack;
    int steepness;
};
constexpr Voice kPad = {{1.0, 0.25, 0.08}, 0.25, 1};
constexpr Voice kBass = {{1.0, 0.5, 0.2}, 0.01, 2};
constexpr Voice kBell = {{1.0, 0.4, 0.15}, 0.005, 3};
constexpr Voice kPluck = {{1.0, 0.6, 0.35}, 0.003, 4};
constexpr Voice kFlute = {{1.0, 0.15, 0.05}, 0.06, 2};

// One note of `length` seconds, silent at its end. Pure arithmetic (Tone), so the same bytes
// on every machine.
void AddNote(SoundBuffer& sound, double start, double length, int midiNote, const Voice& voice, double gain) {
    const double hz = Tone::Frequency(midiNote);
    const std::size_t end = std::min(sound.size(), SoundBuffer::IndexOf(start + length));
    for (std::size_t i = SoundBuffer::IndexOf(start); i < end; ++i) {
        const double t = SoundBuffer::TimeOf(i) - start;
        const double left = 1 - t / length;
        double fade = 1;
        double tone = 0;
        for (int k = 0; k < 3; ++k) {
            for (int s = 0; s < voice.steepness; ++s) fade *= left;
            tone += voice.partials[k] * fade * Tone::Sine(hz * (k + 1) * t);
        }
        sound.Add(i, gain * std::min(1.0, t / voice.attack) * tone);
    }
}

// A tune of the background music: four bars of triads held by a pad, a bass on each chord's
// root and an arpeggio walking the chord an octave up. The menu's are bright and major, the
// duel's minor and driving, the campaign's slow and open.
constexpr int kTuneBars = 4;
constexpr double kTuneTail = 0.4;  // seconds for the last notes to ring out
struct TuneRecipe {
    const char* name;
    double bar;                  // seconds
    int chords[kTuneBars][3];    // MIDI notes, one triad a bar
    int stepCount;               // arpeggio steps a bar
    int steps[8];                // chord index per step (3 and up: an octave higher); -1 rests
    int bassEvery;               // steps between bass notes
    Voice lead;
};
constexpr TuneRecipe kTunes[] = {
    {"mainBgm1", 1.2, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 8, {0, 1, 2, 3, 4, 3, 2, 1}, 4, kBell},
    {"mainBgm2", 1.2, {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}}, 8, {0, 2, 1, 3, 2, 4, 3, 1}, 4, kBell},
    {"pvpBgm1", 1.0, {{57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {52, 56, 59}}, 8, {0, 0, 2, 0, 1, 0, 2, 3}, 2, kPluck},
    {"pvpBgm2", 1.0, {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {45, 49, 52}}, 8, {0, -1, 2, 0, 3, -1, 2, 1}, 2, kPluck},
    {"pveBgm1", 1.2, {{52, 55, 59}, {48, 52, 55}, {55, 59, 62}, {50, 54, 57}}, 4, {0, 1, 2, 1}, 4, kFlute},
    {"pveBgm2", 1.2, {{45, 48, 52}, {52, 55, 59}, {53, 57, 60}, {48, 52, 55}}, 4, {0, 2, 3, 2}, 4, kFlute},
};

}  // namespace

std::vector<SoundBank::Sound> SoundBank::All() {
    std::vector<Sound> sounds;
    for (int rifle = 0; rifle < static_cast<int>(std::size(kRifles)); ++rifle)
        sounds.push_back({std::to_string(rifle) + "Gun", Shot(rifle)});
    for (int score = 1; score <= 30; ++score) sounds.push_back({std::to_string(score) + "point", ScoreCall(score)});
    sounds.push_back({"GetDiamond", Sparkle()});
    sounds.push_back({"aim", Aim()});
    sounds.push_back({"holster", Holster()});
    sounds.push_back({"takeout", TakeOut()});
    sounds.push_back({"reload", Reload()});
    sounds.push_back({"silencerShot", SilencedShot()});
    sounds.push_back({"Click", Click()});
    sounds.push_back({"Purchase", Purchase()});
    sounds.push_back({"Prize", Prize()});
    sounds.push_back({"Victory", Victory()});
    sounds.push_back({"Defeat", Defeat()});
    for (int tune = 0; tune < static_cast<int>(std::size(kTunes)); ++tune) sounds.push_back({kTunes[tune].name, Tune(tune)});
    return sounds;
}

std::vector<std::int16_t> SoundBank::Shot(int rifle) {
    const Rifle& r = kRifles[rifle];
    SoundBuffer sound(r.length);
    Noise noise(1 + 7919 * static_cast<std::uint32_t>(rifle));
    AddNoiseBurst(sound, noise, 0, 0.004, 2000, 9000, r.crack);
    AddNoiseBurst(sound, noise, 0, r.bangDecay, 80, r.bangCutoff, 1.6);
    AddNoiseBurst(sound, noise, 0.01, r.tailDecay, 60, 900, 0.5);
    AddThump(sound, 0, r.thumpPitch, r.thumpDecay, 0.9);
    return Finish(sound, 0.9);
}

std::vector<std::int16_t> SoundBank::SilencedShot() {
    SoundBuffer sound(0.3);
    Noise noise(4242);
    AddNoiseBurst(sound, noise, 0, 0.02, 150, 1100, 1.5);
    AddNoiseBurst(sound, noise, 0, 0.002, 1500, 6000, 0.3);
    AddThump(sound, 0, 90, 0.025, 0.5);
    return Finish(sound, 0.55);
}

// Short beeps and a closing chime a fifth above them: the higher the score, the higher the pitch,
// and one more beep for every ten points.
std::vector<std::int16_t> SoundBank::ScoreCall(int score) {
    constexpr double kBeepStep = 0.105;
    const int beeps = 1 + score / 10;
    const double pitch = 440.0 * std::pow(2.0, (score - 1) / 24.0);
    SoundBuffer sound((beeps - 1) * kBeepStep + 0.22);
    for (int beep = 0; beep + 1 < beeps; ++beep) AddChime(sound, beep * kBeepStep, pitch, 0.03, 0.7);
    AddChime(sound, (beeps - 1) * kBeepStep, pitch * 1.5, 0.07, 1.0);
    return Finish(sound, 0.8);
}

// A rising run of bright chimes with a glitter of tiny ones around it.
std::vector<std::int16_t> SoundBank::Sparkle() {
    constexpr double kRun[] = {1318.5, 1568.0, 1975.5, 2637.0, 3136.0};
    SoundBuffer sound(0.55);
    for (std::size_t note = 0; note < std::size(kRun); ++note)
        AddChime(sound, 0.055 * static_cast<double>(note), kRun[note], 0.09, 0.6);
    Noise scatter(77);
    for (int glint = 0; glint < 24; ++glint) {
        const double at = 0.225 * (scatter.Next() + 1);
        AddChime(sound, at, 3050 + 550 * scatter.Next(), 0.012, 0.18);
    }
    return Finish(sound, 0.75);
}

std::vector<std::int16_t> SoundBank::Aim() {
    SoundBuffer sound(0.28);
    Noise noise(11);
    AddSwish(sound, noise, 0, 0.24, 600, 2500, 1.0);
    AddClick(sound, noise, 0.22, 2600, 0.25);
    return Finish(sound, 0.6);
}

std::vector<std::int16_t> SoundBank::Holster() {
    SoundBuffer sound(0.4);
    Noise noise(12);
    AddSwish(sound, noise, 0, 0.3, 3000, 500, 1.0);
    AddClick(sound, noise, 0.3, 1900, 0.6);
    AddThump(sound, 0.3, 140, 0.02, 0.3);
    return Finish(sound, 0.6);
}

std::vector<std::int16_t> SoundBank::TakeOut() {
    SoundBuffer sound(0.4);
    Noise noise(13);
    AddClick(sound, noise, 0, 2100, 0.5);
    AddSwish(sound, noise, 0.04, 0.32, 500, 3200, 1.0);
    return Finish(sound, 0.65);
}

// The bolt: up, back, forward and locked, with the slide between.
std::vector<std::int16_t> SoundBank::Reload() {
    SoundBuffer sound(0.56);
    Noise noise(14);
    AddClick(sound, noise, 0.01, 2400, 0.7);
    AddSwish(sound, noise, 0.04, 0.12, 2500, 4000, 0.4);
    AddClick(sound, noise, 0.18, 2000, 0.8);
    AddSwish(sound, noise, 0.22, 0.1, 4000, 2500, 0.4);
    AddClick(sound, noise, 0.34, 2300, 0.9);
    AddClick(sound, noise, 0.44, 1700, 1.0);
    AddThump(sound, 0.44, 160, 0.02, 0.3);
    return Finish(sound, 0.7);
}

// A soft tick under the finger: the button took the press.
std::vector<std::int16_t> SoundBank::Click() {
    SoundBuffer sound(0.07);
    Noise noise(21);
    AddClick(sound, noise, 0, 2200, 0.6);
    AddThump(sound, 0, 420, 0.008, 0.25);
    return Finish(sound, 0.45);
}

// The till: two coins landing and a bright note a fifth above.
std::vector<std::int16_t> SoundBank::Purchase() {
    SoundBuffer sound(0.5);
    Noise noise(22);
    AddClick(sound, noise, 0, 3400, 0.5);
    AddClick(sound, noise, 0.07, 3900, 0.45);
    AddNote(sound, 0.1, 0.18, 83, kBell, 0.5);
    AddNote(sound, 0.2, 0.3, 90, kBell, 0.55);
    return Finish(sound, 0.7);
}

// A prize lands: a quick major arpeggio up two octaves.
std::vector<std::int16_t> SoundBank::Prize() {
    constexpr int kRun[] = {72, 76, 79, 84, 88, 91};
    SoundBuffer sound(0.75);
    for (std::size_t note = 0; note < std::size(kRun); ++note)
        AddNote(sound, 0.06 * static_cast<double>(note), 0.4, kRun[note], kBell, 0.4);
    return Finish(sound, 0.75);
}

// Won: a short fanfare climbing to a held chord.
std::vector<std::int16_t> SoundBank::Victory() {
    SoundBuffer sound(1.3);
    constexpr int kCall[] = {67, 72, 76};
    for (std::size_t note = 0; note < std::size(kCall); ++note)
        AddNote(sound, 0.13 * static_cast<double>(note), 0.2, kCall[note], kFlute, 0.45);
    for (const int note : {72, 76, 79, 84}) AddNote(sound, 0.39, 0.9, note, kFlute, 0.3);
    AddNote(sound, 0.39, 0.9, 48, kBass, 0.4);
    return Finish(sound, 0.75);
}

// Lost: three slow notes falling through a minor chord, a low one under the last.
std::vector<std::int16_t> SoundBank::Defeat() {
    SoundBuffer sound(1.4);
    constexpr int kFall[] = {67, 63, 60};
    for (std::size_t note = 0; note < std::size(kFall); ++note)
        AddNote(sound, 0.3 * static_cast<double>(note), note + 1 < std::size(kFall) ? 0.35 : 0.8, kFall[note], kPad, 0.5);
    AddNote(sound, 0.6, 0.8, 48, kBass, 0.4);
    return Finish(sound, 0.7);
}

std::vector<std::int16_t> SoundBank::Tune(int index) {
    const TuneRecipe& tune = kTunes[index];
    const double step = tune.bar / tune.stepCount;
    SoundBuffer sound(kTuneBars * tune.bar + kTuneTail);
    for (int bar = 0; bar < kTuneBars; ++bar) {
        const int* chord = tune.chords[bar];
        const double at = bar * tune.bar;
        for (int note = 0; note < 3; ++note) AddNote(sound, at, tune.bar, chord[note], kPad, 0.12);
        for (int beat = 0; beat < tune.stepCount; beat += tune.bassEvery)
            AddNote(sound, at + beat * step, tune.bassEvery * step, chord[0] - 12, kBass, 0.35);
        for (int beat = 0; beat < tune.stepCount; ++beat) {
            const int pick = tune.steps[beat];
            if (pick < 0) continue;
            AddNote(sound, at + beat * step, 1.8 * step, chord[pick % 3] + 12 * (pick / 3 + 1), tune.lead, 0.3);
        }
    }
    return Finish(sound, 0.6);
}

}  // namespace soundgen
