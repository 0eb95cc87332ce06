/*
 * Shares the channels among the sounds and keeps volume and mute by type. A sound gets a port
 * number from GetPort, claims it with SetPort and is then found by its address. A sound that has
 * ended keeps its port until the next GetPort clears it.
 */
#include "framework/io/sound_player.h"

#include "framework/graphics/ui_thread.h"

namespace framework {

SoundPlayer& SoundPlayer::GetInstance() {
    if (!instance_) {
        OnUiThread([] {
            if (!instance_) instance_ = new SoundPlayer;
        });
    }
    return *instance_;
}

void SoundPlayer::Play(SoundBase& s) {
    s.Play(GetOutputVolume(s.type_), mute_[s.type_]);
}

void SoundPlayer::SetVolume(int type, int volume) {
    volume_[type] = volume;
    UpdateLoopingSounds(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
    mute_[type] = mute;
    UpdateLoopingSounds(type);
}

void SoundPlayer::ReflectVolumeAndMute() {
    UpdateLoopingSounds(SoundBase::TYPE_MUSIC);
    UpdateLoopingSounds(SoundBase::TYPE_EFFECT);
}

void SoundPlayer::UpdateLoopingSounds(int type) {
    OnUiThread([&] {
        // A sound that fails leaves the list.
        const Vector<SoundBase*> looping = playingList_;
        // SetVolume may end in Stop, which removes the sound from playingList_; the loop therefore
        // walks the copy.
        for (SoundBase* sound : looping) {
            if (sound->type_ == type) sound->SetVolume(GetOutputVolume(type), mute_[type]);
        }
    });
}

int SoundPlayer::GetPort(int priority) {
    for (int port = 0; port < PORT_COUNT; ++port) {
        // Clearing ended sounds first keeps them from blocking a channel or counting by their
        // priority below.
        if (port_[port].sound && !port_[port].component.IsPlaying()) RemovePort(port);
    }
    for (int port = 0; port < PORT_COUNT; ++port) {
        if (!port_[port].sound) return port;
    }
    // Every port holds a sound by now. A request of priority 1 looks for a sound of priority 0,
    // then of 1; if all four have priority 2, it gets NO_PORT.
    for (int weakest = SoundBase::MIN_PRIORITY; weakest <= priority; ++weakest) {
        for (int port = 0; port < PORT_COUNT; ++port) {
            if (port_[port].sound->priority_ == weakest) return port;
        }
    }
    return NO_PORT;
}

void SoundPlayer::SetPort(int port, SoundBase& sound) {
    port_[port].component.SetClip(sound.data_);
    // Replacing the pointer is what evicts the former sound: GetAudioSource no longer finds it and
    // returns null.
    port_[port].sound = &sound;
}

void SoundPlayer::RemovePort(int port) {
    port_[port].component.SetClip(nullptr);
    port_[port].sound = nullptr;
}

void SoundPlayer::RemovePort(const SoundBase& sound) {
    for (int port = 0; port < PORT_COUNT; ++port) {
        if (port_[port].sound == &sound) RemovePort(port);
    }
}

platform::AudioSource* SoundPlayer::GetAudioSource(const SoundBase& sound) {
    for (Port& port : port_) {
        if (port.sound == &sound) return &port.component;
    }
    return nullptr;
}

void SoundPlayer::AddPlayingList(SoundBase& sound) {
    if (!playingList_.Contains(&sound)) playingList_.Add(&sound);
}

void SoundPlayer::RemovePlayingList(SoundBase& sound) {
    playingList_.Remove(&sound);
}

}  // namespace framework
