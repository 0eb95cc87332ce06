// TitleForm: the menu, the save slots and the start of a game.
#include "game/shell/title_form.h"

#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/touch_event.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/seb.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_base.h"
#include "framework/online/http.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/lib.h"
#include "game/shell/main_panel.h"
#include "game/shell/my_config.h"
#include "game/shell/online_layer.h"
#include "game/shell/rank_form.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/streaming_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "resources/common.h"

namespace game {

namespace {

constexpr const char* YES_NO = "はい\tいいえ";
// The positions of the labels in YES_NO; a dialog's result_ is compared with them.
constexpr int ANSWER_YES = 0;
constexpr int ANSWER_NO = 1;
// A dialog's value1_
constexpr int TAG_QUIT = 0;
constexpr int TAG_CARRY_OVER = 2;

/// Where the save menu opens, in the centred square.
constexpr Point SAVE_MENU{136, 157};

/// What the slots first say of a save that cannot be read; by row, the automatic save first.
constexpr Array<const char*, 2> MISSING_TEXTS = {
    "スロット<0>の中断データの<br>ファイル「<1>」が見つかりません。",
    "スロット<0>のセーブデータの<br>ファイル「<1>」が見つかりません。"};
constexpr Array<const char*, 2> DAMAGED_TEXTS = {
    "スロット<0>の中断データは<br>壊れていて読み込めません。<br>"
    "ファイル「<1>」は残してあります。",
    "スロット<0>のセーブデータは<br>壊れていて読み込めません。<br>"
    "ファイル「<1>」は残してあります。"};
/// The offer of the slot's other save, by the row that cannot be read.
constexpr Array<const char*, 2> OFFER_OTHER_SAVE = {
    "この中断データは<br>読み込めません。<br>セーブデータから再開しますか？",
    "このセーブデータは<br>読み込めません。<br>中断データから再開しますか？"};
/// The question before a new game takes the place of a save that cannot be read; then one line for each
/// file that the new game will write over.
constexpr const char* START_OVER_ON_UNREADABLE =
    "読み込めないセーブデータです。<br>新しいゲームを始めますか？";
// The record's file is <0> and the name of its copy <1>; both are passed in one string, parted by
// a tab.
constexpr const char* KEPT_AS = "「<0>」は「<1>」に残します。";
constexpr const char* NOT_KEPT = "「<0>」を残せなかったため、<br>新しいゲームは始めませんでした。<br><1>";

/// Every choice on this screen is between two things, so both arrow keys do the same.
void ToggleOn(const Canvas& canvas, int key, int otherKey, int& choice) {
    // Both keys firing in one frame cancel out. The choice must be 0 or 1 on entry: 1 - 0 gives 1
    // and 1 - 1 gives 0, but a 2 would become -1.
    if (canvas.CheckKeyRepeat(key) != canvas.CheckKeyRepeat(otherKey)) choice = 1 - choice;
}

void ShowNativeMessage(const std::string& title, const std::string& text) {
    Dialog dialog(Dialog::DIALOG_INFO, title);
    dialog.SetText(text);
    dialog.Show();
}

}  // namespace

TitleForm::TitleForm() : MyFormBase(AppData::FORMID_TITLE) {}

bool TitleForm::Init() {
    MyFormBase::Init();
    canvas_->SetBackground(AppData::COLOR_WHITE);
    canvas_->DecideKeyState();
    apdat_->LoadTitlePack();

    newGameName_ = LT("すこやか学園");
    ChangeState(STATE_MENU);
    selMenu_ = MENU_START;
    // The stored slot is clamped because it goes on to index the saves and to be toggled as 1 - x,
    // neither of which bears a stray value.
    selectSave_ =
        AppData::Clamp(apdat_->sysSave_.ints[AppData::SYSSAVEI_CURRENT_SAVE], 0, AppData::SLOT_NUM - 1);
    selectSaveType_ = SAVETYPE_MANUAL;
    // Needs the system save, whose summaries it checks against the records. It also arms the
    // messages that TellUnreadable shows when the slots are first opened.
    CheckSaves();

    StartMusic();
    app_->ResetOrientation();
    canvas_->SetLinearFilterEnable(false);
    if (MyConfig::DEBUG_GAMEMODE_TITLE_THROUGH) {
        // Comes last, since it leaves the title for another form and needs the slot chosen above.
        SkipTitle();
    } else if (MyConfig::DEBUG_CMD) {
        buildTimeStr_ = Lib::FormatDateString(Lib::GetApkBuildTime());
    }
    return true;
}

void TitleForm::StartMusic() {
    // These are references into the system save, so a debug level set below replaces the stored
    // one and is not just used for this visit. A debug level of -1 means no override.
    int& music = apdat_->sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL];
    int& effects = apdat_->sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL];
    if (MyConfig::DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_BGM != -1)
        music = MyConfig::DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_BGM;
    if (MyConfig::DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_SE != -1)
        effects = MyConfig::DEBUG_CHMODE_SYSTEM_SOUND_VOLUME_SE;
    ApplySoundLevel(SoundBase::TYPE_MUSIC, music);
    ApplySoundLevel(SoundBase::TYPE_EFFECT, effects);

    // The opening piece must not loop: Update waits for it to stop before it starts the second
    // piece.
    Require(Require(apdat_->resSound_).GetSound(RESSOUND_SND_BGM_TITLE_MAE)).SetLoop(SoundBase::LOOP_NONE);
    apdat_->PlayBgm(RESSOUND_SND_BGM_TITLE_MAE);
}

void TitleForm::SkipTitle() {
    // Cleared first, so that coming back to the title shows it instead of skipping it again.
    MyConfig::DEBUG_GAMEMODE_TITLE_THROUGH = false;
    // A new game is set up even when a save is then loaded over it; a slot of -1 leaves the new
    // game as it is.
    apdat_->NewGame(selectSave_, apdat_->teamData_[0].Get_name());
    const int slot = MyConfig::DEBUG_GAMEMODE_TITLE_THROUGH_LOAD_SAVESLOT;
    if (slot != -1) apdat_->LoadGame(slot, false);
    formMan_->ChangeCurrentForm(apdat_->frmRodovovi_);
}

// The null check lets this run when the pack is already gone. Drawing requires the pack, so the
// title must not be drawn after this until it is loaded again.
bool TitleForm::Finish() {
    AppData& apdat = AppData::GetInstance();
    if (apdat.resTitle_) apdat.resTitle_->Dispose();
    apdat.resTitle_.reset();
    return true;
}

// Sets the state and both soft keys together. Assigning state_ directly would leave the labels of
// the other screen, and the update methods recognise a pressed soft key by its label.
void TitleForm::ChangeState(int state) {
    const OnlineLayer::Options options = OnlineLayer::GetInstance().GetOptions();
    // Once hidden, the site key stays hidden for this form, even if later options would allow it,
    // because nothing here sets the flag back.
    if (options.ISForShenHe || !options.isOpenSite) siteKeyHidden_ = true;

    const int left = state == STATE_MENU && !siteKeyHidden_ ? AppData::SOFT_SITE : AppData::SOFT_NONE;
    const int right = state == STATE_MENU ? AppData::SOFT_END : AppData::SOFT_MODORU;
    const bool named = left == AppData::SOFT_SITE && !options.siteLabel.empty();
    SetSoftLabel(named ? options.siteLabel : AppData::softLabels_[left], AppData::softLabels_[right]);
    state_ = state;
}

bool TitleForm::Update() {
    const SoundBase& intro = Require(Require(apdat_->resSound_).GetSound(RESSOUND_SND_BGM_TITLE_MAE));
    // The intro was set not to loop, so this state marks its end and the second piece takes over.
    if (intro.GetState() == SoundBase::PAUSED) apdat_->PlayBgm(RESSOUND_SND_BGM_TITLE_USHIRO);

    // The exchange makes sure that one set-up form is handled once. It relies on Update not
    // running while that form is open, or the pointer would be dropped before there was a result.
    // A result other than 0 drops the set-up and the title goes on.
    if (const auto setUp = std::exchange(newGame_form, nullptr); setUp && setUp->result_ == 0) {
        StartNewGame();
        return true;
    }

    // A notice takes the whole frame: no key is read and no counter moves until the next update.
    if (const auto notice = apdat_->TakeTitlePackNotice())
        return formMan_->Push(SubForm::MakeDialog(*notice));
    MyFormBase::Update();
    ++frame_;
    // Stops one short of the largest int, so the addition cannot overflow: at INT32_MAX - 1 the
    // sum is INT32_MAX, and the minimum brings it back to INT32_MAX - 1.
    titleFrame_ = std::min(titleFrame_ + 1, INT32_MAX - 1);
    if (Seb* finger = Require(apdat_->resCom_).GetSeb(RESCOM_SEB_FINGER_L)) finger->Frame();
    return state_ == STATE_MENU ? UpdateMenu() : UpdateSaveSlot();
}

// The order matters: the old records are copied, then their marks are cleared, and then the new
// game takes the slot. A failed copy leaves before anything is changed, and KeepSlotAside has told
// the player by then.
void TitleForm::StartNewGame() {
    UserData& udat = UserData::GetInstance();
    // Kept again, for the disk may have filled since the question; the copies made then are found as they
    // are.
    if (!KeepSlotAside(selectSave_)) return;
    ForgetUnreadable(selectSave_);
    apdat_->NewGame(selectSave_, newGameName_);
    // Cleared first, so a flag left from an earlier game does not mark one that carries nothing
    // over.
    udat.paramI_[UserData::PARAMI_FLAG] &= ~UserData::FLAG_CONTINUE_GAMEPLAY;
    if (isUse_continueGameData_) {
        // Use_continueGameData reflected four blocks, before the set-up form opened. The full set
        // goes in here, after NewGame, so that setting up the game cannot undo it.
        udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
        udat.paramI_[UserData::PARAMI_FLAG] |= UserData::FLAG_CONTINUE_GAMEPLAY;
    }
    SubForm::Proc_newGame_refrectInfo();
    // The count of clears lives in the system save across games, and the new game's save gets a
    // copy.
    apdat_->Save().ints[AppData::SAVEI_CLEARNUM] = apdat_->sysSave_.ints[AppData::SYSSAVEI_CLEARNUM];
    formMan_->ChangeCurrentForm(apdat_->frmRodovovi_);
}

bool TitleForm::UpdateMenu() {
    ToggleOn(*canvas_, Canvas::KEY_UP, Canvas::KEY_DOWN, selMenu_);

    // The dialog is let go whatever its answer, so a refusal to quit is not looked at again in the
    // next frame.
    const auto answered = std::exchange(dialog_, nullptr);
    if (answered && answered->value1_ == TAG_QUIT && answered->result_ == ANSWER_YES) {
        return formMan_->RemoveAllForms();
    }
    if (apdat_->IsPushSoftLabel(AppData::SOFT_END)) return AskToQuit();
    const OnlineLayer::Options options = OnlineLayer::GetInstance().GetOptions();
    // The publisher may have given the site key a name of its own in place of label 6.
    const bool namedSitePushed = !options.siteLabel.empty() &&
                                 canvas_->GetSoftLabelL() == options.siteLabel &&
                                 canvas_->CheckKeyPulse(Canvas::KEY_SOFT1);
    // The label was chosen at the last change of state, so the option is asked again before the
    // browser opens.
    if ((apdat_->IsPushSoftLabel(AppData::SOFT_SITE) || namedSitePushed) && options.isOpenSite) {
        Canvas::OpenBrowser(options.URL_SITE);
    }

    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (selMenu_ == MENU_HIGHSCORE) return OpenHighScores();
        // The state changes first, so that the messages lie over the slot window, which shows the
        // slot that the top one speaks of.
        ChangeState(STATE_SAVESLOT);
        TellUnreadable();
    } else if (MyConfig::DEBUG && Config::DEBUG_CMD_DEV && !Config::PTW &&
               canvas_->CheckKeyPulse(Canvas::KEY_1)) {
        // Only a debug build: in a player's hands one stray key would replace a saved game unasked.
        FetchSave();
    }
    return true;
}

bool TitleForm::AskToQuit() {
    OnlineLayer& online = OnlineLayer::GetInstance();
    // Here the platform's SDK does the asking, so no dialog of our own is made and UpdateMenu has
    // no answer to wait for.
    if (online.GetOptions().B_NeedCallSDKQuit) {
        online.DoSDKCallQuit();
        return false;
    }
    // Enter keeps the player playing; quitting takes a step to the side.
    dialog_ = SubForm::MakeDialog(LT("ゲームを終了します"), LT(YES_NO), ANSWER_NO);
    // UpdateMenu quits on a yes only from a dialog with this tag.
    dialog_->value1_ = TAG_QUIT;
    Push(dialog_);
    return true;
}

bool TitleForm::OpenHighScores() {
    // The debug switch is part of the loop's condition, so in other builds no slot is loaded. A
    // slot that fails is logged and the next one is still tried.
    for (int slot = 0; MyConfig::DEBUG_CMD && slot < AppData::SLOT_NUM; ++slot) {
        try {
            apdat_->LoadGame_monthPlayData(slot, false);
            UserData::GetInstance().LogOut_monthPlayData(slot);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
    return Push(std::make_shared<RankForm>());
}

/// For developers: replaces the current slot's manual save with the one at the support address.
void TitleForm::FetchSave() {
    constexpr int FIRST_APRIL = 300;
    try {
        const std::string url =
            fmt::format("{}&ver={}&load=save.bin", Config::URL_SP, AppData::APPLI_VERSION);
        const Bytes record = Http::Connect(url, std::nullopt, false);
        // The parsed game is not used. The call is there for its exception: a reply that is no
        // game save ends in the catch below, before the record is overwritten.
        AppData::ParseGameSave(record);

        const AppData::SavePlace place = AppData::PlaceOf(AppData::currentSaveSlot_, false);
        RecordStore::WriteRecord(AppData::RS_SYSTEM, place.record, record);
        // Fixed values stand in for the summary, so that the row counts as filled. CheckSaves
        // describes the record anew from its content on the next visit to the title.
        apdat_->sysSave_.ints[place.date] = FIRST_APRIL;
        apdat_->sysSave_.strs[place.money] = "120";
        apdat_->sysSave_.strs[place.name] = LT("[受信データ]");
        apdat_->SaveSystem();
        ShowNativeMessage(LT("完了"), LT("セーブデータの上書き完了"));
    } catch (const std::exception& e) {
        Log::Info(e);
        ShowNativeMessage(LT("エラー"), LT("通信失敗"));
    }
}

// A save that cannot be read counts as empty too, though its date is still set. Callers that must
// tell the two apart ask UnreadableOf first.
bool TitleForm::IsEmptySave(int slot, int saveType) const {
    const AppData::SavePlace place = AppData::PlaceOf(slot, saveType == SAVETYPE_AUTO);
    return apdat_->sysSave_.ints[place.date] == AppData::NO_SAVE_DATE || unreadable_.contains(place.record);
}

// Null means that no trouble was found, not that a save exists: a slot without any save gives null
// as well.
std::optional<TitleForm::Unreadable> TitleForm::UnreadableOf(int slot, int saveType) const {
    const auto found = unreadable_.find(AppData::PlaceOf(slot, saveType == SAVETYPE_AUTO).record);
    return found == unreadable_.end() ? std::nullopt : std::optional(found->second);
}

// The list is the system save's summary of each save. A record that was deleted or damaged since would offer
// a game that cannot be had, so its row says so; the system save keeps its summary, so that a record put back
// is listed again. A record written just before the game ended, before its summary, is described anew, so
// that the row shows what it loads.
void TitleForm::CheckSaves() {
    unreadable_.clear();
    beforeUpkeep_.clear();
    // Each new check may find other saves, so the messages are due again.
    unreadableTold_ = false;
    bool describedAnew = false;
    for (int slot = 0; slot < AppData::SLOT_NUM; ++slot) {
        for (const bool isAuto : {false, true}) {
            const AppData::SavePlace place = AppData::PlaceOf(slot, isAuto);
            Property& system = apdat_->sysSave_;
            // Deleting a save in the menu clears just this date, so the record may still be there.
            // Skipping it keeps a deleted save from being listed again.
            if (system.ints[place.date] == AppData::NO_SAVE_DATE) continue;
            try {
                const Bytes record = RecordStore::ReadRecord(AppData::RS_SYSTEM, place.record);
                // Thrown so that it takes the same path as a failed parse; MarkUnloadable then
                // tells a missing record from an empty one by its size.
                if (record.empty()) throw IOException("the record is missing or empty");
                // The tuple holds copies, not references, so the one taken before SetSlotSummary
                // keeps the old values and the comparison below can see a change.
                const auto summary = [&] {
                    return std::tuple(system.ints[place.date], system.strs[place.name],
                                      system.strs[place.money]);
                };
                const auto before = summary();
                if (apdat_->SetSlotSummary(slot, isAuto, AppData::ParseGameSave(record)))
                    beforeUpkeep_.insert(place.record);
                // Gathered over all saves, so that the system save is written at most once, after
                // the loop, and not at all when every summary already matched.
                describedAnew |= summary() != before;
            } catch (const std::exception& e) {
                // Caught for each save, so one that cannot be read does not keep the rest from
                // being checked.
                MarkUnloadable(slot, isAuto, DescribeException(e));
            }
        }
    }
    if (describedAnew) apdat_->SaveSystem();
}

// Besides CheckSaves, ContinueGame calls this when a listed save fails to load; the row then
// counts as empty at once, without a new check.
void TitleForm::MarkUnloadable(int slot, bool isAuto, const std::string& reason) {
    const AppData::SavePlace place = AppData::PlaceOf(slot, isAuto);
    // A negative size means that there is no record. A record of 0 bytes exists, so it counts as
    // damaged and is marked in the store, which ForgetUnreadable takes back.
    const bool missing = RecordStore::OpenRecordStore(AppData::RS_SYSTEM).GetRecordSize(place.record) < 0;
    unreadable_[place.record] = missing ? Unreadable::Missing : Unreadable::Damaged;
    if (!missing) RecordStore::OpenRecordStore(AppData::RS_SYSTEM).MarkDamaged(place.record);
    Log::DebugLog(fmt::format("the {} save of slot {} (record {}) cannot be loaded, and the list says so: {}",
                              isAuto ? "automatic" : "manual", slot + 1,
                              RecordStore::GetFileName(AppData::RS_SYSTEM, place.record), reason));
}

std::string TitleForm::UnreadableText(int slot, bool isAuto, Unreadable why) const {
    const std::string record =
        RecordStore::GetFileName(AppData::RS_SYSTEM, AppData::PlaceOf(slot, isAuto).record);
    // The texts take their arguments in one string, parted by a tab. Slots count from 0 here and
    // from 1 for the player, so slot 0 gives "1", a tab and the file name.
    const std::string args = std::to_string(slot + 1) + "\t" + record;
    return LT((why == Unreadable::Missing ? MISSING_TEXTS
                                          : DAMAGED_TEXTS)[isAuto ? SAVETYPE_AUTO : SAVETYPE_MANUAL],
              args);
}

/// One message for each save, the first slot's on top.
void TitleForm::TellUnreadable() {
    // Told once for each run of CheckSaves, so going back to the menu and in again does not repeat
    // the messages.
    if (std::exchange(unreadableTold_, true)) return;
    unreadableMessages_.Clear();
    // Runs from the last slot to the first because a form pushed later lies on top. Within a slot
    // the automatic save is pushed first, so the manual one's message is read before it.
    for (int slot = AppData::SLOT_NUM - 1; slot >= 0; --slot) {
        for (const int saveType : {SAVETYPE_AUTO, SAVETYPE_MANUAL}) {
            const auto why = UnreadableOf(slot, saveType);
            if (!why) continue;
            auto message = SubForm::MakeDialog(UnreadableText(slot, saveType == SAVETYPE_AUTO, *why));
            // The list shares the message with the form manager, so it must be added before the
            // pointer is moved away below.
            unreadableMessages_.Add({message, slot});
            formMan_->Push(std::move(message));
        }
    }
}

// Searched from the last message added, which is the topmost, so the window behind shows the slot
// that the message in front is about. As messages close, it moves on to the next, and at the end
// to the player's own choice.
int TitleForm::ShownSlot() const {
    for (int i = unreadableMessages_.Size() - 1; i >= 0; --i) {
        if (formMan_->IsOpen(*unreadableMessages_[i].message)) return unreadableMessages_[i].slot;
    }
    return selectSave_;
}

// Lists the records to copy before a new game takes the slot. A damaged automatic save beside a
// good manual one gives two entries: the manual record with REPLACED_ENDING, then the automatic
// one with DAMAGED_ENDING. A missing record has nothing to copy and is left out.
Vector<TitleForm::Aside> TitleForm::AsidesOf(int slot) const {
    Vector<Aside> asides;
    // With nothing unreadable in the slot the list is empty, and a new game simply replaces what
    // the player chose to replace.
    if (!UnreadableOf(slot, SAVETYPE_MANUAL) && !UnreadableOf(slot, SAVETYPE_AUTO)) return asides;
    for (const int saveType : {SAVETYPE_MANUAL, SAVETYPE_AUTO}) {
        const AppData::SavePlace place = AppData::PlaceOf(slot, saveType == SAVETYPE_AUTO);
        const auto why = UnreadableOf(slot, saveType);
        if (why == Unreadable::Damaged) asides.Add({place.record, AppData::DAMAGED_ENDING});
        // A good save beside one that cannot be read was not what the player chose to give up.
        if (!why && apdat_->sysSave_.ints[place.date] != AppData::NO_SAVE_DATE)
            asides.Add({place.record, AppData::REPLACED_ENDING});
    }
    return asides;
}

// True means that the new game may go on, also when there was nothing to keep. At the first
// failure it tells the player and answers false; copies already made stay.
bool TitleForm::KeepSlotAside(int slot) {
    const RecordStore saves = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    for (const Aside& aside : AsidesOf(slot)) {
        const std::string file = RecordStore::GetFileName(AppData::RS_SYSTEM, aside.record);
        try {
            // The copy itself is made in the last argument of this log call, so dropping the line
            // would drop the copy.
            Log::DebugLog(fmt::format("before a new game in slot {}, the record {} is kept as {}", slot + 1,
                                      file, saves.CopyAside(aside.record, aside.ending)));
        } catch (const std::exception& e) {
            TellNotKept(file, e);
            return false;
        }
    }
    return true;
}

void TitleForm::TellNotKept(const std::string& file, const std::exception& error) {
    Log::DebugLog(fmt::format("no new game: the record {} could not be kept aside: {}", file,
                              DescribeException(error)));
    formMan_->Push(SubForm::MakeDialog(LT(NOT_KEPT, file + "\t" + AppData::SaveFailureReason(error))));
}

// To be called once the copies are made. It touches just the records listed as unreadable; a
// readable save in the same slot keeps its date.
void TitleForm::ForgetUnreadable(int slot) {
    for (const bool isAuto : {false, true}) {
        const AppData::SavePlace place = AppData::PlaceOf(slot, isAuto);
        if (unreadable_.erase(place.record) == 0) continue;
        RecordStore::OpenRecordStore(AppData::RS_SYSTEM).ForgetDamaged(place.record);
        // Without this the row would offer the save as readable, since its mark has just been
        // erased.
        apdat_->sysSave_.ints[place.date] = AppData::NO_SAVE_DATE;
    }
    apdat_->SaveSystem();
}

bool TitleForm::UpdateSaveSlot() {
    // The answer is about the save that was selected when the question was asked.
    if (const auto answered = std::exchange(dialog_, nullptr)) {
        TakeSlotAnswer(*answered);
        return false;
    }

    ToggleOn(*canvas_, Canvas::KEY_LEFT, Canvas::KEY_RIGHT, selectSave_);
    ToggleOn(*canvas_, Canvas::KEY_UP, Canvas::KEY_DOWN, selectSaveType_);
    // Checked after both toggles, because a change of slot can also land on an empty automatic
    // row, not just a change of row.
    if (selectSaveType_ == SAVETYPE_AUTO && IsEmptySave(SAVETYPE_AUTO)) selectSaveType_ = SAVETYPE_MANUAL;

    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return ChooseSave();
    if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) ChangeState(STATE_MENU);
    return true;
}

void TitleForm::TakeSlotAnswer(const SubForm& answered) {
    if (answered.dialogId_ == DIALOG_CHCONTINUE) {
        // Reset before the answer is read, so that a yes given for an earlier attempt does not
        // carry over into this one. NewGame gets false below, or it would ask the same question
        // again after a no.
        isUse_continueGameData_ = false;
        if (answered.result_ == ANSWER_YES) Use_continueGameData();
        NewGame(false);
    } else if (answered.dialogId_ == DIALOG_OTHER_SAVE) {
        // Any result other than yes or no closes the question and leaves the slot as it was.
        if (answered.result_ == ANSWER_YES) {
            selectSaveType_ = 1 - selectSaveType_;
            ContinueGame();
        } else if (answered.result_ == ANSWER_NO) {
            AskToStartOver();
        }
    } else if (answered.dialogId_ == DIALOG_UNREADABLE) {
        // If a copy fails, the new game is not begun and the slot stays as it is. StartNewGame
        // makes the same check again later.
        if (answered.result_ == ANSWER_YES && KeepSlotAside(selectSave_)) NewGame(true);
    } else if (answered.dialogId_ == DIALOG_SAVEMENU) {
        if (answered.result_ == SubForm::MENU_CONTINUE) ContinueGame();
        if (answered.result_ == SubForm::MENU_NEWGAME) NewGame(true);
        if (answered.result_ == SubForm::MENU_DELETE) {
            const AppData::SavePlace place = AppData::PlaceOf(selectSave_, selectSaveType_ == SAVETYPE_AUTO);
            // Clearing the date is the whole deletion: it empties the row, and the record itself
            // is not touched here.
            apdat_->sysSave_.ints[place.date] = AppData::NO_SAVE_DATE;
            apdat_->SaveSystem();
        }
    }
}

bool TitleForm::ChooseSave() {
    // This must come before the test for an empty save, which is also true of an unreadable one
    // and would start a new game without asking.
    if (UnreadableOf(selectSave_, selectSaveType_)) {
        // The other save is offered only if it can be had; otherwise the one question left is
        // whether to start over.
        if (IsEmptySave(1 - selectSaveType_)) {
            AskToStartOver();
        } else {
            Push(LT(OFFER_OTHER_SAVE[selectSaveType_]), LT(YES_NO));
            // Push leaves the new dialog in dialog_, so the id is set after it. TakeSlotAnswer
            // goes by this id.
            dialog_->dialogId_ = DIALOG_OTHER_SAVE;
        }
        return true;
    }
    if (IsEmptySave(selectSaveType_)) {
        NewGame(true);
        return true;
    }
    if (selectSaveType_ == SAVETYPE_AUTO) {
        ContinueGame();
        return true;
    }
    // The menu's place is given within the centred square, so the margin beside and above the
    // square is added. On a view as large as the square the margin is 0 and the menu opens at 136,
    // 157.
    dialog_ = std::make_shared<SubForm>(SubForm::TYPE_SAVE_MENU,
                                        (view_->GetGameWidth() - IApplication::BASE_SIZE) / 2 + SAVE_MENU.x,
                                        (view_->GetGameHeight() - IApplication::BASE_SIZE) / 2 + SAVE_MENU.y);
    dialog_->value1_ = selectSave_;
    dialog_->dialogId_ = DIALOG_SAVEMENU;
    return Push(dialog_);
}

// Nothing is copied yet: NameAside just gives the names for the question, and KeepSlotAside copies
// after a yes. If a name cannot be had, the player is told so and the question is not asked.
void TitleForm::AskToStartOver() {
    std::string question = LT(START_OVER_ON_UNREADABLE);
    const RecordStore saves = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    for (const Aside& aside : AsidesOf(selectSave_)) {
        const std::string file = RecordStore::GetFileName(AppData::RS_SYSTEM, aside.record);
        try {
            question += "<br>" + LT(KEPT_AS, file + "\t" + saves.NameAside(aside.record, aside.ending));
        } catch (const std::exception& e) {
            TellNotKept(file, e);
            return;
        }
    }
    Push(question, LT(YES_NO));
    dialog_->dialogId_ = DIALOG_UNREADABLE;
}

void TitleForm::ContinueGame() {
    if (IsEmptySave(selectSaveType_)) {
        formMan_->Push(SubForm::MakeDialog(LT("セーブデータがありません")));
        return;
    }
    canvas_->SetSoftLabel("", "");
    canvas_->UpdateSoftLabel();
    try {
        apdat_->LoadGame(selectSave_, selectSaveType_ == SAVETYPE_AUTO);
        formMan_->ChangeCurrentForm(apdat_->frmRodovovi_);
    } catch (const std::exception& e) {
        // Drops whatever the failed load left behind, before either kind of failure is told.
        apdat_->save_.reset();
        // A content file that fails says nothing of the save, which loads again once the file is mended.
        if (IsContentFailure(e)) {
            Log::DebugLog("the game of slot " + std::to_string(selectSave_ + 1) +
                          " is kept but cannot be played: " + DescribeException(e));
            // As a new game tells it; the message is longer than the title's own dialog holds.
            ShowNativeMessage(LT("ｴﾗｰ"), PlayerMessageOf(e));
            return;
        }
        // Marked before the message is pushed, so the row behind it already shows the save as
        // unreadable.
        MarkUnloadable(selectSave_, selectSaveType_ == SAVETYPE_AUTO, DescribeException(e));
        formMan_->Push(SubForm::MakeDialog(LT("ロードに失敗しました")));
    }
}

void TitleForm::NewGame(bool chContinue) {
    // The carry-over is offered when the caller allows it, an ending is on record and it has not
    // been accepted already. This call then ends, and TakeSlotAnswer calls again with false once
    // there is an answer.
    if (chContinue && apdat_->sysSave_.ints[AppData::SYSSAVEI_ENDING] == 1 && !isUse_continueGameData_) {
        Push(LT("引き継ぎデータを利用しますか"), LT(YES_NO));
        dialog_->value1_ = TAG_CARRY_OVER;
        dialog_->dialogId_ = DIALOG_CHCONTINUE;
        return;
    }
    // Kept apart from dialog_, because Update looks at this form's result in either state and
    // starts the game from it.
    newGame_form = std::make_shared<SubForm>(SubForm::TYPE_NEWGAME_TOP);
    Push(newGame_form);
}

void TitleForm::Use_continueGameData() {
    isUse_continueGameData_ = true;
    UserData& udat = UserData::GetInstance();
    // Require makes a player with this flag a precondition: without one there is no hero to carry
    // anything over to.
    udat.Set_captainData(Require(apdat_->playerData_.FirstWithFlag(PlayerData::FLAG_INIT_CAPTAINDATA)).id_);
    PlayerData& hero = udat.Get_heroData();
    // The hero is reset before the blocks below are reflected; the other way round the reset could
    // wipe what they bring.
    hero.NewGame();
    for (const int block :
         {UserData::CONTINUEGAMEDATA_PLAYER_PARAM, UserData::CONTINUEGAMEDATA_FACE_DISCOVER,
          UserData::CONTINUEGAMEDATA_PERSONALITY_DISCOVER, UserData::CONTINUEGAMEDATA_INT_VALUE}) {
        udat.Reflect_continueGameData(block);
    }

    // The set-up form's choices are filled from the hero as carried over, so this must follow the
    // blocks above.
    auto& choices = SubForm::workI_newGameCreate_;
    choices[SubForm::WORKI_NEWGAME_CREATE_FACEDATAID] = hero.paramI_[PlayerData::PARAMI_IMG_FACEIMG_DATAID];
    choices[SubForm::WORKI_NEWGAME_CREATE_PERSONALITYDATAID] =
        hero.paramI_[PlayerData::PARAMI_PERSONALITYDATAID];
    choices[SubForm::WORKI_NEWGAME_CREATE_CHANG_NAME2] = 1;
    // Clears from the first parameter to the end of the array, so any entry placed after it starts
    // at 0 too.
    std::fill(choices.begin() + SubForm::WORKI_NEWGAME_CREATE_PARAM00, choices.end(), 0);
    hero.Update_paramStatus();
}

// True means that the text was refused and its message pushed, so the caller must stop; false lets
// the text through.
bool TitleForm::RefuseBannedWord(const std::string& text) {
    const auto refusal = StreamingData::GetInstance().RefusalOf(text);
    return refusal && Push(LT(*refusal));
}

void TitleForm::SetName(const std::string& firstName, const std::string& defaultName, int maxLength,
                        FormBase& form) {
    if (RefuseBannedWord(firstName) || RefuseBannedWord(defaultName)) return;

    // The form's labels are kept, blanked while the name panel is put up, and given back at the
    // end. An early return between the two calls would leave the form without them.
    const std::string left = form.GetLeftSoftLabel();
    const std::string right = form.GetRightSoftLabel();
    form.SetSoftLabel("", "");
    canvas_->UpdateSoftLabel();
    namePanel_ = std::make_shared<game::MainPanel>(firstName, defaultName, maxLength);
    namePanel_->Show(*canvas_, [this](const std::optional<std::string>& name) {
        // No name, or a refused one, leaves enteredName_ as it was.
        if (name && !RefuseBannedWord(*name)) enteredName_ = *name;
    });
    form.SetSoftLabel(left, right);
}

// The high bits of the type give the kind and decide which choice is meant. Both arrows of the
// slot window have a kind of their own, yet each stands for the selected slot.
int TitleForm::GetTouchValue(int type, int index) {
    switch (type & VALUE_KIND_MASK) {
        case GameView::VALUE_SELECT: return state_ == STATE_SAVESLOT ? selectSaveType_ : 0;
        case GameView::VALUE_SELMENU: return selMenu_;
        case GameView::VALUE_PAGE:
        case GameView::VALUE_VALUE1:
        case GameView::VALUE_VALUE2: return selectSave_;
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

void TitleForm::SetTouchValue(int type, int value) {
    switch (type & VALUE_KIND_MASK) {
        case GameView::VALUE_SELECT:
            if (state_ == STATE_SAVESLOT) selectSaveType_ = value;
            break;
        case GameView::VALUE_SELMENU: selMenu_ = value; break;
        case GameView::VALUE_PAGE:
        case GameView::VALUE_VALUE1:
        // The arrows bring the page to go to, worked out when they were drawn. With slot 0 of 2
        // shown, left gives (0 + 2 - 1) % 2 = 1 and right gives (0 + 1) % 2 = 1.
        case GameView::VALUE_VALUE2: selectSave_ = value; break;
        default: MyFormBase::SetTouchValue(type, value);
    }
}

bool TitleForm::OnTouchEvent(const TouchEvent& e) {
    OnlineLayer& online = OnlineLayer::GetInstance();
    // A false from here means that the language button took the touch, and it is passed on as
    // taken.
    if (!online.OnLanguageButtonTouch(e)) return false;
    const bool adRemoval =
        e.component && e.component->id == GameView::ID_DLGCMD && e.component->value == AD_REMOVAL_BUTTON;
    if (!adRemoval) return true;
    // Just a click opens the purchase, but the button's other touch events are taken as well, so
    // they do not reach what lies behind it.
    if (e.type == TouchEvent::TYPE_CLICK) online.PushBillingItemForm(ITEM_AD_REMOVAL);
    return false;
}

std::string TitleForm::ToString() const {
    return "TitleForm:" + std::to_string(state_);
}

}  // namespace game
