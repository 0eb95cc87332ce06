// The support screen: its menu, its dialogs and its drawing. The transfers are in sp_transfer.cpp.
#include "online/social/sp_form.h"

#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/touch_option.h"
#include "framework/app/ui_exception.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_long.h"
#include "framework/base/j_thread.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/lib.h"
#include "game/shell/my_config.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "online/social/save_restore.h"
#include "online/social/social_text.h"
#include "online/store/input_panel.h"

namespace online::social {

using framework::Canvas;
using framework::Config;
using framework::Dialog;
using framework::Graphics;
using framework::JCalendar;
using framework::Log;
using framework::RecordStore;
using framework::TouchOption;
using game::AppData;
using game::GameView;
using game::SubForm;

namespace {

// Runs the support screen as a small state machine: a menu, a send and a receive. Init builds the
// rows, Decide puts a question, and UpdateDialogAnswer takes the answer on a later frame and
// starts the worker thread. UpdateTransferEnd then waits for working_ to clear before it looks at
// succeed_, and until that moment uploads_, downloads_ and recv_ belong to the worker. A failed
// attempt keeps its pieces, so that a retry goes on from them. Received data is checked first,
// then agreed to by the player, and only then written.
constexpr int SOFT_LABELS[3][2] = {{AppData::SOFT_NONE, AppData::SOFT_MODORU},
                                   {AppData::SOFT_NONE, AppData::SOFT_NONE},
                                   {AppData::SOFT_NONE, AppData::SOFT_NONE}};
// Matches the position of the first label in YES_NO, so an answer of 0 is はい and 1 is いいえ.
constexpr int BUTTON_YES = 0;
constexpr int ROW_HEIGHT = 16;
constexpr int SAVE_ROW_SPACE = 35;
// One ROW_HEIGHT of 16 plus the 3 pixels that DrawMenu adds after a rule.
constexpr int OTHER_ROW_SPACE = 19;
constexpr int WINDOW_WIDTH = 220;
constexpr int CODE_MAX_LENGTH = 12;
constexpr int CODE_INPUT_MODE = 0;
// Fills the size part of a row that has no size. The row still has three parts and so counts as
// usable, while DrawMenu writes no number for it.
constexpr int NO_SIZE = -1;
// The tab does two jobs: it separates the labels, and ShowDialog takes its presence as the sign
// that the message is a question.
const std::string YES_NO = "はい\tいいえ";

constexpr int COLOR_ROW_TEXT = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int COLOR_EMPTY_SLOT = Graphics::GetColorOfRGB(128, 128, 128);
constexpr int COLOR_CURSOR = Graphics::GetColorOfRGB(200, 200, 255);
constexpr int COLOR_RULE = Graphics::GetColorOfRGB(206, 187, 153);

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

/// YYYY.MM.DD_hh.mm.ss in the device's time zone.
std::string DateStamp() {
    const JCalendar now = JCalendar::GetInstance();
    // The month is read counting from 0, hence the + 1: a value of 0 is written as 01. The year is
    // the one part that is not padded.
    return fmt::format("{}.{}.{}_{}.{}.{}", now.Get(JCalendar::YEAR),
                       TwoDigits(now.Get(JCalendar::MONTH) + 1), TwoDigits(now.Get(JCalendar::DAY_OF_MONTH)),
                       TwoDigits(now.Get(JCalendar::HOUR_OF_DAY)), TwoDigits(now.Get(JCalendar::MINUTE)),
                       TwoDigits(now.Get(JCalendar::SECOND)));
}

// A record that cannot be read counts as 0 bytes, so that one bad record does not stop the menu
// from being built. A negative size is raised to 0, which keeps the sum for the whole store from
// shrinking.
int RecordSize(const RecordStore& store, int record) {
    try {
        return std::max(0, store.GetRecordSize(record));
    } catch (const std::exception& e) {
        Log::Info(e);
        return 0;
    }
}

/// "script,code<br>" of the calling thread's last failed request, or nothing.
std::string FailedRequest() {
    const std::string url = framework::Http::GetErrorUrl();
    if (url.empty()) return "";
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole URL is kept. A URL
    // ending in "/x/load.php" that failed with 404 gives "load,404<br>".
    std::string script = url.substr(url.rfind('/') + 1);
    script = script.substr(0, script.rfind('.'));
    return script + "," + std::to_string(framework::Http::GetErrorCode()) + "<br>";
}

void OpenStorePage(const std::string& package) {
    if (AppData::IsAmazon()) {
        game::Lib::OpenAmazonStoreBrowser(package, package, "");
    } else {
        game::Lib::OpenGooglePlayBrowser(package, package, "review");
    }
}

/// Whatever the PRINT switch says, so that the log that a player sends with a report has it.
void LogNotWritten(const SaveRestore& restore, const std::exception& error) {
    std::vector<std::string> files;
    for (const int record : restore.WrittenRecords())
        files.push_back(framework::RecordStore::GetFileName(AppData::RS_SYSTEM, record));
    Log::DebugLog(fmt::format("could not write the received save data over the records {}: {}",
                              fmt::join(files, ", "), framework::DescribeException(error)));
}

// Translates the title but shows the text as it is given, so callers pass a Japanese title and a
// text that has already been through SocialText::LT.
int ShowNative(int type, const std::string& title, const std::string& text) {
    Dialog dialog(type, SocialText::LT(title));
    dialog.SetText(text);
    return dialog.Show();
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORM_ID) {}

// Builds the report text from the failed request, the description of the exception and, for the
// two exception types that carry one, the status. A non-empty uid also marks the report as that of
// a forced stop, which changes the closing message in UpdateTransferEnd.
SpForm::SpForm(const std::exception& failure, const std::string& uid) : SpForm() {
    str_uid_ = uid;
    is_forceStopError_ = !uid.empty();
    std::string text = FailedRequest();
    const std::string description = framework::DescribeException(failure);
    const std::string type = framework::ExceptionTypeName(failure);
    const size_t from = description.find(type);
    // Drops whatever stands before the type name: with the type "B", the description "a: B: c"
    // becomes "B: c". A description that does not hold the type name is used whole.
    text += from == std::string::npos ? description : description.substr(from);
    if (const auto* connection = dynamic_cast<const framework::ConnectionException*>(&failure)) {
        text += "," + std::to_string(connection->GetStatus());
    } else if (const auto* ui = dynamic_cast<const framework::UIException*>(&failure)) {
        text += "," + std::to_string(ui->GetStatus());
    }
    text_ = text;
}

// Runs its own loop instead of returning to the caller's: it ends when the last form is gone. A
// UIException is swallowed and the next pass goes on, while another standard exception is logged
// and ends the loop. The result is true in both cases.
bool SpForm::Show(const std::exception& failure) {
    game::FormManager& manager = game::FormManager::GetInstance();
    manager.RemoveAllForms();
    manager.Push(std::make_shared<SpForm>(failure, ""));
    while (manager.GetFormsNum() > 0) {
        try {
            manager.Execute();
        } catch (const framework::UIException&) {
        } catch (const std::exception& e) {
            Log::Info(e);
            break;
        }
    }
    return true;
}

bool SpForm::Init() {
    MyFormBase::Init();
    state_ = STATE_MAIN;
    SetSoftLabel();
    // Init can run again on the same form, and without this the rows would be added twice.
    commands_.RemoveAllElements();
    const bool withAutosaves =
        Config::APPLI_TYPE != 0 && Config::APPLI_TYPE != Config::APPLI_TYPE_FEATURE_PHONE;
    if (withAutosaves) AddCommand(SaveKind::AUTO1, SocialText::LT("中断ﾃﾞｰﾀ<0>", "1"));
    AddCommand(SaveKind::MANUAL1, SocialText::LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", "1"));
    if (withAutosaves) AddCommand(SaveKind::AUTO2, SocialText::LT("中断ﾃﾞｰﾀ<0>", "2"));
    AddCommand(SaveKind::MANUAL2, SocialText::LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", "2"));
    AddCommand(SaveKind::ALL, SocialText::LT("全てのﾃﾞｰﾀを送信"));
    AddCommand(SaveKind::RECEIVE, SocialText::LT("お問合せコードを入力"));
    // Taken once here and not per request, so that the pieces of an upload, and those that a retry
    // sends, carry the same stamp in UploadUrl.
    date_ = DateStamp();
    return true;
}

// The number of parts tells the other methods what a row is: two for an empty save slot, three for
// a row with a size or NO_SIZE, and four for a filled slot, which adds the save's name. Ids from 0
// up are save slots and the special rows have negative ones.
void SpForm::AddCommand(int id, const std::string& label) {
    const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    if (id >= 0) {
        const bool isAuto = SaveKind::IsAuto(id);
        const AppData::SavePlace place = AppData::PlaceOf(SaveKind::Slot(id), isAuto);
        const Property& system = apdat_->sysSave_;
        // The date in the system save decides whether a slot is empty, not the size of its record.
        if (system.ints[place.date] == AppData::NO_SAVE_DATE) {
            commands_.Add({std::to_string(id), label});
            return;
        }
        commands_.Add({std::to_string(id), label, std::to_string(RecordSize(store, place.record)),
                       system.strs[place.name]});
    } else if (id == SaveKind::ALL) {
        int size = 0;
        for (int record = 0; record < store.GetNumRecords(); ++record) size += RecordSize(store, record);
        commands_.Add({std::to_string(id), label, std::to_string(size)});
    } else if (id == SaveKind::SCRATCH) {
        // The scratch pads hold nothing in this build.
        commands_.Add({std::to_string(id), label, "0"});
    } else {
        commands_.Add({std::to_string(id), label, std::to_string(NO_SIZE)});
    }
}

// State changes after Init go through here, so that the soft labels stay in step with state_.
void SpForm::ChangeState(int state) {
    state_ = state;
    SetSoftLabel();
}

// state_ is the row index into SOFT_LABELS, so a new state needs a row there. Only the first row,
// for STATE_MAIN, has a back label; the transfer states show none.
void SpForm::SetSoftLabel() {
    MyFormBase::SetSoftLabel(AppData::softLabels_[SOFT_LABELS[state_][0]],
                             AppData::softLabels_[SOFT_LABELS[state_][1]]);
}

// The order matters: a dialog answer comes first, since it may change the state, and then ends the
// frame. During a transfer the menu is not updated, so the keys cannot move the cursor or leave
// the screen.
bool SpForm::Update() {
    MyFormBase::Update();
    if (UpdateDialogAnswer()) return true;
    Advance(frame_);
    if (state_ == STATE_SEND || state_ == STATE_RECV) return UpdateTransferEnd();
    return UpdateMenu();
}

/// True when an answer started something that this frame must not go on with.
bool SpForm::UpdateDialogAnswer() {
    // Takes the dialog out of the member, so that one answer is acted on once and not again on the
    // next frame.
    const auto answered = std::exchange(dialog_, nullptr);
    if (!answered) return false;
    const bool yes = answered->result_ == BUTTON_YES;
    // In a transfer state the question can only be the retry one. Yes starts the worker with the
    // pieces left as they are, and it resumes at the first one that is not done. No drops them and
    // goes back to the menu.
    if (state_ == STATE_SEND || state_ == STATE_RECV) {
        if (yes) {
            StartWorker();
        } else {
            uploads_.reset();
            downloads_.reset();
            ChangeState(STATE_MAIN);
        }
        return true;
    }
    // Declining a menu question starts nothing, so the same frame goes on to the menu.
    if (!yes) return false;
    // The worker reads the row at send_, a copy of its own, because a touch can still change
    // select_ during the transfer.
    send_ = select_;
    uploads_.reset();
    downloads_.reset();
    // A total of 0 makes Progress give 0 until the worker has cut or planned the new pieces; the
    // old total would show the last transfer's progress.
    taskMax_ = 0;
    ChangeState(std::stoi(commands_[send_][CMD_ID]) == SaveKind::RECEIVE ? STATE_RECV : STATE_SEND);
    StartWorker();
    return true;
}

// working_ is set before the thread starts. Set any later, UpdateTransferEnd could find it false
// and take the succeed_ of an earlier attempt for this one's. The shared pointer in the thread
// keeps the form alive until Run returns, so the form must itself be owned by a shared_ptr.
void SpForm::StartWorker() {
    working_ = true;
    auto self = std::static_pointer_cast<SpForm>(shared_from_this());
    framework::JThread([self] { self->Run(); }).Start();
}

// Once working_ is false the worker has stored its result, and the main thread may read succeed_
// and recv_. A failure leaves state_ as it is, which is how UpdateDialogAnswer knows that the
// answer is about a retry.
bool SpForm::UpdateTransferEnd() {
    if (working_) return true;
    if (!succeed_) {
        ShowDialog(SocialText::LT("エラーが発生しました<br>リトライしますか？"), SocialText::LT(YES_NO));
        return true;
    }
    if (state_ == STATE_RECV) return ApplyDownload();

    // Only now that support has the report may the device forget it.
    apdat_->sysSave_.strs[AppData::SYSSAVES_ERROR].clear();
    apdat_->SaveSystem();
    // After a forced stop the closing message is a question, and yes opens the store page of this
    // package. Either way the screen closes.
    if (is_forceStopError_) {
        const int answer =
            ShowNative(Dialog::DIALOG_YESNO, "完了",
                       SocialText::LT("送信を完了しました。<br>ご協力ありがとうございます。<br>"
                                      "念のためストアで最新版をご確認ください。"));
        if (answer == Dialog::BUTTON_YES) OpenStorePage(app_->GetPackageName());
    } else {
        ShowNative(Dialog::DIALOG_INFO, "完了",
                   SocialText::LT("送信を完了しました。<br>ご協力ありがとうございます。<br>"
                                  "今後もオルヴェインパークを宜しくお願い致します。"));
    }
    return Pop();
}

// Goes from the check to the player's consent to the write, and nothing is written before Apply.
// Each way out without a write drops downloads_ and returns to the menu, so that the next code
// starts a new download.
bool SpForm::ApplyDownload() {
    // Translates the text itself, so its callers pass plain Japanese, unlike those of ShowNative.
    const auto backToMenu = [this](int type, const std::string& title, const std::string& text) {
        ShowNative(type, title, SocialText::LT(text));
        downloads_.reset();
        ChangeState(STATE_MAIN);
        return true;
    };
    std::optional<SaveRestore> restore;
    try {
        restore = SaveRestore::Check(recv_, Config::APPLI_TYPE);
    } catch (const std::exception& e) {
        Log::Info(e);
        return backToMenu(Dialog::DIALOG_ERROR, "エラー",
                          "受信したデータが壊れています。<br>何も書き換えていません。");
    }
    if (!AskToReplace(*restore)) {
        downloads_.reset();
        ChangeState(STATE_MAIN);
        return true;
    }
    // Stays false unless a whole store has arrived and the player answers yes. No still goes on to
    // Apply, with false, while cancel writes nothing.
    bool system = false;
    switch (restore->GetContent()) {
        case SaveRestore::Content::NOT_FOUND:
            return backToMenu(Dialog::DIALOG_INFO, "失敗", "ファイルが見つかりません。");
        case SaveRestore::Content::INCOMPATIBLE:
            return backToMenu(Dialog::DIALOG_ERROR, "エラー", "データに互換性がありません");
        case SaveRestore::Content::WHOLE_STORE: {
            const int answer = ShowNative(Dialog::DIALOG_YESNOCANCEL, "ﾒｯｾｰｼﾞ",
                                          SocialText::LT("システムデータも上書きしますか？"));
            if (answer == Dialog::BUTTON_CANCEL) {
                downloads_.reset();
                ChangeState(STATE_MAIN);
                return true;
            }
            system = answer == Dialog::BUTTON_YES;
            break;
        }
        default: break;
    }
    // A write that failed is told as such: support would otherwise take a half-written store for a
    // received one.
    try {
        restore->Apply(*apdat_, system);
    } catch (const std::exception& e) {
        LogNotWritten(*restore, e);
        ShowNative(Dialog::DIALOG_ERROR, "エラー",
                   SocialText::LT("データを書き込めませんでした。") + "<br>" + AppData::SaveFailureReason(e));
        downloads_.reset();
        ChangeState(STATE_MAIN);
        return true;
    }
    // The notice is the whole placeholder, or nothing at all.
    const std::string notice = system ? SocialText::LT("\nｱﾌﾟﾘを終了します") : "";
    ShowNative(Dialog::DIALOG_INFO, "完了",
               framework::StringUtil::Replace(SocialText::LT("受信完了しました。<0>"), "<0>", notice));
    // After the system save has been replaced every form is removed, as the notice about ending
    // the app has just said. Otherwise only this screen closes.
    return system ? formMan_->RemoveAllForms() : Pop();
}

// Collects one line for each record that would be written over and puts them all in a single
// question, so the player agrees to the whole set or to none of it.
bool SpForm::AskToReplace(const SaveRestore& restore) const {
    const framework::RecordStore saves = framework::RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
    std::string kept;
    for (const int record : restore.WrittenRecords()) {
        // A record without content has nothing to lose, so it is not named. If this holds for all
        // of them, no question is asked.
        if (saves.GetRecordSize(record) <= 0) continue;
        // Relies on the autosave records coming after the manual ones. The slot counts from 0 and
        // is shown from 1: RSSYS_AUTO1 + 1 is slot 1 and is shown as 2.
        const bool isAuto = record >= AppData::RSSYS_AUTO1;
        const int slot = record - (isAuto ? AppData::RSSYS_AUTO1 : AppData::RSSYS_SAVE1);
        const AppData::SavePlace place = AppData::PlaceOf(slot, isAuto);
        const Property& system = apdat_->sysSave_;
        const std::string name = saves.NameAside(record, AppData::REPLACED_ENDING);
        const std::string save =
            SocialText::LT(isAuto ? "中断データ<0>" : "セーブデータ<0>", std::to_string(slot + 1));
        const int date = system.ints[place.date];
        // An unlisted record holds a game that the title no longer offers; it is kept all the same.
        const std::string described =
            date == AppData::NO_SAVE_DATE
                ? save
                : SocialText::LT(
                      "<0>（<1>年<2>月 <3>）",
                      fmt::format("{}\t{}\t{}\t{}", save, date / AppData::DATE_YEAR + 1,
                                  date % AppData::DATE_YEAR / AppData::DATE_MONTH + 1,
                                  YEN("円", framework::JLong::ParseLong(system.strs[place.money]))));
        // The tab makes two parts of the line, the save and its kept name. LT fills in one pass,
        // so a "<0>" inside either part would be shown as it is.
        kept += "<br>" + SocialText::LT("<0>は<br>「<1>」に残します。", described + "\t" + name);
    }
    if (kept.empty()) return true;
    const std::string question =
        SocialText::LT("受信したデータで上書きします。") + kept + "<br>" + SocialText::LT("よろしいですか？");
    return ShowNative(Dialog::DIALOG_YESNO, "ﾒｯｾｰｼﾞ", question) == Dialog::BUTTON_YES;
}

// Handles one input a frame, with the movement keys before the decision and the back label last.
bool SpForm::UpdateMenu() {
    const int rows = commands_.Size();
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
        // Adding the row count keeps the value from going below 0 before the remainder is taken:
        // with 6 rows, up from row 0 gives (0 + 6 - 1) % 6 = 5, the last row.
        select_ = (select_ + rows - 1) % rows;
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % rows;
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        Decide();
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        return Pop();
    }
    return true;
}

void SpForm::Decide() {
    const auto& row = commands_[select_];
    // An empty save slot has two parts against CMD_USABLE's three, so the cursor can stand on it
    // but pressing the key does nothing.
    if (row.Size() < CMD_USABLE) return;
    const int id = std::stoi(row[CMD_ID]);
    if (id >= 0) {
        const std::string question =
            SaveKind::IsAuto(id) ? "中断データ<0> を送信します" : "セーブデータ<0> を送信します";
        ShowDialog(SocialText::LT(question, std::to_string(SaveKind::Slot(id) + 1)), SocialText::LT(YES_NO));
    } else if (id == SaveKind::ALL) {
        ShowDialog(SocialText::LT("全てのデータを送信します"), SocialText::LT(YES_NO));
    } else if (id == SaveKind::SCRATCH) {
        ShowDialog(SocialText::LT("まるごと送信します"), SocialText::LT(YES_NO));
    } else if (id == SaveKind::ERROR_TEXT) {
        canvas_->ImeOnBlock(text_.value_or(""), 0, 1);
    } else if (id == SaveKind::RECEIVE) {
        AskInquiryCode();
    }
}

// Receiving asks for a code and not for a yes or no, so the transfer starts from the panel's
// callback and does not pass through UpdateDialogAnswer.
void SpForm::AskInquiryCode() {
    MyFormBase::SetSoftLabel("", "");
    canvas_->UpdateSoftLabel();
    bool chosen = false;
    // Needs a debug configuration with DEBUG_PTW off. Yes skips the panel and starts the download
    // with an empty code.
    if (Config::DEBUG && !game::MyConfig::DEBUG_PTW) {
        chosen = ShowNative(Dialog::DIALOG_YESNO, "※デバッグ※",
                            SocialText::LT("'save.bin'をダウンロードしますか？")) == Dialog::BUTTON_YES;
    }
    // Makes the same fresh start as UpdateDialogAnswer: old pieces and total are dropped before
    // the worker runs. The code is stored before StartWorker because the worker builds its URLs
    // from recvDataId_. Holding self keeps the form alive for as long as the panel can call back.
    const auto start = [self =
                            std::static_pointer_cast<SpForm>(shared_from_this())](const std::string& code) {
        self->send_ = self->select_;
        self->uploads_.reset();
        self->downloads_.reset();
        self->taskMax_ = 0;
        self->recvDataId_ = code;
        self->ChangeState(STATE_RECV);
        self->StartWorker();
    };
    if (!chosen) {
        auto panel = std::make_shared<store::InputPanel>(
            SocialText::LT("サポート専用\nお問合せｺｰﾄﾞを入力して下さい"), recvDataId_, CODE_MAX_LENGTH,
            CODE_INPUT_MODE, SocialText::LT("お問合せｺｰﾄﾞ"));
        panel->Show(*canvas_, [start, panel](const std::optional<std::string>& code) {
            // No value means that no code was entered, and the screen stays in the state it had.
            if (code) start(*code);
        });
    }
    // Brings back the labels cleared above. They follow state_, so they are right even if the
    // callback has already started the download.
    SetSoftLabel();
    if (chosen) start("");
}

// Without resCom_ the native dialog blocks until it is answered. Its answer is then put into
// dialog_ as if a form had been shown, so that UpdateDialogAnswer treats both kinds alike on the
// next frame.
void SpForm::ShowDialog(const std::string& message, const std::string& buttons) {
    if (apdat_->resCom_) {
        Push(message, buttons);
        return;
    }
    const bool question = buttons.find('\t') != std::string::npos;
    Dialog dialog(question ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, SocialText::LT("メッセージ"));
    dialog.SetText(message);
    const int answer = dialog.Show();
    if (!question) return;
    dialog_ = std::make_shared<SubForm>(SubForm::TYPE_DIALOG);
    // Anything other than the yes button counts as no.
    dialog_->result_ = answer == Dialog::BUTTON_YES ? BUTTON_YES : 1;
}

// The kind is cut out with the mask before it is compared, since DrawMenu registers its rows with
// the index and VALUE_SELECT joined in one number.
int SpForm::GetTouchValue(int type, int index) {
    if ((type & game::VALUE_KIND_MASK) == GameView::VALUE_SELECT) return select_;
    return MyFormBase::GetTouchValue(type & game::VALUE_KIND_MASK, index);
}

void SpForm::SetTouchValue(int type, int value) {
    if ((type & game::VALUE_KIND_MASK) == GameView::VALUE_SELECT) {
        select_ = value;
    } else {
        MyFormBase::SetTouchValue(type & game::VALUE_KIND_MASK, value);
    }
}

std::string SpForm::ToString() const {
    return "SpForm:" + std::to_string(state_);
}

// Called while drawing, as the worker changes both counts. The total is read once, so that the
// value tested against 0 is the one divided by. With 7 pieces and 3 remaining it gives 4 * 100 / 7
// = 57.
int SpForm::Progress() const {
    const int total = taskMax_;
    if (total == 0) return 0;
    return (total - remaining_) * 100 / total;
}

void SpForm::Draw(Graphics& g) {
    {
        // Centres the BASE_SIZE square in the view: a view 40 wider than the square shifts it by
        // 20. The inner block ends the shift before the soft keys are drawn, as they are placed
        // against the whole view.
        const framework::OriginScope origin(g, (view_->GetGameWidth() - game::IApplication::BASE_SIZE) / 2,
                                            (view_->GetGameHeight() - game::IApplication::BASE_SIZE) / 2,
                                            false);
        if (apdat_->IsTopForm(this)) DrawBody(g);
    }
    DrawSoftKeys(g);
}

// The height follows from the rows: with four saves and two other rows it is 48 + 4 * 35 + 2 * 19
// = 226.
void SpForm::DrawBody(Graphics& g) {
    int height = 48;
    for (const auto& row : commands_)
        height += std::stoi(row[CMD_ID]) >= 0 ? SAVE_ROW_SPACE : OTHER_ROW_SPACE;
    WindowMetrics box;
    try {
        box = DrawWindow2(g, WINDOW_WIDTH, height, SocialText::LT("セーブデータの送信"), 6, 6, 21, 0,
                          WNDFLAG_BOX, 0);
    } catch (const std::exception& e) {
        Log::Info(e);
        // When the window cannot be drawn, the same metrics are worked out by hand, so that the
        // rows still have a place. For a height of 226 the top is 135 - 113 = 22 and the bottom 22
        // + 226 - 15 = 233. The inner box runs from 16 to 224, and as both edges belong to it, its
        // width is 209.
        box[WNDRET_TOP] = 135 - height / 2;
        box[WNDRET_LEFT] = 10;
        box[WNDRET_RIGHT] = box[WNDRET_LEFT] + WINDOW_WIDTH;
        box[WNDRET_BOTTOM] = box[WNDRET_TOP] + height - 15;
        box[WNDRET_BOX_LEFT] = box[WNDRET_LEFT] + 6;
        box[WNDRET_BOX_RIGHT] = box[WNDRET_RIGHT] - 6;
        box[WNDRET_BOX_TOP] = box[WNDRET_TOP] + 6;
        box[WNDRET_BOX_BOTTOM] = box[WNDRET_BOTTOM] - 21;
        box[WNDRET_BOX_WIDTH] = box[WNDRET_BOX_RIGHT] - box[WNDRET_BOX_LEFT] + 1;
        box[WNDRET_BOX_HEIGHT] = box[WNDRET_BOX_BOTTOM] - box[WNDRET_BOX_TOP] + 1;
    }
    if (state_ == STATE_MAIN) {
        DrawMenu(g, box);
    } else {
        DrawTransfer(g, box);
    }
}

void SpForm::DrawMenu(Graphics& g, const WindowMetrics& box) {
    const bool english = En();
    const int left = box[WNDRET_BOX_LEFT];
    const int right = box[WNDRET_BOX_RIGHT];
    int y = box[WNDRET_BOX_TOP] + 6;
    for (int i = 0; i < commands_.Size(); ++i) {
        const auto& row = commands_[i];
        const int id = std::stoi(row[CMD_ID]);
        if (i == select_) {
            g.SetColor(COLOR_CURSOR);
            g.FillRect(left + 4, y - 2, box[WNDRET_BOX_WIDTH] - 8, ROW_HEIGHT);
        }
        GameView::AddTouch(g, GameView::ID_DLGSEL, left + 4, y - 2, box[WNDRET_BOX_WIDTH] - 8, ROW_HEIGHT,
                           i | GameView::VALUE_SELECT, TouchOption::Create()->Margin(0, 0, 10, 10));
        g.SetColor(row.Size() < CMD_USABLE ? COLOR_EMPTY_SLOT : COLOR_ROW_TEXT);
        if (english) PushFontSize(g, 9);
        g.DrawString(row[CMD_LABEL], english ? left + 13 : left + 30, english ? y + 1 : y);
        if (english) BackFontSize(g);
        // Leaves out the empty slots, which have no size part, and the rows marked with NO_SIZE.
        if (row.Size() > CMD_SIZE && std::stoi(row[CMD_SIZE]) != NO_SIZE) {
            const std::string size =
                SocialText::LT("<0>k", std::to_string((std::stoi(row[CMD_SIZE]) + 1023) / 1024));
            if (english) PushFontSize(g, 10);
            g.DrawString(size, right - 10, english ? y + 1 : y, Graphics::ANCHOR_RIGHT);
            if (english) BackFontSize(g);
        }
        if (id >= 0) {
            const int a = left + (english ? 92 : 90);
            if (english) PushFontSize(g, 10);
            // Centres the name between the label and the last 34 pixels, which are left for the
            // size. An empty slot has no name part, so reading it must be avoided.
            g.DrawString(row.Size() > CMD_NAME ? row[CMD_NAME] + '\b' : "", a + (right - a - 34) / 2, y,
                         Graphics::ANCHOR_CENTER);
            if (english) BackFontSize(g);
        }
        // The rule and its 3 pixels come between rows only, so the last row has no line under it.
        if (i + 1 < commands_.Size()) {
            g.SetColor(COLOR_RULE);
            g.DrawLine(left + 2, y + 15, right - 3, y + 15, 1);
            y += 3;
        }
        y += ROW_HEIGHT;
    }
    // Under the box, on the window's own light panel, where white would not read.
    g.SetColor(COLOR_ROW_TEXT);
    g.DrawString(SocialText::LT("送る内容を選んでください"), game::IApplication::BASE_SIZE / 2,
                 box[WNDRET_BOX_BOTTOM] + 4, Graphics::ANCHOR_CENTER);
}

void SpForm::DrawTransfer(Graphics& g, const WindowMetrics& box) {
    g.SetColor(COLOR_ROW_TEXT);
    const std::string caption = SocialText::LT(state_ == STATE_SEND ? "データの送信中" : "データの受信中");
    const int y = box[WNDRET_BOX_TOP] + (box[WNDRET_BOX_BOTTOM] - box[WNDRET_BOX_TOP] - 28) / 2;
    const int width = g.StringWidth(caption);
    const int phase = frame_ % 16;
    // Cycles over 16 frames: phases 0 to 4 show no dot, 5 to 8 one, 9 to 12 two and 13 to 15
    // three.
    const int dots = phase <= 4 ? 0 : (phase - 1) / 4;
    // The width was measured without the dots, so the caption and the percentage stay in place as
    // the dots come and go.
    g.DrawString(caption + std::string(dots, '.'), 105 - width / 2, y);
    g.DrawString(SocialText::LT("<0>%", std::to_string(Progress())), 124 + width / 2, y);
    g.DrawString(SocialText::LT("電源キーを押さないでください。"), game::IApplication::BASE_SIZE / 2, y + 16,
                 Graphics::ANCHOR_CENTER);
}

}  // namespace online::social
