// AppData: creation, set-up and the small queries.
#include "game/shell/app_data.h"

#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/online/http.h"
#include "framework/text/language.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/master_rows.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/settings.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_pad.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_match.h"
#include "game/world/school/school_manager.h"

namespace game {

namespace {

constexpr int STORAGE_ACCESS = 2;
constexpr int STORAGE_SHARE = 8;
// At 512 by 512 in ARGB32 each atlas holds 512 * 512 * 4 bytes, or 1 MiB, of pixels.
constexpr int ATLAS_COUNT = 10;
constexpr int ATLAS_SIZE = 512;
constexpr int LOW_DEPTH_BITS = 16;

using PackSlot = std::unique_ptr<ResourceManager> AppData::*;

/// Null for the records that are read directly or have a field of their own.
PackSlot SlotOf(int rsId) {
    // SetResourceManager and GetResourceManager both find their slot here, so a new pack needs its
    // own case; without one the first throws and the second returns null.
    switch (rsId) {
        case AppData::RSRES_COM: return &AppData::resCom_;
        case AppData::RSRES_RODOVOVI: return &AppData::resRodovovi_;
        case AppData::RSRES_RODOVOVI_BODY: return &AppData::resRodovoviBody_;
        case AppData::RSRES_RODOVOVI_HEAD: return &AppData::resRodovoviHead_;
        case AppData::RSRES_RODOVOVI_HELMET: return &AppData::resRodovoviHelmet_;
        case AppData::RSRES_RODOVOVI_GLOVE: return &AppData::resRodovoviGlove_;
        case AppData::RSRES_RODOVOVI_BAT: return &AppData::resRodovoviBat_;
        case AppData::RSRES_RODOVOVI_MAPCHIP: return &AppData::resMapChipRodovoviMatch_;
        case AppData::RSRES_RODOVOVI_MAPCHIPMAIN: return &AppData::resMapChipMain_;
        case AppData::RSRES_RODOVOVI_MAPCHIPEQUIPMENT: return &AppData::resMapChipRodovoviEquipment_;
        case AppData::RSRES_RODOVOVI_REFEREE: return &AppData::resRodovoviReferee_;
        case AppData::RSRES_RODOVOVI_DIGEST: return &AppData::resRodovoviDigest_;
        case AppData::RSRES_RODOVOVI_COM: return &AppData::resRodovoviCom_;
        case AppData::RSRES_RODOVOVI_HUMAN_BODY: return &AppData::resRodovoviHumanBody_;
        case AppData::RSRES_RODOVOVI_EVENT: return &AppData::resRodovoviEvent_;
        default: return nullptr;
    }
}

/// The pictures and animations that the loaded pack lists but that would not load. Entries of another pack
/// ("../") come with a later load.
Vector<std::string> EntriesNotLoaded(const ResourceManager& pack) {
    Vector<std::string> lost;
    const auto check = [&](int list, const auto& loaded) {
        const Vector<std::string>& entries = pack.list_[list];
        for (int id = 0; id < entries.Size(); ++id) {
            // The file name ends at the first comma; without a comma find gives npos and the whole
            // entry is taken.
            const std::string file = entries[id].substr(0, entries[id].find(','));
            const bool own = !file.empty() && !file.starts_with("..");
            // The size is tested first, because the loaded list may be shorter than the list of
            // entries.
            if (own && (id >= loaded.Size() || !loaded[id])) lost.Add(file);
        }
    };
    check(ResourceManager::RES_IMAGE, pack.img);
    check(ResourceManager::RES_SEB, pack.seb);
    return lost;
}

/// A failure here shows later, when the first record is read or written.
void SetUpRecordStores() {
    try {
        RecordStore::SetPreferenceMode(true);
        if (!RecordStore::Setup()) {
            RecordStore::CreateRecordStore();
            // Told only when the store has just been created, not on later starts.
            OnlineLayer::GetInstance().OnRecordStoreCreated();
        }
    } catch (const std::exception& e) {
        Log::Info(e);
    }
}

}  // namespace

AppData::AppData() = default;
// Defined here, where the included classes are complete, because a std::unique_ptr member needs
// its full type to be destroyed.
AppData::~AppData() = default;

AppData& AppData::GetInstance() {
    // CreateBare sets `instance_` before Init runs, so a call to GetInstance from inside Init gets
    // the object being set up instead of starting a second one.
    if (!instance_) CreateBare().Init();
    return *instance_;
}

AppData& AppData::CreateBare() {
    instance_ = new AppData;
    return *instance_;
}

void AppData::Init() {
    Canvas::GetInstance();
    UserData::GetInstance();
    GameManager::GetInstance();
    SchoolManager::GetInstance();

    platform_ = Config::GetPlatform();
    Config::Init(IApplication::GetProperty("MIDlet-Jar-URL").value_or(""));
    InitStorage();
    SurfaceManager::Setup();

    frmBoot_ = std::make_shared<BootForm>();
    frmTitle_ = std::make_shared<TitleForm>();
    frmRodovovi_ = std::make_shared<RodovoviForm>();
    frmRodovoviMatch_ = std::make_shared<RodovoviMatchForm>();
    camera = &GameCamera::GetInstance();
}

void AppData::InitStorage() {
    SetUpRecordStores();
    // A file's position in this list is the RSRES_ number that ReadRecord is given later.
    RecordStore::SetResourceFiles(Vector<std::string>::From(RSFILENAMESS));
    Storage::Setup(STORAGE_ACCESS, STORAGE_SHARE, "vastrel/" + Config::APPLI_NAME);
    Encrypter::SetEncryptionKey(Settings::RecordKey());
    AssetReader::SetSecurity({}, true);
}

void AppData::Setting() {
    if (MyConfig::DEBUG_CHECK_PLAYTIME_RATE != DAY_SECOND1)
        Set_daySeconde(MyConfig::DEBUG_CHECK_PLAYTIME_RATE);
}

// `day_second` is the real length of a game month in seconds, and FRAME_TIME1 the clock units that
// pass per frame. For 240 that is 432000 / 4800 = 90, for 60 it is 360. The division drops the
// remainder, and beyond 21600 seconds the result would be 0. The check keeps a zero from reaching
// the division and leaves both values untouched when it throws.
void AppData::Set_daySeconde(int day_second) {
    if (day_second <= 0) throw ArgumentException("a month must last at least a second");
    DAY_SECOND1 = day_second;
    FRAME_TIME1 = WEEK_SECOND * WEEKDAY_NUM / (day_second * BASE_FRAMERATE);
}

// Takes ownership. A pack already in the slot is destroyed, so pointers from an earlier
// GetResourceManager for this number become invalid.
void AppData::SetResourceManager(int rsId, std::unique_ptr<ResourceManager> res) {
    const PackSlot slot = SlotOf(rsId);
    if (!slot) throw Exception("未対応のリソースID : " + std::to_string(rsId));
    this->*slot = std::move(res);
}

void AppData::LoadTitlePack() {
    if (resTitle_) resTitle_->Dispose();
    resTitle_ = std::make_unique<ResourceManager>();
    resTitle_->packName_ = std::string(RSFILENAMESS[RSRES_TITLE]) + ".dat";
    ReadingContentFile(resTitle_->packName_,
                       [this] { resTitle_->Load(RecordStore::ReadRecord(RS_RESOURCE, RSRES_TITLE)); });
    // Every picture of the title only decorates it, and its menu works without them.
    const Vector<std::string> lost = EntriesNotLoaded(*resTitle_);
    // Judged afresh on each load, so a whole pack loaded later clears the flag.
    titlePackDamaged_ = !lost.IsEmpty();
    if (titlePackDamaged_) {
        Log::DebugLog(fmt::format("{} is damaged: {} would not load, and the title is drawn without them",
                                  resTitle_->packName_, fmt::join(lost, ", ")));
    }
}

// Gives the notice once. The told flag is touched only if the pack is damaged, so calls made while
// it is whole do not use the notice up.
std::optional<std::string> AppData::TakeTitlePackNotice() {
    if (!titlePackDamaged_ || std::exchange(titlePackDamageTold_, true)) return std::nullopt;
    return MyFormBase::LT(
        "「<0>」の絵の一部が壊れているため、<br>その絵なしで表示します。<br>"
        "アプリを再インストールすると直ります。",
        resTitle_->packName_);
}

// Null means either an empty slot or a number without one; RSRES_TITLE is of the second kind even
// when its pack is loaded. AppData keeps ownership.
ResourceManager* AppData::GetResourceManager(int rsId) const {
    const PackSlot slot = SlotOf(rsId);
    return slot ? (this->*slot).get() : nullptr;
}

void AppData::InitImageAtlas() {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    atlases.SetEnable(true);
    for (int id = 0; id < ATLAS_COUNT; ++id) {
        atlases.CreateImageAtlas(id, ATLAS_SIZE, ATLAS_SIZE, Image::Format::ARGB32);
    }
}

// True if `key` was pressed, whatever the labels, or if a soft key was pressed that now carries
// this label. With SOFT_MODORU on the right only, KEY_SOFT2 counts through the label and KEY_SOFT1
// does not. `softlabel` must be from 0 to 31.
bool AppData::IsPushSoftLabel(int softlabel, int key) {
    Canvas& canvas = Canvas::GetInstance();
    const char* label = softLabels_[softlabel];
    return (canvas.GetSoftLabelL() == label && canvas.CheckKeyPulse(Canvas::KEY_SOFT1)) ||
           canvas.CheckKeyPulse(key) ||
           (canvas.GetSoftLabelR() == label && canvas.CheckKeyPulse(Canvas::KEY_SOFT2));
}

int AppData::Get_monthNum() const {
    return Get_monthNum(Save().ints[SAVEI_YEAR], Save().ints[SAVEI_MONTH]);
}

int AppData::GetSeason() const {
    return save_ ? GetSeason(save_->ints[SAVEI_MONTH]) : SEASON_SPRING;
}

// `month` counts from 0. Months 2 to 4 are spring, 5 to 7 summer and 8 to 10 autumn. Winter, 11, 0
// and 1, wraps round the year's end, so it is tested first from both sides.
int AppData::GetSeason(int month) {
    constexpr int MARCH = 2, JUNE = 5, SEPTEMBER = 8, DECEMBER = 11;
    if (month < MARCH || month >= DECEMBER) return SEASON_WINTER;
    if (month < JUNE) return SEASON_SPRING;
    return month < SEPTEMBER ? SEASON_SUMMER : SEASON_AUTUMN;
}

// Months 3 to 7 give 0, 8 to 11 give 1, and 0 to 2 give 2. December still belongs to the second
// part here, though GetSeason counts it as winter.
int AppData::Get_semesterIndex() const {
    constexpr int APRIL = 3, SEPTEMBER = 8, DECEMBER = 11;
    const int month = Save().ints[SAVEI_MONTH];
    if (month < APRIL || month > DECEMBER) return 2;
    return month < SEPTEMBER ? 0 : 1;
}

std::string AppData::Get_newsTitleName() {
    return Language::LT("<0>だより", UserData::GetInstance().Get_myTeamData().Get_name2());
}

std::string AppData::GetHttpErrorText() const {
    const std::string text = Http::GetErrorText();
    return text.empty() ? Language::LT("通信を許可し電波状況<br>を確認して下さい") : text;
}

bool AppData::IsTopForm(const FormBase* formBase) const {
    return FormManager::GetInstance().GetTopForm().get() == formBase;
}

int AppData::GetTopFormId() const {
    return Require(FormManager::GetInstance().GetTopForm()).GetId();
}

bool AppData::Push(std::shared_ptr<FormBase> form) {
    FormManager& forms = FormManager::GetInstance();
    return forms.Push(forms.GetCurrentForm().get(), std::move(form));
}

bool AppData::RemoveAllMenuForms() {
    FormManager& forms = FormManager::GetInstance();
    // Runs downwards so that a Pop shifts only forms already looked at. The number must be tested
    // before the cast, which does not check the type itself.
    for (int i = forms.GetFormsNum() - 1; i >= 0; --i) {
        const auto form = forms.GetForm(i);
        if (form->GetId() == FORMID_SUB && static_cast<SubForm&>(*form).IsMenu()) forms.Pop(form);
    }
    return true;
}

// Puts each row at the index equal to its id, leaving null in the gaps: ids 3 and 1 give null, row
// 1, null, row 3. An empty list gives a single null entry, and of two rows with the same id the
// later one remains. Ids must not be negative.
Table<EventData> AppData::AdjustDataList(Vector<std::unique_ptr<EventData>> list) {
    int lastId = 0;
    for (const auto& row : list) lastId = std::max(lastId, row->id_);

    Vector<std::unique_ptr<EventData>> byId;
    byId.SetSize(lastId + 1);
    for (auto& row : list) {
        const int id = row->id_;
        byId[id] = std::move(row);
    }

    Table<EventData> table;
    for (auto& row : byId) table.Add(std::move(row));
    return table;
}

MapchipMain* AppData::GetMapchipMain(int addressX, int addressY) const {
    // The row test comes first: with no rows it returns before row 0 is asked for its width. That
    // width is taken to hold for every row.
    if (addressY < 0 || addressY >= mapchipMain_.Size()) return nullptr;
    if (addressX < 0 || addressX >= mapchipMain_[0].Size()) return nullptr;
    return mapchipMain_[addressY][addressX].get();
}

bool AppData::IsLowBit(const Graphics& g) {
    return g.GetDepthBits() <= LOW_DEPTH_BITS;
}

bool AppData::Is_hideOn() {
    return MyConfig::DEBUG_CMD && GamePad::GetInstance().hide_;
}

bool AppData::IsAmazon() {
    return Config::BUILD_TYPE == Config::BUILD_TYPE_AMAZON;
}

bool AppData::IsLanguageEnglish() {
    if (Language::Japanese()) return false;
    const std::string code = Language::GetLanguageCode();
    // The code must match in full, so English with another region code does not count.
    return code == "en-US" || code == Language::ORVANE_ENGLISH;
}

void AppData::LogOut(const std::string& str) {
    // DEBUG_PTW silences this output even when PRINT is set.
    if (Config::PRINT && !MyConfig::DEBUG_PTW) Log::Info(str);
}

}  // namespace game
