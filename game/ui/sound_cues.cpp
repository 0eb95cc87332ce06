// AppData: effects, music and jingles.
#include <algorithm>

#include "framework/io/resource_manager.h"
#include "framework/io/sound_player.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/main.h"
#include "game/state/club/user_data.h"

namespace game {
namespace {

/// Frames of silence after a jingle before the music comes back.
constexpr int JINGLE_WAIT = 20;

/// Null before the sounds are loaded, and on the devices that get none.
SoundBase* AudibleSound(const AppData& apdat, int id) {
    if (apdat.platform_.starts_with("ap") || !apdat.resSound_) return nullptr;
    return apdat.resSound_->GetSound(id);
}

bool IsLeftOutOfDigest(int se) {
    return std::ranges::count(AppData::SE_NOTPLAY_DIGEST, se) > 0 && UserData::GetInstance().IsMatchForm() &&
           GameManager::GetInstance().IsDigest();
}

}  // namespace

void AppData::PlaySe(int se) {
    SoundBase* sound = AudibleSound(*this, se);
    if (sound && !IsLeftOutOfDigest(se)) SoundPlayer::GetInstance().Play(*sound);
}

void AppData::PlayBgm(int bgm) {
    SoundBase* tune = AudibleSound(*this, bgm);
    if (!tune || tune->GetState() == SoundBase::PLAYING) return;
    for (const int id : BGM) {
        SoundBase* other = resSound_->GetSound(id);
        if (other && other->GetState() == SoundBase::PLAYING) other->Stop();
    }
    SoundPlayer::GetInstance().Play(*tune);
}

void AppData::PlayJingle(int jingle) {
    if (!resSound_) return;
    Main::SetJingle(resSound_->GetSound(jingle), JINGLE_WAIT);
    PlaySe(jingle);
}

}  // namespace game
