/*
 * Builds WAV files in memory, byte by byte, and checks what the reader makes of them, then checks
 * clips that are looked up by name through the content library. The small string builders nest:
 * samples become the body of a chunk, chunks are joined, and Riff wraps the result, so a case can
 * spoil one field and keep the rest valid. The plain tests call the reader directly, while the
 * fixture tests go through the world's content, where an error also carries the path of the file.
 * The last test reads the game's own sounds and holds them to limits of format, length and
 * loudness.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavReader.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/SceneManager.h"
#include "support/engine/ContentFixture.h"

namespace enginetest {
namespace {

using engine::AudioClip;

// WAV numbers are little-endian, so the low byte goes first: 8000 is 0x1f40 and becomes 40 1f. The
// braces build the string from two characters, so a zero byte is kept and the result has two bytes
// for every value.
std::string U16(unsigned value) { return {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)}; }
std::string U32(std::uint32_t value) { return U16(value & 0xffff) + U16(value >> 16); }

// The size field counts the body alone, while a body of odd length is followed by a zero byte so
// that the next chunk starts at an even offset. "abc" is written with size 3 but takes four bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + U32(static_cast<std::uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// A "fmt " chunk; the block size follows from the rest unless given.
std::string Format(unsigned encoding, unsigned channels, std::uint32_t rate, unsigned bits, int blockAlign = -1) {
    // A block is one sample for every channel, in bytes: 2 channels of 8 bits give 2 * 8 / 8 = 2.
    // Only a negative argument asks for this, so a case can also pass a size that contradicts the
    // other fields.
    const unsigned block = blockAlign >= 0 ? static_cast<unsigned>(blockAlign) : channels * bits / 8;
    return Chunk("fmt ", U16(encoding) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits));
}

// The size covers all that follows it, so the 4 is for the "WAVE" tag; the eight bytes of "RIFF"
// and the size itself are not counted.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

// The cast keeps the two's complement bits, so -1000 becomes 0xfc18 and is written as 18 fc.
std::string Pcm16(const std::vector<std::int16_t>& samples) {
    std::string bytes;
    for (const std::int16_t s : samples) bytes += U16(static_cast<std::uint16_t>(s));
    return bytes;
}

TEST(AudioClipTest, WavFilesOfPcmReadIntoSamples) {
    struct Case {
        const char* name;
        std::string file;
        int sampleRate, channels;
        std::vector<std::int16_t> samples;
        float length;
    };
    // Samples of 8 bits are widened by (byte - 128) * 256: 0xff gives 127 * 256 = 32512 and 0x00
    // gives -32768. Its four bytes are two stereo frames, hence a length of 2 / 11025. The
    // explicit 4 is needed because the literal holds a zero byte. In the third case the data comes
    // before its format, so samples cannot be decoded in a single pass that converts each chunk as
    // it is met.
    const std::vector<Case> cases = {
        {"16-bit mono", Riff(Format(1, 1, 8000, 16) + Chunk("data", Pcm16({0, 1000, -1000, 32767, -32768}))), 8000, 1,
         {0, 1000, -1000, 32767, -32768}, 5 / 8000.0f},
        {"8-bit stereo, unsigned around 128", Riff(Format(1, 2, 11025, 8) + Chunk("data", std::string("\x80\xff\x00\x80", 4))), 11025, 2,
         {0, 32512, -32768, 0}, 2 / 11025.0f},
        {"other chunks, an odd one padded, data before the format",
         Riff(Chunk("LIST", "abc") + Chunk("data", Pcm16({7, -7})) + Format(1, 1, 22050, 16) + Chunk("cue ", "")),
         22050, 1, {7, -7}, 2 / 22050.0f},
        {"the highest rate", Riff(Format(1, 1, 192000, 16) + Chunk("data", Pcm16({5}))), 192000, 1, {5}, 1 / 192000.0f},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto clip = engine::WavReader::Read("beep", c.file, error);
        ASSERT_TRUE(clip) << c.name << ": " << error;
        EXPECT_EQ(clip->name(), "beep");
        EXPECT_EQ(clip->sampleRate(), c.sampleRate) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->samples(), c.samples) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), c.length) << c.name;
    }
}

TEST(AudioClipTest, AnythingButPlainPcmIsAClearError) {
    const std::string data = Chunk("data", Pcm16({1, 2}));
    struct Case {
        std::string file;
        std::string error;
    };
    // Where a limit is tested, the value lies just past it. At 8000 Hz, 8 bits and mono, 600 *
    // 8000 + 1 bytes are one sample more than 600 seconds; three 16-bit samples are 6 bytes, which
    // a stereo block of 4 does not divide. The short format chunk has 8 of its 16 bytes. A chunk
    // size of 0xffffffff would wrap round if added to an offset in 32 bits, and must still count
    // as running past the end.
    const std::vector<Case> cases = {
        {"", "not a RIFF WAVE file"},
        {"RIFX" + U32(4) + "WAVE", "not a RIFF WAVE file"},
        {"RIFF" + U32(4) + "AVI ", "not a RIFF WAVE file"},
        {Riff(data), "no \"fmt \" chunk"},
        {Riff(Format(1, 1, 8000, 16)), "no \"data\" chunk"},
        {Riff(Chunk("fmt ", U16(1) + U16(1) + U32(8000)) + data), "the \"fmt \" chunk is too short"},
        {Riff(Format(3, 1, 8000, 32) + data), "encoding 3 is not plain PCM (1)"},
        {Riff(Format(1, 1, 8000, 24) + data), "24 bits a sample: only 8 and 16 are read"},
        {Riff(Format(1, 3, 8000, 16) + data), "3 channels: only mono and stereo are read"},
        {Riff(Format(1, 0, 8000, 16) + data), "0 channels: only mono and stereo are read"},
        {Riff(Format(1, 1, 0, 16) + data), "sample rate 0 Hz: only 8000 to 192000 Hz are read"},
        {Riff(Format(1, 1, 1, 16) + data), "sample rate 1 Hz: only 8000 to 192000 Hz are read"},
        {Riff(Format(1, 1, 7999, 16) + data), "sample rate 7999 Hz: only 8000 to 192000 Hz are read"},
        {Riff(Format(1, 1, 192001, 16) + data), "sample rate 192001 Hz: only 8000 to 192000 Hz are read"},
        {Riff(Format(1, 1, 0xffffffffu, 16) + data), "sample rate 4294967295 Hz: only 8000 to 192000 Hz are read"},
        {Riff(Format(1, 1, 8000, 8) + Chunk("data", std::string(600 * 8000 + 1, '\x80'))),
         "the sound is longer than 600 seconds"},
        {Riff(Format(1, 1, 8000, 16, 4) + data), "block size 4 does not fit 1 channels of 16 bits"},
        {Riff(Format(1, 2, 8000, 16) + Chunk("data", Pcm16({1, 2, 3}))), "the sound data ends inside a sample"},
        {Riff(Format(1, 1, 8000, 16) + "data" + U32(100) + Pcm16({1, 2})), "the \"data\" chunk runs past the end of the file"},
        {Riff(Format(1, 1, 8000, 16) + "data" + U32(0xffffffffu)), "the \"data\" chunk runs past the end of the file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::WavReader::Read("bad", c.file, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

class AudioClipContentTest : public EngineTest {
protected:
    // Runs before the test body, so the audio types are registered by the time a template that
    // names AudioSource is read.
    AudioClipContentTest() { engine::RegisterAudioTypes(); }
    ContentFixture content;
};

TEST_F(AudioClipContentTest, ContentReadsAClipOnceAndFieldsNameIt) {
    // 4000 samples at 8000 Hz last the 0.5 seconds that are checked below through the source's
    // clip.
    content.Write("sounds/beep.wav", Riff(Format(1, 1, 8000, 16) + Chunk("data", Pcm16(std::vector<std::int16_t>(4000, 9)))));
    content.Write("sounds/noise.wav", "not a sound");
    content.Write("templates/Speaker.json", R"({"name": "Speaker", "components": [{"AudioSource":
        {"clip": "beep", "volume": 0.5, "pitch": 1.5, "loop": true, "priority": 10, "playOnAwake": true}}]})");
    content.Write("scenes/Range.json",
                  R"({"objects": [{"name": "Speaker", "components": [{"AudioSource": {"clip": "noise"}}]}]})");
    struct Case {
        std::string name;
        std::string error;  // empty when it loads
    };
    for (const Case& c : {Case{"beep", ""}, Case{"noise", "sounds/noise.wav: not a RIFF WAVE file"},
                          Case{"gone", "sounds/gone.wav: cannot open"},
                          Case{"../beep", "\"sounds/../beep.wav\" is not a content path"}}) {
        std::string error;
        const AudioClip* clip = AudioClip::Find(c.name, world.content(), error);
        EXPECT_EQ(clip != nullptr, c.error.empty()) << c.name << ": " << error;
        // Looks for the expected text anywhere in the message, so words the content library puts
        // around it do not matter.
        EXPECT_NE(error.find(c.error), std::string::npos) << "expected \"" << c.error << "\", got \"" << error << "\"";
    }

    std::string error;
    const engine::Template* speaker = world.content().FindTemplate("Speaker", error);
    ASSERT_TRUE(speaker) << error;
    const engine::GameObject* made = engine::Instantiate(*speaker);
    ASSERT_TRUE(made);
    const auto* source = made->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source && source->clip);
    // Compares addresses, not sounds: a second read of the file would give an equal clip at
    // another address.
    EXPECT_EQ(source->clip.Get(), AudioClip::Find("beep", world.content(), error)) << "read once";
    EXPECT_FLOAT_EQ(source->clip->length(), 0.5f);
    // 0.5 and 1.5 are exact in binary, so volume and pitch can be compared without a tolerance.
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_EQ(source->pitch, 1.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->priority, 10);
    // No frame has been stepped since Instantiate, so the sound must have started within that
    // call.
    EXPECT_TRUE(source->isPlaying()) << "played on awake";

    // A clip that cannot be read fails the whole scene load, and the reason is kept in the
    // operation. One step is enough for the failure to show.
    const auto operation = engine::SceneManager::LoadSceneAsync("Range");
    Step();
    EXPECT_TRUE(operation->failed);
    EXPECT_NE(operation->error.find("sounds/noise.wav: not a RIFF WAVE file"), std::string::npos) << operation->error;
}

// The sounds the game names, as the project's generator makes them into content/sounds.
class CommittedSoundsTest : public EngineTest {};

TEST_F(CommittedSoundsTest, AreShortMonoAndEachItsOwn) {
    std::vector<std::string> names = {"GetDiamond", "aim", "holster", "takeout", "reload", "silencerShot"};
    // With the six names above, 0Gun to 9Gun and 1point to 30point make 46 sounds, each of which
    // must load.
    for (int rifle = 0; rifle <= 9; ++rifle) names.push_back(std::to_string(rifle) + "Gun");
    for (int score = 1; score <= 30; ++score) names.push_back(std::to_string(score) + "point");
    std::set<std::vector<std::int16_t>> distinct;
    for (const std::string& name : names) {
        std::string error;
        const AudioClip* clip = AudioClip::Find(name, world.content(), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate(), 22050) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_GT(clip->length(), 0.1f) << name;
        EXPECT_LE(clip->length(), 0.6f) << name;
        // Taking the samples as int lets abs turn -32768 into 32768, which 16 bits cannot hold.
        const auto loudest = std::max_element(clip->samples().begin(), clip->samples().end(),
                                               [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 8000) << name << " is nearly silent";
        // The set compares whole sample lists, so inserting one that is already there returns
        // false, even when it came from a file of another name.
        EXPECT_TRUE(distinct.insert(clip->samples()).second) << name << " sounds like another";
    }
}

}  // namespace
}  // namespace enginetest
