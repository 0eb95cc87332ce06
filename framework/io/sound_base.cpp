/*
 * Holds the clip and settings of a sound; the clip is released and looping changed on the UI
 * thread, and the channel is looked up by this object's address at each use.
 */
#include "framework/io/sound_base.h"

#include "framework/graphics/ui_thread.h"
#include "framework/io/sound_player.h"

namespace framework {

SoundBase::SoundBase(std::shared_ptr<platform::AudioClip> data, int type, int loop)
    : data_(std::move(data)), type_(type), loop_(loop) {}

void SoundBase::Dispose() {
    if (data_) OnUiThread([this] { data_.reset(); });
    type_ = TYPE_MUSIC;
}

void SoundBase::SetLoop(int loop) {
    OnUiThread([&] {
        loop_ = loop;
        if (platform::AudioSource* track = GetTrack()) track->SetLoop(loop == LOOP_ENDLESS);
    });
}

platform::AudioSource* SoundBase::GetTrack() const {
    return SoundPlayer::GetInstance().GetAudioSource(*this);
}

}  // namespace framework
