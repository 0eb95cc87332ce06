/*
 * Plays the support screen as a user would, from menu to native dialogs to finished transfer,
 * against real services running on loopback. Keys go in through Canvas for the form and through
 * the frame hook for dialogs, while the helpers run frames by hand until the form's worker is
 * done. Tests first put a game into the slot, then send or receive, and compare the device's
 * records, the texts of the dialogs seen and what the service stored. Answers must be queued
 * before the frames that open their dialogs.
 */
#include "online/social/sp_form.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/fep_panel.h"
#include "framework/base/scope_exit.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/ui/game_view.h"
#include "online/social/save_restore.h"
#include "online/social/save_transfer.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/overlay.h"
#include "platform/threads.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/services/running_services.h"

namespace online::social {

using framework::Canvas;
using framework::Config;
using framework::RecordStore;
using game::AppData;
using platform::KeyCode;
using platform::Overlay;

namespace {

// These are positions in the menu, not save kinds: rows 0 to 3 are the four slots, with AUTO1 at 0
// and MANUAL1 at 1.
constexpr int ROW_SAVE1 = 1, ROW_ALL = 4, ROW_CODE = 5;
constexpr const char* SCRIPT = "/Rb3wQm9x/gm25/save.php";

/// The support screen over a title form, steered by keys, against the save script of persio-services on a
/// free loopback port. Native dialogs are answered by `answers`, one key each, and their texts are kept.
class SupportScreen : public game::GameTest {
protected:
    // The services are a member and so already run when this body asks for their port. The address
    // ends in a query, to which the form adds its own parameters. The title form lies beneath the
    // support screen, so the count of forms tells closing the screen from ending the application.
    SupportScreen() {
        platform::Engine::Open({.display = platform::Display::None, .sound = false});
        platform::Engine::SetFrameHook([this] { AnswerDialog(); });
        Config::URL_SP = fmt::format("http://127.0.0.1:{}{}?&pid=25", services.WebPort(), SCRIPT);
        forms.Push(std::make_shared<game::FormBase>(AppData::FORMID_TITLE));
        forms.ExecuteInitAndFinish();
    }
    // The hook captures this and must be gone before the members it uses are destroyed.
    ~SupportScreen() override {
        platform::Engine::SetFrameHook(nullptr);
        platform::Engine::Close();
    }

    void AnswerDialog() {
        // A text field is left alone here, because Receive types into it and confirms it itself.
        if (!Overlay::IsPanelOpen() || Overlay::IsTextFieldOpen()) return;
        std::string seen;
        // Each text is followed by a bar, so a test can also check where a text ends, as with
        // "受信完了しました。|".
        for (const auto& text : Overlay::GetTexts()) seen += text.text + "|";
        dialogs.push_back(seen);
        // The callback and the change of address come before the key, so they have taken effect by
        // the time the form goes on from the dialog.
        if (onDialog) onDialog(seen);
        if (seen.find("リトライ") != std::string::npos && !addressOnRetry.empty())
            Config::URL_SP = addressOnRetry;
        // A dialog with no queued answer gets Escape, so tests need not script a closing notice,
        // and an unexpected question is turned down.
        const KeyCode key = answers.empty() ? KeyCode::Escape : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        platform::Input::InjectKey(key, true);
        platform::Input::InjectKey(key, false);
    }

    // The caller shares ownership, so the form can still be asked for its state after it has left
    // the stack.
    std::shared_ptr<SpForm> Open() {
        auto form = std::make_shared<SpForm>();
        forms.Push(form);
        forms.ExecuteInitAndFinish();
        return form;
    }
    void Update(int updates = 1) {
        // The loop ends early once no form is left, as happens when a restore ends the
        // application.
        for (int i = 0; i < updates && forms.GetTopForm(); ++i) {
            if (const auto panel = framework::FepPanel::Current()) panel->Update();
            canvas.UpdateSoftLabel();
            // The key state is settled before the form's update, which reads it; forms pushed or
            // finished during that update are dealt with last.
            canvas.DecideKeyState();
            forms.GetTopForm()->Update();
            forms.ExecuteInitAndFinish();
        }
    }
    void Choose(const std::shared_ptr<SpForm>& form, int row) {
        form->select_ = row;
        canvas.KeyClick(Canvas::KEY_SELECT);
        Update(2);
    }
    /// Runs frames, serving the worker's requests, until the screen has closed or is back at its menu.
    void AwaitTransfer(const std::shared_ptr<SpForm>& form) {
        // STATE_MAIN is also the state before a transfer, so callers must have run the frames that
        // start it, or this returns at once. The bound of 3000 rounds turns a hang into a failure.
        for (int i = 0; i < 3000 && form->IsAlive() && form->State() != SpForm::STATE_MAIN; ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            // Real time for the service to answer, virtual time for the worker's polls.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            platform::Threads::Sleep(10);
            Update();
        }
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(!form->IsAlive() || form->State() == SpForm::STATE_MAIN) << "the transfer never ended";
    }
    /// Confirms the row with yes and waits for the upload to end.
    void Send(int row) {
        const auto form = Open();
        // The second key is for the dialog after the confirmation: the closing notice, or the
        // retry question if the upload failed.
        answers = {KeyCode::Return, KeyCode::Return};
        Choose(form, row);
        AwaitTransfer(form);
    }
    void Receive(const std::string& code, std::vector<KeyCode> replies) {
        const auto form = Open();
        Choose(form, ROW_CODE);
        ASSERT_TRUE(Overlay::TypeAndConfirm(code));
        // The replies are set only after the code is typed; the next frame lets the form pick up
        // the code and start.
        answers = std::move(replies);
        Update();
        AwaitTransfer(form);
    }

    /// The code of the newest upload, as support staff read it from their list.
    std::string NewestCode() {
        // The list has the newest upload first, with the code ahead of the first tab. No reply
        // gives an empty code, which callers can check.
        const auto reply = web.Get("/support/saves");
        return reply ? reply->body.substr(0, reply->body.find('\t')) : "";
    }
    std::string Stored(const std::string& code, int position, int length) {
        const auto reply =
            web.Get(fmt::format("{}?&load={}.bin&pos={}&len={}", SCRIPT, code, position, length));
        return reply ? reply->body : "";
    }
    static Bytes Record(int record) { return RecordStore::ReadRecord(AppData::RS_SYSTEM, record); }
    // Unlike Record, this reads the file as it lies in storage, which lets a test compare stored
    // files such as "0001" and "0001.replaced".
    static std::optional<Bytes> Stored(const char* name) {
        return framework::Storage::Read(framework::Storage::MEDIA_RECORDS, true, name);
    }

    /// Plays a game of `school` with `money` into manual slot 1.
    void SaveSchool(const std::string& school, int64_t money) {
        apdat.Save().strs[AppData::SAVES_NAME] = school;
        Money() = money;
        // Year and month count from 0, so this date is shown in dialogs as 3年6月.
        SetDate(2, 5, 1);
        apdat.SaveGame(false);
        apdat.SaveSystem();
    }
    std::string Summary() const {
        // Joins name, date and money of slot 1 into one string, so that a single comparison covers
        // the whole summary.
        const framework::Property& system = apdat.sysSave_;
        return fmt::format("{} {} {}", system.strs[AppData::SYSSAVES_SAVE1_NAME],
                           system.ints[AppData::SYSSAVEI_SAVE1_DATE],
                           system.strs[AppData::SYSSAVES_SAVE1_MONEY]);
    }

    // This must stay ahead of web, whose initializer needs the port; members are built in the
    // order of declaration.
    services::RunningServices services;
    httplib::Client web{"127.0.0.1", services.WebPort()};
    game::FormManager& forms = game::FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
    std::vector<KeyCode> answers;
    std::vector<std::string> dialogs;
    /// Called with each native dialog's texts before it is answered.
    std::function<void(const std::string&)> onDialog;
    /// Where the save script is found again once the retry question shows.
    std::string addressOnRetry;
};

bool Shown(const std::vector<std::string>& dialogs, const std::string& text) {
    return std::ranges::any_of(dialogs,
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
}

}  // namespace

TEST_F(SupportScreen, ListsSixRowsWhoseEmptySlotsCannotBeChosen) {
    const auto form = Open();
    ASSERT_EQ(form->Commands().Size(), 6);
    const char* ids[] = {"10", "0", "11", "1", "-1", "-4"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(form->Commands()[row][SpForm::CMD_ID], ids[row]);
        // Nothing has been saved yet, so the four slot rows are too short to have the CMD_USABLE
        // column, while the whole store and the code entry have it.
        EXPECT_EQ(form->Commands()[row].Size() < SpForm::CMD_USABLE, row < ROW_ALL) << row;
    }
    for (const int row : {0, 1, 2, 3}) Choose(form, row);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(forms.GetTopForm(), form);

    // The cursor wraps at both ends and may rest on an empty slot, as the step from 2 to 3 shows;
    // only choosing it has no effect.
    const struct {
        int from, key, to;
    } moves[] = {{0, Canvas::KEY_UP, 5}, {5, Canvas::KEY_DOWN, 0}, {2, Canvas::KEY_DOWN, 3}};
    for (const auto& m : moves) {
        form->select_ = m.from;
        canvas.KeyClick(m.key);
        Update(2);
        EXPECT_EQ(form->select_, m.to) << m.from;
    }
}

TEST_F(SupportScreen, OffersBackOnlyAtTheMenuAndTakesATouchedRow) {
    const auto form = Open();
    const std::string none = AppData::softLabels_[AppData::SOFT_NONE];
    const std::string back = AppData::softLabels_[AppData::SOFT_MODORU];
    const struct {
        int state;
        std::string left, right;
    } states[] = {
        {SpForm::STATE_SEND, none, none}, {SpForm::STATE_RECV, none, none}, {SpForm::STATE_MAIN, none, back}};
    for (const auto& c : states) {
        // States are set directly, without a transfer. The menu comes last so that the touch
        // checks below run in it.
        form->ChangeState(c.state);
        EXPECT_EQ(form->GetLeftSoftLabel(), c.left) << c.state;
        EXPECT_EQ(form->GetRightSoftLabel(), c.right) << c.state;
    }
    // The lower 16 bits of the kind are the region's own and do not change what it sets.
    form->SetTouchValue(game::GameView::VALUE_SELECT | 7, 3);
    EXPECT_EQ(form->select_, 3);
    EXPECT_EQ(form->GetTouchValue(game::GameView::VALUE_SELECT | 7, 0), 3);
}

TEST_F(SupportScreen, RefusesAWholeStoreOfAnotherKindOfDeviceWithAnErrorAndChangesNothing) {
    SaveSchool("Hinode", 54321);
    const Bytes kept = Record(AppData::RSSYS_SAVE1);
    const framework::Property system = SaveRestore::ParseSystemSave(Record(AppData::RSSYS_SYSSAVE));
    const Bytes package = SavePackage{
        Config::APPLI_TYPE_FEATURE_PHONE,
        SaveKind::ALL,
        {system.ToByteArray(), kept, kept, kept,
         kept}}.ToBytes();
    const std::string session = "&date=(2026.12.28_22.00.00)&uid=";
    const auto post = [&](const std::string& query, std::string body) {
        // Each body ends in this number as four bytes, high byte first: 49 96 02 D2. The shift
        // binds tighter than the mask, so no brackets are needed.
        for (const int shift : {24, 16, 8, 0}) body += static_cast<char>(1234567890u >> shift & 0xFF);
        web.Post(std::string(SCRIPT) + "?" + query + session, body, "application/octet-stream");
    };
    post("&file=info&index=0", "dev=x");
    post("&file=save&index=0", std::string(package.begin(), package.end()));
    dialogs.clear();
    Receive(NewestCode(), {KeyCode::Return});
    // An error with its one button, before anything is written.
    ASSERT_FALSE(dialogs.empty());
    // Title, message and button follow in that order, and the closing bar after OK shows that the
    // error is the first thing asked. The message says that the data is not compatible.
    EXPECT_TRUE(dialogs[0].starts_with("エラー|データに互換性がありません|OK|")) << dialogs[0];
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), kept);
}

TEST_F(SupportScreen, SendsASaveWithItsReportAndGivesItBackByTheCode) {
    SaveSchool("Hinode", 54321);
    const std::string summary = Summary();
    const Bytes sent = Record(AppData::RSSYS_SAVE1);
    // Set in memory after the system save was written; the report takes it from there.
    apdat.sysSave_.strs[AppData::SYSSAVES_ERROR] = "lost a frame;";

    Send(ROW_SAVE1);
    ASSERT_TRUE(Shown(dialogs, "セーブデータ1 を送信します"));
    EXPECT_TRUE(Shown(dialogs, "完了"));
    const std::string code = NewestCode();
    ASSERT_EQ(code.size(), 8u);
    const auto info = services.host().Db().Query("SELECT info FROM save_uploads");
    ASSERT_EQ(info.size(), 1u);
    const std::string report = services::AsText(info[0][0]);
    EXPECT_TRUE(report.starts_with("dev=")) << report;
    // The err line joins the collected error text and the label of the kind sent, hence "lost a
    // frame;" followed by "save1".
    for (const char* line : {"\npkg=", "\nver=100,100\n", "\nver_cfg=", "\nerr=lost a frame;save1"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << " in " << report;
    }
    // The length is given because the expected bytes end in a zero, the kind of manual slot 1,
    // where a plain C string would stop.
    EXPECT_EQ(Stored(code, 0, 7), std::string("save0\x02\x00", 7));
    // Support has the report, so the device may forget it.
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR], "");

    // Another school takes the slot, then the download brings the sent one back.
    SaveSchool("Kawabe", 99);
    dialogs.clear();
    Receive(code, {KeyCode::Return});
    EXPECT_TRUE(Shown(dialogs, "受信完了しました。|")) << fmt::format("{}", fmt::join(dialogs, "\n"));
    // The record must come back byte for byte, not just with the same school.
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), sent);
    EXPECT_EQ(Summary(), summary);
    EXPECT_EQ(AppData::ParseGameSave(Record(AppData::RSSYS_SAVE1)).strs[AppData::SAVES_NAME], "Hinode");
}

TEST_F(SupportScreen, SendsALargeSaveInPiecesThatAddUpToThePackage) {
    // With seven bytes of header and four of length, the package is 3 * PIECE_SIZE + 28 bytes and
    // cannot fit in three pieces. Round brackets are needed: braces would make a list of two
    // values.
    const Bytes large(3 * SaveTransfer::PIECE_SIZE + 17, 7);
    RecordStore::OpenRecordStore(AppData::RS_SYSTEM).WriteRecord(AppData::RSSYS_AUTO1, large);
    // The date makes row 0 usable, since the record was written past the normal saving. The bytes
    // are no real game, so sending must pass them on as they are.
    apdat.sysSave_.ints[AppData::SYSSAVEI_AUTO1_DATE] = 20401;
    Send(0);
    ASSERT_TRUE(Shown(dialogs, "完了"));
    const std::string code = NewestCode();
    const Bytes package = SavePackage{2, SaveKind::AUTO1, {large}}.ToBytes();
    const std::string expected(package.begin(), package.end());
    EXPECT_EQ(Stored(code, 0, static_cast<int>(package.size())), expected);
}

TEST_F(SupportScreen, ChangesNothingForAnUnknownCodeOrADamagedPackage) {
    SaveSchool("Hinode", 54321);
    const Bytes kept = Record(AppData::RSSYS_SAVE1);

    Receive("NOSUCH22", {KeyCode::Return});
    EXPECT_TRUE(Shown(dialogs, "ファイルが見つかりません。"));

    // A package cut short: its one blob announces more bytes than follow.
    const std::string session = "&date=(2026.12.28_22.00.00)&uid=";
    const auto post = [&](const std::string& query, std::string body) {
        for (const int shift : {24, 16, 8, 0}) body += static_cast<char>(1234567890u >> shift & 0xFF);
        web.Post(std::string(SCRIPT) + "?" + query + session, body, "application/octet-stream");
    };
    post("&file=info&index=0", "dev=x");
    // The length bytes 00 00 10 00 announce 4096 bytes, but only the five of "short" follow.
    constexpr char CUT[] = "save0\x02\x00\x00\x00\x10\x00short";
    // The explicit size keeps the zeros inside the data and drops only the one that ends the
    // literal.
    post("&file=save&index=0", std::string(CUT, sizeof CUT - 1));
    dialogs.clear();
    Receive(NewestCode(), {KeyCode::Return});
    EXPECT_TRUE(Shown(dialogs, "エラー"));
    EXPECT_FALSE(Shown(dialogs, "受信完了しました。"));
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), kept);
}

TEST_F(SupportScreen, AFullDiskKeepsTheSaveAndIsToldInPlainWordsAndLogged) {
    SaveSchool("Hinode", 54321);
    Send(ROW_SAVE1);
    const std::string code = NewestCode();
    ASSERT_FALSE(code.empty());
    SaveSchool("Kawabe", 99);
    const Bytes kept = Record(AppData::RSSYS_SAVE1);
    const auto stored = Stored("0001");

    // The disk fills once the download is in and the player has agreed to replace the save.
    rlimit limit{};
    // The old limit must be read before roomy is made, as that lambda copies it.
    getrlimit(RLIMIT_FSIZE, &limit);
    const auto roomy = [limit] { setrlimit(RLIMIT_FSIZE, &limit); };
    // Puts the limit back even if an assertion leaves the test early; otherwise later tests in the
    // process could not write larger files.
    const framework::ScopeExit restore(roomy);
    // Without this, going over the limit would end the process by signal; ignored, the write fails
    // with an error that the form can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The save must be well over the 1000 bytes allowed below, or writing it would succeed.
    ASSERT_GT(kept.size(), 2'000u);
    onDialog = [&](const std::string& seen) {
        // Only the soft limit drops. The hard limit stays, so the process may raise the soft one
        // again without privileges.
        const rlimit full{1'000, limit.rlim_max};
        if (seen.find("受信したデータで上書きします。") != std::string::npos) setrlimit(RLIMIT_FSIZE, &full);
        if (seen.find("データを書き込めませんでした。") != std::string::npos) roomy();
    };
    dialogs.clear();
    testing::internal::CaptureStderr();
    Receive(code, {KeyCode::Return, KeyCode::Return});
    const std::string log = testing::internal::GetCapturedStderr();
    // Needed in case the error dialog never appeared and the callback did not lift the limit.
    roomy();

    EXPECT_TRUE(Shown(dialogs, "データを書き込めませんでした。\nディスクがいっぱいです。保存先：\n"))
        << fmt::format("{}", fmt::join(dialogs, "\n"));
    EXPECT_FALSE(Shown(dialogs, "<si=")) << fmt::format("{}", fmt::join(dialogs, "\n"));
    EXPECT_FALSE(Shown(dialogs, "受信完了しました。"));
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), kept);
    EXPECT_EQ(Stored("0001"), stored);
    // The log names the record that could not be written, while the player sees only the plain
    // message.
    EXPECT_NE(log.find("could not write the received save data over the records 0001: "), std::string::npos)
        << log;
}

TEST_F(SupportScreen, AsksBeforeAWholeStoreReplacesTheSystemSave) {
    SaveSchool("Hinode", 54321);
    Send(ROW_ALL);
    const std::string code = NewestCode();
    ASSERT_FALSE(code.empty());
    SaveSchool("Kawabe", 99);
    const Bytes kawabe = Record(AppData::RSSYS_SAVE1);
    const auto storedKawabe = Stored("0001");

    // First the saves that the store writes over are named, then the system save is asked about.
    dialogs.clear();
    // The same code is received three times, going one answer further each time. Escape at the
    // first question means that the second is never asked.
    Receive(code, {KeyCode::Escape});
    EXPECT_TRUE(Shown(dialogs, "セーブデータ1（3年6月 99円）は\n「0001.replaced」に残します。"));
    EXPECT_TRUE(Shown(dialogs, "中断データ1（3年6月 99円）は\n「0003.replaced」に残します。"));
    EXPECT_FALSE(Shown(dialogs, "システムデータも上書きしますか？"));
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), kawabe);

    dialogs.clear();
    // Turning down the system save here calls off the whole restore, so not even the game saves
    // are replaced.
    Receive(code, {KeyCode::Return, KeyCode::Escape});
    EXPECT_TRUE(Shown(dialogs, "システムデータも上書きしますか？"));
    EXPECT_EQ(Record(AppData::RSSYS_SAVE1), kawabe);
    EXPECT_GT(forms.GetFormsNum(), 0);

    dialogs.clear();
    // The three keys agree to replacing the saves, agree to replacing the system save, and close
    // the notice that the application will end.
    Receive(code, {KeyCode::Return, KeyCode::Return, KeyCode::Return});
    EXPECT_TRUE(Shown(dialogs, "ｱﾌﾟﾘを終了します"));
    EXPECT_NE(Record(AppData::RSSYS_SAVE1), kawabe);
    EXPECT_EQ(Stored("0001.replaced"), storedKawabe) << "the save it replaced is kept as it was stored";
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_SAVE1_NAME], "Hinode");
    // Even the title form is gone, so the application really ends after the system save was
    // replaced.
    EXPECT_EQ(forms.GetFormsNum(), 0);
}

TEST_F(SupportScreen, KeepsTheReportWhenTheUploadFailsAndIsNotRetried) {
    SaveSchool("Hinode", 54321);
    apdat.sysSave_.strs[AppData::SYSSAVES_ERROR] = "lost a frame;";
    // Nothing is expected to listen on port 1, so the connection fails at once.
    Config::URL_SP = "http://127.0.0.1:1/save.php?";
    const auto form = Open();
    // Yes to sending, no to the retry.
    answers = {KeyCode::Return, KeyCode::Escape};
    Choose(form, ROW_SAVE1);
    AwaitTransfer(form);
    EXPECT_TRUE(Shown(dialogs, "リトライしますか？"));
    EXPECT_EQ(form->State(), SpForm::STATE_MAIN);
    // The error text may be cleared only after a successful upload, so a later attempt can still
    // report it.
    EXPECT_EQ(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR], "lost a frame;");
}

TEST_F(SupportScreen, ResumesAFailedUploadWhenRetried) {
    SaveSchool("Hinode", 54321);
    const Bytes sent = Record(AppData::RSSYS_SAVE1);
    // The working address is kept before it is overwritten, and AnswerDialog restores it when the
    // retry question shows. Send's two keys thus go to the confirmation and the retry, and the
    // closing notice gets the default Escape.
    addressOnRetry = Config::URL_SP;
    Config::URL_SP = "http://127.0.0.1:1/save.php?";
    Send(ROW_SAVE1);
    EXPECT_TRUE(Shown(dialogs, "リトライしますか？"));
    EXPECT_TRUE(Shown(dialogs, "完了"));
    const auto uploads = services.host().Db().Query("SELECT code FROM save_uploads");
    // A retry must complete the one upload, not leave a second one beside it.
    ASSERT_EQ(uploads.size(), 1u);
    const std::string code = services::AsText(uploads[0][0]);
    // With size=1 the script answers with the package's size in decimal, here the save's length
    // plus 11 bytes of header and length prefix.
    EXPECT_EQ(web.Get(fmt::format("{}?&load={}.bin&size=1", SCRIPT, code))->body,
              std::to_string(SavePackage{2, SaveKind::MANUAL1, {sent}}.ToBytes().size()));
}

}  // namespace online::social
