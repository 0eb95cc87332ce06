// BootForm: the loader thread.
#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "game/match/ball.h"
#include "game/match/digest_msg.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/main.h"
#include "game/shell/master_data.h"
#include "game/shell/pictographs.h"
#include "game/shell/thread_pool.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/player.h"
#include "platform/fault.h"

namespace game {

namespace {

/// A little fewer than there are, so that the ring shows full before the end.
constexpr int LOAD_STEPS = 53;
constexpr int PAUSE_STEPS = 5;
constexpr int PAUSE_STEP_MILLIS = 50;
constexpr int POLL_MILLIS = 1;
constexpr int POLLS_PER_DOT_FRAME = 10;

constexpr Array PACKS = {AppData::RSRES_COM,
                         AppData::RSRES_RODOVOVI_MAPCHIPMAIN,
                         AppData::RSRES_RODOVOVI_MAPCHIP,
                         AppData::RSRES_RODOVOVI_MAPCHIPEQUIPMENT,
                         AppData::RSRES_RODOVOVI,
                         AppData::RSRES_RODOVOVI_BODY,
                         AppData::RSRES_RODOVOVI_HEAD,
                         AppData::RSRES_RODOVOVI_HELMET,
                         AppData::RSRES_RODOVOVI_GLOVE,
                         AppData::RSRES_RODOVOVI_BAT,
                         AppData::RSRES_RODOVOVI_REFEREE,
                         AppData::RSRES_RODOVOVI_DIGEST,
                         AppData::RSRES_RODOVOVI_COM,
                         AppData::RSRES_RODOVOVI_HUMAN_BODY,
                         AppData::RSRES_RODOVOVI_EVENT};

/// Runs `read`, and names the record's file in any error.
void ReadResourceRecord(int rsId, const std::function<void(Bytes)>& read) {
    ReadingContentFile(fmt::format("{}.dat", AppData::RSFILENAMESS[rsId]), [&] {
        Bytes record = RecordStore::ReadRecord(AppData::RS_RESOURCE, rsId);
        if (record.empty()) throw IOException("the file is missing or empty");
        read(std::move(record));
    });
}

/// What the loading screen says of a failed load: the loader's own words, then what the player can do.
std::string LoadFailureText(const std::exception& e) {
    const std::string failed = MyFormBase::LT("読み込みに失敗しました。");
    const auto* damaged = dynamic_cast<const DamagedFileException*>(&e);
    return damaged ? failed + "<br>" + damaged->PlayerMessage() : failed;
}

/// The answer's second field; nothing when that is no number.
std::optional<int> ParseVersion(ByteView answer) {
    try {
        return JInteger::ParseInt(StringUtil::Split(JString::New(answer), "<br>")[1]);
    } catch (const std::exception& e) {
        Log::Info(e);
        return std::nullopt;
    }
}

}  // namespace

void BootForm::Run() {
    loadMax_ = 0;
    loadCnt_ = 0;
    AnimateDots();
    try {
        CountDownRegistration();
        if (state_ == STATE_REGIST) Register();
        LoadAndCountStart();
        if (!IsOutdated()) Pause();
        loaderRuns_ = false;
        ChangeState(STATE_FINISH);
    } catch (const std::exception& e) {
        if (state_ == STATE_REGIST) {
            Log::Info(e);
            error_ = apdat_->GetHttpErrorText();
        } else {
            platform::ReportFault(
                fmt::format("could not start ({}/{}): {}; if the game's content is damaged or "
                            "from another build of the game, build or install it again",
                            loadCnt_.load(), loadMax_.load(), e.what()));
            if (state_ == STATE_LOAD) error_ = LoadFailureText(e);
        }
        loaderRuns_ = false;
        ChangeState(STATE_ERROR);
    }
}

void BootForm::CountDownRegistration() {
    Vector<int>& system = apdat_->sysSave_.ints;
    system[AppData::SYSSAVEI_VER] = std::max(system[AppData::SYSSAVEI_VER], AppData::APPLI_VERSION);
    const bool due = --system[AppData::SYSSAVEI_REGIST_WAIT] < 1;
    apdat_->SaveSystem();
    ChangeState(due && Config::REGIST_ENABLE ? STATE_REGIST : STATE_LOAD);
}

void BootForm::Register() {
    if (!Config::DEBUG_CMD) {
        latestVersion_ = ParseVersion(apdat_->CgiRegist("-1", "0"));
        apdat_->sysSave_.ints[AppData::SYSSAVEI_REGIST_WAIT] = AppData::REGIST_WAIT;
        apdat_->SaveSystem();
    }
    ChangeState(STATE_LOAD);
}

void BootForm::LoadAndCountStart() {
    const int64_t begin = JSystem::CurrentTimeMillis();
    Load();
    time_loadCal = JSystem::CurrentTimeMillis() - begin;
    Log::Info(fmt::format("loaded in {} ms", time_loadCal));
    Advance(apdat_->sysSave_.ints[AppData::SYSSAVEI_BOOT_NUM]);
    apdat_->SaveSystem();
}

/// The screen cuts it short when the decide key is pressed.
void BootForm::Pause() {
    for (bowWait_ = PAUSE_STEPS; bowWait_ > 0; --bowWait_) JThread::Sleep(PAUSE_STEP_MILLIS);
}

// A table or a pack that fails stops the start, named, rather than leaving the tables after it empty for the
// screens that read them later.
void BootForm::Load() {
    loadMax_ = LOAD_STEPS;
    loadCnt_ = 0;
    packsLoaded_ = false;
    ReadResourceRecord(AppData::RSRES_XLS, [this](Bytes record) {
        ++loadCnt_;
        LoadMasterTables(*apdat_, JarInflater(std::move(record)), [this] { ++loadCnt_; });
        loadCnt_ += 2;
    });
    LoadPacks();
    app_->RunOnUiThread([this] { LoadSounds(); }, true);
    Setting();
    app_->RunOnUiThread([this] { RegisterPictographs(*apdat_); }, true);
    packsLoaded_ = true;
}

void BootForm::LoadPacks() {
    for (const int rsId : PACKS) ThreadPool::QueueThread([this, rsId] { LoadResource(rsId); });
    for (int poll = 1; ThreadPool::IsWork(); ++poll) {
        if (poll % POLLS_PER_DOT_FRAME == 0) AnimateDots();
        JThread::Sleep(POLL_MILLIS);
    }
}

void BootForm::LoadResource(int rsId) {
    // The packs change hands on the UI thread, which may be drawing with them.
    app_->RunOnUiThread(
        [&] {
            if (ResourceManager* old = apdat_->GetResourceManager(rsId)) old->Dispose();
        },
        true);
    auto pack = std::make_unique<ResourceManager>();
    pack->packName_ = fmt::format("{}.dat", AppData::RSFILENAMESS[rsId]);
    ReadResourceRecord(rsId, [&](const Bytes& record) { pack->Load(record); });
    app_->RunOnUiThread([&] { apdat_->SetResourceManager(rsId, std::move(pack)); }, true);
    ++loadCnt_;
}

void BootForm::LoadSounds() {
    Main::SetJingle(nullptr, 0);
    if (apdat_->resSound_) apdat_->resSound_->Dispose();
    apdat_->resSound_ = std::make_unique<ResourceManager>();
    ResourceManager& sounds = *apdat_->resSound_;
    // Each sound is there, silent when its file cannot be decoded; so one that is missing is missing from
    // the list of sounds.
    const std::string folder = AppData::RSFILENAMESS[AppData::RSRES_SOUND];
    ReadingContentFile(folder + "/snd.txt", [&] {
        sounds.Load(folder);
        const auto sound = [&](int id) -> SoundBase& {
            SoundBase* found = sounds.GetSound(id);
            if (!found) throw IOException(fmt::format("sound {} is missing", id));
            return *found;
        };
        for (const int id : AppData::BGM) {
            sound(id).SetLoop(SoundBase::LOOP_ENDLESS);
            sound(id).SetSoundType(SoundBase::TYPE_MUSIC);
        }
        for (const int id : AppData::SE) sound(id).SetSoundType(SoundBase::TYPE_EFFECT);
    });
    ++loadCnt_;
}

void BootForm::Setting() {
    AppData& apdat = AppData::GetInstance();
    LinkMasterTables();
    apdat.SetEffectData();
    GameUtil::Setting();
    DigestMsg::Setting();
    DigestMsgManager::Setting();
    Map::Setting();
    Team::Setting();
    Player::Setting();
    Ball::Setting();
    SubForm::Setting();
    // The phases of the day are counted at the clock's pace from before the last step changes it.
    Require(apdat.frmRodovovi_).Setting();
    AppData::Setting();
}

}  // namespace game
