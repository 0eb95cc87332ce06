/*
 * Checks that a clip's length comes from its Ogg data and that a source's playing state follows
 * from that length and the clock. No sound device is needed: the virtual clock moves only when a
 * test advances it, so the end of a clip can be pinned to the millisecond.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace platform {
namespace {

/// The bones of an Ogg Vorbis file: 4000 samples at 8000 Hz.
std::vector<uint8_t> HalfASecond() {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero bytes; a plain literal would end at the first one.
    const std::string file = "OggS\0\2"s + std::string(22, '\0') + "\1vorbis\0\0\0\0\1\x40\x1F\0\0"s +
                             "OggS\0\4\xA0\x0F\0\0\0\0\0\0"s;
    return {file.begin(), file.end()};
}

TEST(AudioClip, ReadsItsLengthAndRefusesAnyTruncatedHeader) {
    const auto bytes = HalfASecond();
    // 4000 samples * 1000 / 8000 Hz = 500 ms.
    EXPECT_EQ(AudioClip::FromOgg(bytes)->GetLengthMillis(), 500);
    for (const size_t size : {size_t{0}, size_t{20}, size_t{42}, bytes.size() - 1}) {
        EXPECT_EQ(AudioClip::FromOgg({bytes.begin(), bytes.begin() + size}), nullptr) << size;
    }
}

TEST(AudioSource, KeepsItsStatesWithoutADevice) {
    Clock::UseVirtual(0);
    AudioSource source;
    const auto playsAfter = [&](int millis) {
        Clock::Advance(millis);
        return source.IsPlaying();
    };
    source.SetClip(AudioClip::FromOgg(HalfASecond()));
    source.Play();
    EXPECT_TRUE(playsAfter(400));
    source.Rewind();
    // Only the rewind makes this hold: without it 400 + 499 ms would lie past the 500 ms end.
    EXPECT_TRUE(playsAfter(499));
    EXPECT_FALSE(playsAfter(1));

    source.SetLoop(true);
    // Turning looping on does not revive a source that has ended; it takes another Play.
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(playsAfter(1200));
    source.SetLoop(false);
    // After 1200 ms the loop is 200 ms into its third pass. With looping off that pass still plays
    // out its last 300 ms: 299 is inside, one more ends it.
    EXPECT_TRUE(playsAfter(299));
    EXPECT_FALSE(playsAfter(1));
}

}  // namespace
}  // namespace platform
