/*
 * Plays Ogg clips through SDL_mixer while keeping play time by the clock. A source claims the
 * mixer channel that matches its slot in `sources`; with no slot or no open device it stays silent
 * but still starts, runs and ends on time. Clips are decoded when first needed with the device
 * open. A change of looping reaches the mixer only through AudioDevice::Update, so that must run
 * regularly.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int NO_CHANNEL = -1;
constexpr int LOOP_FOREVER = -1;
/// Longer clips are music: decoded, they are too large to keep while no channel holds them.
constexpr int64_t MAX_KEPT_MILLIS = 8000;

bool deviceOpen = false;
AudioSource* sources[CHANNEL_COUNT] = {};

// The first byte is the lowest: 01 02 gives 0x0201, which is 513.
uint64_t LittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<uint8_t>(*byte);
    return value;
}

/// The last page of an Ogg file counts the samples; the Vorbis header in the first gives their rate.
std::optional<int64_t> OggLengthMillis(const std::vector<uint8_t>& bytes) {
    // The explicit length keeps the zero byte, which a plain C string would lose.
    constexpr std::string_view PAGE_START("OggS\0", 5);
    constexpr size_t SAMPLE_COUNT_AT = 6;
    constexpr size_t RATE_AT = 12;

    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t header = file.find("\x01vorbis");
    if (!file.starts_with(PAGE_START) || header == file.npos || header + RATE_AT + 4 > file.size()) return {};
    const size_t lastPage = file.rfind(PAGE_START);
    if (lastPage + SAMPLE_COUNT_AT + 8 > file.size()) return {};
    const uint64_t rate = LittleEndian(file.substr(header + RATE_AT, 4));
    const uint64_t samples = LittleEndian(file.substr(lastPage + SAMPLE_COUNT_AT, 8));
    // The limit keeps `samples * 1000` within 64 bits and also rejects the all-ones count that Ogg
    // uses for a page where no packet ends.
    if (rate == 0 || samples > UINT32_MAX) return {};
    // 66150 samples at 44100 per second give 1500 ms. The minimum of 1 matters because SetLoop
    // divides by the length.
    return std::max<int64_t>(static_cast<int64_t>(samples * 1000 / rate), 1);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    const auto path = Assets::Find(name);
    auto bytes = path ? Files::Read(*path) : std::nullopt;
    auto clip = bytes ? FromOgg(std::move(*bytes)) : nullptr;
    if (clip) clip->name_ = name;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::vector<uint8_t> bytes) {
    const auto length = OggLengthMillis(bytes);
    return length ? std::make_shared<AudioClip>(std::move(bytes), *length) : nullptr;
}

AudioClip::AudioClip(std::vector<uint8_t> bytes, int64_t lengthMillis)
    : bytes_(std::move(bytes)), lengthMillis_(std::max<int64_t>(lengthMillis, 1)) {}

AudioClip::~AudioClip() {
    FreeSamples();
}

Mix_Chunk* AudioClip::GetSamples() {
    // With the device closed this returns null without marking the clip undecodable, so a later
    // call can still decode it.
    if (samples_ || undecodable_ || !deviceOpen) return samples_;
    samples_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!samples_) {
        // Tried once: the sound stays silent from now on.
        undecodable_ = true;
        ReportFault("cannot decode the sound " + name_ + ": " + Mix_GetError() + "; it stays silent");
    }
    return samples_;
}

void AudioClip::FreeSamples() {
    if (samples_) Mix_FreeChunk(std::exchange(samples_, nullptr));
}

// When all 32 slots are taken the source keeps NO_CHANNEL for its whole life.
AudioSource::AudioSource() : channel_(NO_CHANNEL) {
    const auto free = std::ranges::find(sources, nullptr);
    if (free == std::end(sources)) return;
    *free = this;
    channel_ = static_cast<int>(free - sources);
}

AudioSource::~AudioSource() {
    Stop();
    if (channel_ != NO_CHANNEL) sources[channel_] = nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stopping comes first, so the channel no longer reads the old samples when they are freed
    // below.
    Stop();
    const auto previous = std::exchange(clip_, std::move(clip));
    if (!previous || previous->GetLengthMillis() <= MAX_KEPT_MILLIS) return;
    // `clip_` is already replaced, so this source counts as a holder only if the same clip was set
    // again. A freed clip keeps its Ogg bytes and is decoded anew when next played.
    if (std::ranges::none_of(sources,
                             [&](const auto* source) { return source && source->clip_ == previous; })) {
        previous->FreeSamples();
    }
}

void AudioSource::Play() {
    if (!clip_) return;
    StartChannel();
    started_ = true;
    startMillis_ = Clock::UptimeMillis();
}

void AudioSource::Stop() {
    started_ = false;
    if (IsAudible()) Mix_HaltChannel(channel_);
}

void AudioSource::Rewind() {
    if (IsPlaying()) Play();
}

bool AudioSource::IsPlaying() const {
    // `clip_` is not null here while `started_` is true: Play sets the flag only with a clip, and
    // SetClip clears it before changing the clip.
    return started_ && (loop_ || GetElapsedMillis() < clip_->GetLengthMillis());
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Judged under the old setting, so a clip that has already ended is not revived by turning the
    // loop on.
    started_ = IsPlaying();
    // Drops the finished rounds: 5000 ms into a looping 2000 ms clip becomes 1000 ms, leaving 1000
    // ms to play. Otherwise switching the loop off would end it at once.
    if (started_) startMillis_ = Clock::UptimeMillis() - GetElapsedMillis() % clip_->GetLengthMillis();
    loop_ = loop;
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (IsAudible()) Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

int64_t AudioSource::GetElapsedMillis() const {
    return Clock::UptimeMillis() - startMillis_;
}

bool AudioSource::IsAudible() const {
    return deviceOpen && channel_ != NO_CHANNEL;
}

void AudioSource::StartChannel() {
    if (!IsAudible() || !clip_->GetSamples()) return;
    // Volume set while the device was closed was only stored, so it is passed to the channel here.
    SetVolume(volume_);
    channelLoops_ = loop_;
    Mix_PlayChannel(channel_, clip_->GetSamples(), loop_ ? LOOP_FOREVER : 0);
}

// Brings the mixer in line after SetLoop. Loop turned on: the single pass plays out, then the
// channel restarts looping. Loop turned off: the mixer would repeat forever, so it is halted once
// the clock says the current round is over.
void AudioSource::FollowLoopSwitch() {
    if (!started_ || loop_ == channelLoops_) return;
    if (loop_ && !Mix_Playing(channel_)) StartChannel();
    if (!IsPlaying()) Stop();
}

bool AudioDevice::Open() {
    if (deviceOpen || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return deviceOpen;
    deviceOpen = Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
        // Balances the successful init above, so that a later Open starts from a clean state.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return deviceOpen;
}

void AudioDevice::Close() {
    if (!std::exchange(deviceOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update() {
    if (!deviceOpen) return;
    for (AudioSource* source : sources) {
        if (source) source->FollowLoopSwitch();
    }
}

}  // namespace platform
