/*
 * Drives the friends screens with key presses, touches and frame updates, then checks which form
 * ends on top, its fields and the friend data left behind. Script replies are queued first; a
 * screen's worker takes them while the test serves the UI thread's steps, and pushes and pops take
 * effect in ExecuteInitAndFinish. Friend data, form stack and canvas are shared single objects, so
 * the fixture resets the friend record and each test closes what it opened before it goes on to
 * its next case.
 */
#include "online/social/friend_form.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/online/orvane_base.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "online/social/friend_data.h"
#include "platform/overlay.h"
#include "platform/plugin.h"
#include "platform/threads.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/game_fixture.h"

namespace online::social {

using framework::Ascii;
using framework::Canvas;
using framework::OrvaneBase;
using framework::TestService;
using game::AppData;

namespace {

/// The friends screens over a title form, steered by keys; the friend scripts answer from prepared replies.
class FriendScreens : public game::GameTest {
protected:
    // The name, the flag and the minutes are set so that opening the list does nothing besides its
    // fetch: no explanation is put over it, and with previousUpdateMinute_ equal to the stored
    // minutes no play time is sent. Tests of those two steps change these values first.
    FriendScreens() {
        LoadShippedPack(AppData::RSRES_COM);
        service.PretendLogin("u1", "100000001");
        OrvaneBase::StartConnectBatching(true);
        forms.Push(std::make_shared<game::FormBase>(AppData::FORMID_TITLE));
        forms.ExecuteInitAndFinish();
        // The game's friend object outlives each test: it starts from an empty record, as on a new device.
        friends.Load(EmptyRecord());
        friends.SetFriendName("Aki\b");
        friends.SetInt(FriendData::FRISAVEI_FLAG, FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
        friends.previousUpdateMinute_ = friends.GetInt(FriendData::FRISAVEI_MINUTE_MY);
        friends.InitializeData();
        for (const FriendPtr& greeted : friends.GetNewFriendList()) friends.RemoveNewFriend(greeted);
    }
    ~FriendScreens() override { OrvaneBase::StartConnectBatching(false); }

    // Writes out a newly made FriendData, which gives Load a valid record with nothing in it.
    // Blank exists to supply PlayBonus, which is not called here.
    static framework::Bytes EmptyRecord() {
        struct Blank : FriendData {
            void PlayBonus(int /*value*/) override {}
        };
        return Blank().Write();
    }

    // The body is a list of rows parted by commas, each starting with id, name and state: state 3
    // is a friend and 1 a request waiting for an answer. Queue one reply for each fetch expected;
    // an empty body is a valid list of nobody.
    void AnswerList(const std::string& body) {
        OrvaneBase::AddConnectBatchingResult(service.MakeUrl("friend/friend_get.php"), std::nullopt,
                                             Ascii("OK\n" + body));
    }

    /// Opens the list and waits for its first fetch.
    std::shared_ptr<FriendForm> OpenList(const std::string& reply) {
        // The reply has to be queued before the form opens, because opening starts the fetch. The
        // wait ends after at most 1000 turns of 10 ms, about ten seconds, and a worker still busy
        // then is reported without stopping the test.
        AnswerList(reply);
        auto list = std::make_shared<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
        Open(list);
        // The worker asks the UI thread for some of its steps: serve them as the frame loop would.
        for (int i = 0; i < 1000 && list->IsWorking(); ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            platform::Threads::Sleep(10);
        }
        EXPECT_FALSE(list->IsWorking());
        return list;
    }
    void Open(const std::shared_ptr<game::FormBase>& form) {
        forms.Push(form);
        forms.ExecuteInitAndFinish();
    }
    // One turn stands for one frame: labels and keys are settled first, then the top form updates,
    // then pushes and pops are carried out. The top form is looked up anew each turn, so a form
    // opened in one turn gets the next update.
    void Wait(int updates) {
        for (int i = 0; i < updates; ++i) {
            canvas.UpdateSoftLabel();
            canvas.DecideKeyState();
            forms.GetTopForm()->Update();
            forms.ExecuteInitAndFinish();
        }
    }
    // Costs two updates, which count towards a screen's animation. Tests that stop just before a
    // given frame allow for them.
    void Press(int key) {
        canvas.KeyClick(key);
        Wait(2);
    }
    // Null when the top form is not a FriendForm, so after the closing calls a null result means
    // the title is on top again; a plain dialog gives null as well.
    std::shared_ptr<FriendForm> Top() const {
        return std::dynamic_pointer_cast<FriendForm>(forms.GetTopForm());
    }
    // Takes away whatever is on top without asking the form, so call it once for each form still
    // open and not for one that has closed itself.
    void CloseTop() {
        forms.GetTopForm()->Pop();
        forms.ExecuteInitAndFinish();
    }

    TestService service;
    MyFriend& friends = MyFriend::GetInstance();
    game::FormManager& forms = game::FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();
};

}  // namespace

// Friends fill the five rows from the top and requests from the bottom, with search in the free
// rows between. One request after two friends lands on row 4; with five friends row 4 belongs to
// the fifth, and the request has no row.
TEST_F(FriendScreens, GiveEachListRowItsFriendRequestOrSearch) {
    const struct {
        const char* reply;
        int row, type;
        const char* person;
    } cases[] = {
        {"1|A|3|0|0,2|B|3|0|0,9|R|1|0|0", 0, FriendForm::TYPE_REFUSE, "1"},
        {"1|A|3|0|0,2|B|3|0|0,9|R|1|0|0", 1, FriendForm::TYPE_REFUSE, "2"},
        {"1|A|3|0|0,2|B|3|0|0,9|R|1|0|0", 2, FriendForm::TYPE_SEARCH, ""},
        {"1|A|3|0|0,2|B|3|0|0,9|R|1|0|0", 3, FriendForm::TYPE_SEARCH, ""},
        {"1|A|3|0|0,2|B|3|0|0,9|R|1|0|0", 4, FriendForm::TYPE_APPROVE, "9"},
        {"1|A|3|0|0,2|B|3|0|0,3|C|3|0|0,4|D|3|0|0,5|E|3|0|0,9|R|1|0|0", 4, FriendForm::TYPE_REFUSE, "5"},
    };
    for (const auto& c : cases) {
        const auto list = OpenList(c.reply);
        list->select_ = c.row;
        Press(Canvas::KEY_SELECT);
        ASSERT_NE(Top(), list) << c.reply << " row " << c.row;
        EXPECT_EQ(Top()->Type(), c.type) << c.reply << " row " << c.row;
        EXPECT_EQ(Top()->friend_ ? Top()->friend_->friendId_.value_or("") : "", c.person) << c.row;
        // The first call closes the screen the row opened, the second the list, so the next case
        // starts from the title.
        CloseTop();
        CloseTop();
    }
}

TEST_F(FriendScreens, ShowEachTypesOwnSoftKeys) {
    const struct {
        int type;
        const char *left, *right;
    } cases[] = {
        {FriendForm::TYPE_INPUT_NAME, "", "戻る"},      {FriendForm::TYPE_RENAME, "", "戻る"},
        {FriendForm::TYPE_FRIEND_LIST, "改名", "戻る"}, {FriendForm::TYPE_SEARCH, "", "戻る"},
        {FriendForm::TYPE_APPLY, "", "戻る"},           {FriendForm::TYPE_APPLY_CONFIRM, "", "戻る"},
        {FriendForm::TYPE_APPROVE, "", "戻る"},         {FriendForm::TYPE_APPROVE2, "", ""},
        {FriendForm::TYPE_REFUSE, "", "戻る"},          {FriendForm::TYPE_REFUSE2, "", "戻る"},
        {FriendForm::TYPE_ERROR_MSG, "", "戻る"},       {FriendForm::TYPE_ABOUT_FRIEND, "", "戻る"},
        {FriendForm::TYPE_PLAY_BONUS1, "", ""},         {FriendForm::TYPE_PLAY_BONUS2, "", ""},
        {FriendForm::TYPE_NEW_FRIEND_BONUS1, "", ""},   {FriendForm::TYPE_NEW_FRIEND_BONUS2, "", ""},
    };
    for (const auto& c : cases) {
        // The list fetches when it opens and so needs a reply; the other types are opened without
        // one.
        if (c.type == FriendForm::TYPE_FRIEND_LIST) {
            OpenList("");
            Wait(1);
        } else {
            Open(std::make_shared<FriendForm>(c.type));
        }
        const auto screen = Top();
        EXPECT_EQ(screen->GetLeftSoftLabel(), c.left) << c.type;
        EXPECT_EQ(screen->GetRightSoftLabel(), c.right) << c.type;
        // Both sides are C strings, so one is made a std::string to compare the letters and not
        // the addresses.
        if (std::string(c.right) == "戻る") {
            canvas.SetSoftLabel(screen->GetLeftSoftLabel(), screen->GetRightSoftLabel());
            Press(Canvas::KEY_SOFT2);
            EXPECT_EQ(screen->GetProcessMode(), FriendForm::MODE_FINISHING) << c.type << " backs out";
            // The form has closed itself through the soft key. The loop goes on from here because
            // CloseTop would now take away the title form beneath.
            forms.ExecuteInitAndFinish();
            continue;
        }
        CloseTop();
    }
}

// Rows 0 to 4 are people and row 5 is the bottom row, so the cursor has six places: up from 0
// gives 5 and down from 5 gives 0.
TEST_F(FriendScreens, MoveTheListCursorRoundThroughTheBottomRow) {
    const auto list = OpenList("");
    list->select_ = 3;
    Press(Canvas::KEY_UP);
    EXPECT_EQ(list->select_, 2);
    Press(Canvas::KEY_RIGHT);
    EXPECT_EQ(list->page_, 0) << "five friends fit one page";
    EXPECT_EQ(list->select_, 2);
    list->select_ = 0;
    Press(Canvas::KEY_UP);
    EXPECT_EQ(list->select_, 5);
    Press(Canvas::KEY_DOWN);
    EXPECT_EQ(list->select_, 0);
    // The bottom row holds two commands side by side, with touch values 5 and 6. Value 6 is
    // therefore taken apart into row 5 and command 1.
    list->SetTouchValue(0x20000, 6);
    EXPECT_EQ(list->select_, 5);
    EXPECT_EQ(list->select2_, 1);
    // On the bottom row either side key flips between the explanation and the invitation.
    Press(Canvas::KEY_RIGHT);
    EXPECT_EQ(list->select2_, 0);
    Press(Canvas::KEY_LEFT);
    EXPECT_EQ(list->select2_, 1);
    Press(Canvas::KEY_LEFT);
    EXPECT_EQ(list->select2_, 0);
    Press(Canvas::KEY_SELECT);
    ASSERT_NE(Top(), list);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_ABOUT_FRIEND);
    CloseTop();
    // The left soft key renames.
    canvas.SetSoftLabel(list->GetLeftSoftLabel(), list->GetRightSoftLabel());
    Press(Canvas::KEY_SOFT1);
    ASSERT_NE(Top(), list);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_RENAME);
    CloseTop();
}

TEST_F(FriendScreens, ShowTheFirstRequestAgainOnceTheRefusalScreenCloses) {
    const auto list = OpenList("1|A|3|0|0,9|R|1|0|0,8|S|1|0|0");
    list->select_ = 4;
    Press(Canvas::KEY_SELECT);
    const auto approve = Top();
    ASSERT_EQ(approve->Type(), FriendForm::TYPE_APPROVE);
    // Emptied so that the check at the end can succeed only if the approval screen looks up the
    // request again by itself.
    approve->friend_ = nullptr;
    Press(Canvas::KEY_RIGHT);
    Press(Canvas::KEY_SELECT);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_REFUSE);
    CloseTop();
    // One update is needed for the approval screen to notice that the screen over it has gone.
    // Nothing was refused, so the first request is still 9.
    Wait(1);
    ASSERT_EQ(Top(), approve);
    ASSERT_NE(approve->friend_, nullptr);
    EXPECT_EQ(approve->friend_->friendId_, "9");
    CloseTop();
    CloseTop();
}

// The next request is the first one in the refreshed list, not the one that used to follow: in the
// second case 8 stood next, but the new list begins its requests with 7. With no request left the
// screen closes. In the fourth case there was none to begin with, so no refresh is asked for.
TEST_F(FriendScreens, ShowTheNextRequestOnceAnApprovalHasBeenShown) {
    const struct {
        const char* before;  // the lists when the approval screen opens
        const char*
            after;  // the lists the refresh after the approval brings, or none when it fails or is not asked
        const char* next;  // the request then shown, "" when the screen closes, or "!" for an error over it
    } cases[] = {
        {"1|A|3|0|0,9|R|1|0|0,8|S|1|0|0", "1|A|3|0|0,9|R|3|0|0,8|S|1|0|0,7|T|1|0|0", "8"},
        {"9|R|1|0|0,8|S|1|0|0", "9|R|3|0|0,7|T|1|0|0,8|S|1|0|0", "7"},
        {"9|R|1|0|0,8|S|1|0|0", "9|R|3|0|0", ""},
        {"1|A|3|0|0", nullptr, ""},
        // The refresh gets no answer: the failure is told over the approval screen, which keeps its request.
        {"9|R|1|0|0,8|S|1|0|0", nullptr, "!"},
    };
    for (const auto& c : cases) {
        OpenList(c.before);
        const auto approve = std::make_shared<FriendForm>(FriendForm::TYPE_APPROVE);
        approve->friend_ = std::make_shared<Friend>("9", "R", Friend::STATE_APPLY, 0, 0);
        Open(approve);
        // The approval done: its screen has been shown and has closed.
        approve->next_ = std::make_shared<FriendForm>(FriendForm::TYPE_APPROVE2);
        // Without a queued reply the refresh fails, which the last case needs.
        if (c.after) AnswerList(c.after);
        Wait(1);
        for (int i = 0; i < 1000 && approve->IsWorking(); ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            platform::Threads::Sleep(10);
        }
        forms.ExecuteInitAndFinish();
        EXPECT_EQ(approve->next_, nullptr) << c.before;
        if (std::string(c.next) == "!") {
            EXPECT_NE(forms.GetTopForm(), approve) << "an error is shown";
            EXPECT_EQ(forms.GetFormsNum(), 4) << "over the title, the list and the approval";
            ASSERT_NE(approve->friend_, nullptr);
            EXPECT_EQ(approve->friend_->friendId_, "9");
            EXPECT_NE(approve->GetProcessMode(), FriendForm::MODE_FINISHING);
            // Error and approval are closed here and the list after the branches. The other
            // branches leave the list for that last call as well.
            CloseTop();
            CloseTop();
        } else if (*c.next) {
            EXPECT_EQ(Top(), approve) << c.before;
            ASSERT_NE(approve->friend_, nullptr);
            EXPECT_EQ(approve->friend_->friendId_, c.next) << c.before;
            CloseTop();
        } else {
            EXPECT_EQ(approve->GetProcessMode(), FriendForm::MODE_FINISHING) << c.before << " closes";
            forms.ExecuteInitAndFinish();
        }
        CloseTop();
        ASSERT_EQ(Top(), nullptr);
    }
}

TEST_F(FriendScreens, ExplainFriendsWithTheirLimit) {
    const auto about = std::make_shared<FriendForm>(FriendForm::TYPE_ABOUT_FRIEND);
    Open(about);
    EXPECT_THAT(about->textLay_.GetText(), testing::HasSubstr("フレンドとして最大5人まで"));
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(about->GetProcessMode(), FriendForm::MODE_FINISHING);
    forms.ExecuteInitAndFinish();
}

TEST_F(FriendScreens, OpenTheNicknameAndIdPanelsWithTheirOwnLimits) {
    // Records what the form asks for and reports the panel as unfinished, so no text comes back
    // and the form stays as it is until it is closed.
    struct PanelLog : platform::Plugin {
        void StartInputPanel(const platform::InputPanelRequest& request) override {
            requests.push_back(request);
        }
        bool IsInputPanelFinish() override { return false; }
        std::vector<platform::InputPanelRequest> requests;
    };
    auto log = std::make_unique<PanelLog>();
    // The reference is taken before the pointer is moved away; the object then belongs to Plugin
    // and lives until another one is installed.
    PanelLog& panels = *log;
    platform::Plugin::Install(std::move(log));
    // A destructor does the clearing, because a failed ASSERT returns from the test at once and
    // would skip a call at its end.
    struct Restore {
        ~Restore() { platform::Plugin::Install(nullptr); }
    } const restore;
    const struct {
        int type;
        const char* title;
        int maxLength, mode;
    } cases[] = {
        {FriendForm::TYPE_INPUT_NAME, "ﾆｯｸﾈｰﾑ", 12, 2},
        {FriendForm::TYPE_RENAME, "ﾆｯｸﾈｰﾑ", 12, 2},
        {FriendForm::TYPE_SEARCH, "フレンドのID", 11, 0},
    };
    for (const auto& c : cases) {
        panels.requests.clear();
        Open(std::make_shared<FriendForm>(c.type));
        Press(Canvas::KEY_SELECT);
        ASSERT_EQ(panels.requests.size(), 1u) << c.type;
        EXPECT_EQ(panels.requests[0].title, c.title) << c.type;
        EXPECT_EQ(panels.requests[0].maxLength, c.maxLength) << c.type;
        EXPECT_EQ(panels.requests[0].mode, c.mode) << c.type;
        CloseTop();
    }
}

// The kind in the high bits decides which field is set. Under SELECT the list splits its bottom
// row, so 5 gives row 5 with command 0 and 6 gives row 5 with command 1, while row 4 leaves the
// command alone. The search takes the same 6 as a plain row. MAIL sets select2_ and leaves
// select_.
TEST_F(FriendScreens, TakeATouchedRowOrCommandByItsKind) {
    constexpr int SELECT = 0x20000;
    constexpr int MAIL = 0x3E80000;
    const struct {
        int type, kind, value, select, select2;
    } cases[] = {
        {FriendForm::TYPE_FRIEND_LIST, SELECT, 4, 4, 1}, {FriendForm::TYPE_FRIEND_LIST, SELECT, 5, 5, 0},
        {FriendForm::TYPE_FRIEND_LIST, SELECT, 6, 5, 1}, {FriendForm::TYPE_SEARCH, SELECT, 6, 6, 1},
        {FriendForm::TYPE_SEARCH, MAIL, 0, 0, 0},        {FriendForm::TYPE_FRIEND_LIST, MAIL, 1, 0, 1},
    };
    for (const auto& c : cases) {
        FriendForm screen(c.type);
        screen.select2_ = 1;  // the bottom row's second command was chosen before
        // The 7 in the low bits must make no difference: the form has to tell the kind from the
        // higher bits and take the row from the value.
        screen.SetTouchValue(c.kind | 7, c.value);
        EXPECT_EQ(screen.select_, c.select) << c.type << " " << c.kind << " " << c.value;
        EXPECT_EQ(screen.select2_, c.select2) << c.type << " " << c.kind << " " << c.value;
        EXPECT_EQ(screen.GetTouchValue(SELECT, 0), c.select);
        EXPECT_EQ(screen.GetTouchValue(MAIL, 0), c.select2);
    }
}

// A nickname of nothing but the \b mark counts as empty, while ordinary and wide spaces or a tab
// get the message about blanks. An ID made of commas alone counts as empty too.
TEST_F(FriendScreens, RefuseANicknameOrIdBeforeSendingIt) {
    const struct {
        int type;
        const char* text;
        const char* told;
    } cases[] = {
        {FriendForm::TYPE_INPUT_NAME, "", "ﾆｯｸﾈｰﾑを入力してください"},
        {FriendForm::TYPE_INPUT_NAME, "\b", "ﾆｯｸﾈｰﾑを入力してください"},
        {FriendForm::TYPE_INPUT_NAME, " \u3000 ", "空白以外で入力してください"},
        {FriendForm::TYPE_RENAME, "\t", "空白以外で入力してください"},
        {FriendForm::TYPE_SEARCH, "", "フレンドIDを入力してください"},
        {FriendForm::TYPE_SEARCH, ",,", "フレンドIDを入力してください"},
    };
    for (const auto& c : cases) {
        const auto screen = std::make_shared<FriendForm>(c.type);
        Open(screen);
        // Set after Open and straight into the field, which avoids the input panel.
        screen->text_ = c.text;
        // The second row is the send button, reached by either key.
        Press(c.type == FriendForm::TYPE_SEARCH ? Canvas::KEY_UP : Canvas::KEY_DOWN);
        Press(Canvas::KEY_SELECT);
        const auto told = std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm());
        ASSERT_NE(told, nullptr) << c.type << " " << c.text;
        EXPECT_EQ(told->text_, c.told) << c.type << " " << c.text;
        EXPECT_FALSE(screen->IsWorking()) << "nothing is sent";
        CloseTop();
        CloseTop();
    }

    // Either key moves between the field and the button, and back.
    const auto entry = std::make_shared<FriendForm>(FriendForm::TYPE_INPUT_NAME);
    Open(entry);
    // With two places up and down do the same: each press swaps 0 and 1. Both keys are tried from
    // both places.
    for (const int key : {Canvas::KEY_DOWN, Canvas::KEY_UP}) {
        Press(key);
        EXPECT_EQ(entry->select_, 1) << key;
        Press(key);
        EXPECT_EQ(entry->select_, 0) << key;
    }
    CloseTop();
    const auto search = std::make_shared<FriendForm>(FriendForm::TYPE_SEARCH);
    Open(search);
    // Three presses, 0 to 1 to 0 to 1, so an odd number ends on the button.
    for (const int key : {Canvas::KEY_DOWN, Canvas::KEY_UP, Canvas::KEY_UP}) Press(key);
    EXPECT_EQ(search->select_, 1);
    CloseTop();

    // The nickname it already has closes the rename screen without a request.
    const auto rename = std::make_shared<FriendForm>(FriendForm::TYPE_RENAME);
    Open(rename);
    // The field starts with the present name, so sending it unchanged is the case of a name the
    // player already has.
    EXPECT_EQ(rename->text_, friends.GetFriendName());
    Press(Canvas::KEY_UP);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(rename->GetProcessMode(), FriendForm::MODE_FINISHING);
    EXPECT_FALSE(rename->IsWorking());
    forms.ExecuteInitAndFinish();
}

// With no key pressed, the refusal screen's decide goes on to TYPE_REFUSE2. A side key moves to
// the other command and a second one moves back, whichever key is used: left then right goes on as
// well, while left alone closes the screen.
TEST_F(FriendScreens, ChooseBetweenTwoCommandsWithEitherSideKey) {
    const auto person = std::make_shared<Friend>("31", "Mio", Friend::STATE_FRIEND, 0, 0);
    const struct {
        int type;
        std::vector<int> keys;
        int next;  // the screen on top afterwards, -1 for none
    } cases[] = {
        {FriendForm::TYPE_REFUSE, {}, FriendForm::TYPE_REFUSE2},
        {FriendForm::TYPE_REFUSE, {Canvas::KEY_LEFT, Canvas::KEY_RIGHT}, FriendForm::TYPE_REFUSE2},
        {FriendForm::TYPE_REFUSE, {Canvas::KEY_LEFT}, -1},
        {FriendForm::TYPE_REFUSE2, {Canvas::KEY_RIGHT}, -1},
        {FriendForm::TYPE_APPLY, {Canvas::KEY_RIGHT}, -1},
        {FriendForm::TYPE_APPLY_CONFIRM, {Canvas::KEY_LEFT}, -1},
        {FriendForm::TYPE_APPROVE, {Canvas::KEY_RIGHT}, FriendForm::TYPE_REFUSE},
        {FriendForm::TYPE_APPROVE, {Canvas::KEY_LEFT}, FriendForm::TYPE_REFUSE},
        {FriendForm::TYPE_APPROVE, {Canvas::KEY_LEFT, Canvas::KEY_LEFT}, FriendForm::TYPE_APPROVE},
    };
    for (const auto& c : cases) {
        const auto screen = std::make_shared<FriendForm>(c.type);
        screen->friend_ = person;
        Open(screen);
        for (const int key : c.keys) Press(key);
        if (c.next == FriendForm::TYPE_APPROVE) {
            // The approval itself asks the service; here it only has to start.
            Press(Canvas::KEY_SELECT);
            // The worker may be done before this line runs. A form that is no longer on top counts
            // as proof of the start just as a busy worker does.
            EXPECT_TRUE(screen->IsWorking() || Top() != screen) << "the approval was sent";
            while (screen->IsWorking()) {
                framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
                platform::Threads::Sleep(10);
            }
            while (forms.GetFormsNum() > 1) CloseTop();
            continue;
        }
        Press(Canvas::KEY_SELECT);
        if (c.next < 0) {
            EXPECT_EQ(screen->GetProcessMode(), FriendForm::MODE_FINISHING) << c.type << " closes";
            forms.ExecuteInitAndFinish();
            continue;
        }
        ASSERT_NE(Top(), nullptr) << c.type;
        EXPECT_EQ(Top()->Type(), c.next) << c.type;
        // Compares the pointers, so the following screen must hold this very person and not
        // another with the same id.
        EXPECT_EQ(Top()->friend_, person) << c.type;
        while (forms.GetFormsNum() > 1) CloseTop();
    }
}

// 130 minutes give 130 / 40 = 3 tickets, and claiming sets the counter to 0, so the remaining 10
// are lost. Declining keeps all 130 and sets the flag for that kind of bonus.
TEST_F(FriendScreens, OfferThePlayBonusAfterItsFramesAndPayWhatTheMinutesEarned) {
    const struct {
        int type;
        std::vector<int> keys;
        bool claimed;
    } cases[] = {
        {FriendForm::TYPE_PLAY_BONUS1, {}, true},
        {FriendForm::TYPE_PLAY_BONUS1, {Canvas::KEY_LEFT, Canvas::KEY_RIGHT}, true},
        {FriendForm::TYPE_PLAY_BONUS1, {Canvas::KEY_LEFT, Canvas::KEY_LEFT}, true},
        {FriendForm::TYPE_PLAY_BONUS1, {Canvas::KEY_RIGHT, Canvas::KEY_RIGHT}, true},
        {FriendForm::TYPE_PLAY_BONUS1, {Canvas::KEY_LEFT}, false},
        {FriendForm::TYPE_PLAY_BONUS1, {Canvas::KEY_RIGHT}, false},
        {FriendForm::TYPE_NEW_FRIEND_BONUS1, {Canvas::KEY_RIGHT}, false},
    };
    for (const auto& c : cases) {
        // The flags set by declining are checked for both kinds in each case, so one left from the
        // case before would spoil the result.
        friends.InitializeData();
        friends.SetInt(FriendData::FRISAVEI_MINUTE_DIFF, 130);
        const auto offer = std::make_shared<FriendForm>(c.type);
        Open(offer);
        // 24 - 3 = 21 updates, and Press adds two: the decide comes at 23, one frame early. The
        // single Wait below makes it 24.
        Wait(FriendForm::PLAY_BONUS_END_FRAME - 3);
        Press(Canvas::KEY_SELECT);
        ASSERT_EQ(Top(), offer) << "no answer before frame 24";
        Wait(1);
        for (const int key : c.keys) Press(key);
        Press(Canvas::KEY_SELECT);
        EXPECT_EQ(offer->GetProcessMode(), FriendForm::MODE_FINISHING) << c.type;
        forms.ExecuteInitAndFinish();
        const bool play = c.type == FriendForm::TYPE_PLAY_BONUS1;
        if (c.claimed) {
            ASSERT_NE(Top(), nullptr);
            EXPECT_EQ(Top()->Type(), FriendForm::TYPE_PLAY_BONUS2);
            EXPECT_EQ(Top()->value1_, 3) << "one ticket a 40 minutes, the 10 over are not kept";
            EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 0);
            CloseTop();
        } else {
            EXPECT_EQ(Top(), nullptr);
            EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_DIFF), 130);
        }
        EXPECT_EQ(friends.alreadyCheckPlayTimeBonus_, play && !c.claimed) << c.type;
        EXPECT_EQ(friends.alreadyCheckNewFriendBonus_, !play && !c.claimed) << c.type;
    }
}

// Opening the list for the first time sets the flag itself, so the second opening finds it set.
// The explanation lies over the list, which is why two closes are needed the first time and one
// the second.
TEST_F(FriendScreens, ExplainFriendsOnlyTheFirstTimeTheListOpens) {
    friends.SetInt(FriendData::FRISAVEI_FLAG, 0);
    const auto list = OpenList("");
    ASSERT_NE(Top(), list);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_ABOUT_FRIEND);
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_FLAG), FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
    EXPECT_EQ(friends.GetInt(FriendData::FRISAVEI_MINUTE_MY), friends.previousUpdateMinute_);
    CloseTop();
    CloseTop();
    const auto again = OpenList("");
    EXPECT_EQ(Top(), again) << "the second time the list shows at once";
    CloseTop();
}

TEST_F(FriendScreens, InviteByMailWithTheOwnIdAndTellOfASentRequest) {
    struct MailLog : platform::Plugin {
        void LaunchMailer(const std::string& subject, const std::string& text) override {
            mails.emplace_back(subject, text);
        }
        std::vector<std::pair<std::string, std::string>> mails;
    };
    auto log = std::make_unique<MailLog>();
    MailLog& mailer = *log;
    platform::Plugin::Install(std::move(log));
    struct Restore {
        ~Restore() { platform::Plugin::Install(nullptr); }
    } const restore;

    const auto list = OpenList("");
    // Value 6 is the second command of the bottom row, the invitation.
    list->SetTouchValue(0x20000, 6);
    Press(Canvas::KEY_SELECT);
    auto sent = std::make_shared<FriendForm>(FriendForm::TYPE_APPLY_CONFIRM);
    sent->friend_ = std::make_shared<Friend>("123", "Ren", Friend::STATE_APPLY, 0, 0);
    Open(sent);
    Press(Canvas::KEY_SELECT);
    // The search's mail link sends the same invitation as the list, once.
    const auto search = std::make_shared<FriendForm>(FriendForm::TYPE_SEARCH);
    Open(search);
    // Touching the link sets select2_ to 1. The first decide sends the mail and puts it back to 0,
    // so the next decide acts on the row again and no fourth mail goes out.
    search->SetTouchValue(0x3E80000, 1);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(search->select2_, 0);
    Press(Canvas::KEY_SELECT);
    CloseTop();
    // The order is list, confirmation, search, so mails 0 and 2 are the same invitation and mail 1
    // is the shorter note to the person asked. The count is asserted before the entries are read.
    ASSERT_EQ(mailer.mails.size(), 3u) << "the second decide opens the id panel instead";
    EXPECT_EQ(mailer.mails[2], mailer.mails[0]);
    EXPECT_EQ(mailer.mails[0].first, "フレンド申請 ペルシオ");
    EXPECT_THAT(mailer.mails[0].second, testing::HasSubstr("ID：「100000001」"));
    EXPECT_THAT(mailer.mails[0].second, testing::HasSubstr("/friend/?gm="));
    EXPECT_EQ(mailer.mails[1].first, "フレンド申請 ペルシオ");
    EXPECT_EQ(mailer.mails[1].second, "ペルシオで<br>フレンド申請したよ!<br>承認してね。");
    EXPECT_EQ(Top(), sent) << "the confirmation stays after the mail";
    CloseTop();
    CloseTop();
}

TEST_F(FriendScreens, TakeNoAnswerBeforeTheAnimationsEnd) {
    // The approval shown: nothing before frame 24, then decide closes.
    const auto approved = std::make_shared<FriendForm>(FriendForm::TYPE_APPROVE2);
    Open(approved);
    // 21 updates and the two of Press make 23, still before frame 24, so this decide is dropped.
    // The second Press passes 24 and closes the screen.
    Wait(FriendForm::PLAY_BONUS_END_FRAME - 3);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(Top(), approved);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(approved->GetProcessMode(), FriendForm::MODE_FINISHING);
    forms.ExecuteInitAndFinish();

    // The bonus received: a decide during its 50 frames skips to their end, the next one pays and closes.
    const auto paid = std::make_shared<FriendForm>(FriendForm::TYPE_PLAY_BONUS2);
    Open(paid);
    Wait(FriendForm::PLAY_BONUS_END_FRAME + 1);
    // KeyClick with a single update is used in place of Press, to see the state right after the
    // skip. frame_ jumps from about 25 to 50, and the extra Wait shows that the same click does
    // not go on to close the screen.
    canvas.KeyClick(Canvas::KEY_SELECT);
    Wait(1);
    EXPECT_EQ(paid->frame_, FriendForm::PLAY_BONUS2_END_FRAME);
    EXPECT_EQ(Top(), paid);
    Wait(1);
    EXPECT_EQ(Top(), paid);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(paid->GetProcessMode(), FriendForm::MODE_FINISHING);
    forms.ExecuteInitAndFinish();
}

// A reply is matched by its whole address, so a request with other parameters finds none and the
// screen does not get through. Each byte of a value is written as % and two hex digits: Bo is
// %42%6F and 125 is %31%32%35.
TEST_F(FriendScreens, SendTheOwnPlayTimeWithANewNicknameAndWhenTheListOpens) {
    const auto answer = [&](const std::string& cgi) {
        OrvaneBase::AddConnectBatchingResult(service.MakeUrl(cgi), std::nullopt, Ascii("OK\n"));
    };
    // Serves the worker until it is idle, then carries out the push or pop it led to. Without that
    // last call Top would still give the old screen.
    const auto settle = [&](const std::shared_ptr<FriendForm>& screen) {
        for (int i = 0; i < 1000 && screen->IsWorking(); ++i) {
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            platform::Threads::Sleep(10);
        }
        forms.ExecuteInitAndFinish();
    };
    friends.SetFriendName("");
    friends.SetInt(FriendData::FRISAVEI_MINUTE_MY, 125);
    // Differs from the stored 125, so the list has minutes to report when it opens; after the
    // answer the two are equal.
    friends.previousUpdateMinute_ = -1;
    // Only these exact requests are answered: the name with the minutes, then the list's minutes alone.
    answer("friend/regist_friend.php&name=%42%6F&m=%31%32%35");
    answer("friend/regist_friend.php&m=%31%32%35");
    AnswerList("");
    const auto entry = std::make_shared<FriendForm>(FriendForm::TYPE_INPUT_NAME);
    Open(entry);
    entry->text_ = "Bo";
    // Moves from the field to the send button, which the decide then presses.
    Press(Canvas::KEY_DOWN);
    Press(Canvas::KEY_SELECT);
    settle(entry);
    EXPECT_EQ(friends.GetFriendName(), "Bo");
    ASSERT_NE(Top(), nullptr);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_FRIEND_LIST);
    settle(Top());
    EXPECT_EQ(friends.previousUpdateMinute_, 125);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_FRIEND_LIST) << "the list started";
    CloseTop();

    // A rename sends the name alone.
    answer("friend/regist_friend.php&name=%44%69");
    const auto rename = std::make_shared<FriendForm>(FriendForm::TYPE_RENAME);
    Open(rename);
    rename->text_ = "Di";
    Press(Canvas::KEY_DOWN);
    Press(Canvas::KEY_SELECT);
    settle(rename);
    EXPECT_EQ(friends.GetFriendName(), "Di");
    EXPECT_EQ(Top(), nullptr) << "the rename screen closes";

    // Named while the game still boots, the screen only closes.
    forms.Push(std::make_shared<game::FormBase>(AppData::FORMID_BOOT));
    forms.ExecuteInitAndFinish();
    // Form 0 is the title at the bottom. Popping it leaves the boot form alone in its place, and
    // the bottom form is what the next lines check before naming the player.
    forms.GetForm(0)->Pop();
    forms.ExecuteInitAndFinish();
    ASSERT_EQ(forms.GetForm(0)->GetId(), AppData::FORMID_BOOT);
    answer("friend/regist_friend.php&name=%43%79&m=%31%32%35");
    const auto again = std::make_shared<FriendForm>(FriendForm::TYPE_INPUT_NAME);
    Open(again);
    again->text_ = "Cy";
    Press(Canvas::KEY_DOWN);
    Press(Canvas::KEY_SELECT);
    settle(again);
    EXPECT_EQ(friends.GetFriendName(), "Cy");
    EXPECT_EQ(Top(), nullptr) << "no list over the boot screen";
    EXPECT_EQ(forms.GetFormsNum(), 1);
}

TEST_F(FriendScreens, TellWhenTheInvitationMailCannotBeOpened) {
    // Throws as a platform without a mail program would. The screens have to catch it and show a
    // toast; no failed connection is told and no form is pushed.
    struct NoMailProgram : platform::Plugin {
        void LaunchMailer(const std::string& subject, const std::string& text) override {
            throw platform::NothingOpensError("no mail program", subject + "\n\n" + text);
        }
    };
    platform::Plugin::Install(std::make_unique<NoMailProgram>());
    struct Restore {
        ~Restore() { platform::Plugin::Install(nullptr); }
    } const restore;
    // The list's invitation row, and the telling of friends once a request has gone out.
    const auto invite = [&] {
        const auto list = OpenList("");
        list->SetTouchValue(0x20000, 6);
        return list;
    };
    const auto tell = [&] {
        auto sent = std::make_shared<FriendForm>(FriendForm::TYPE_APPLY_CONFIRM);
        sent->friend_ = std::make_shared<Friend>("123", "Ren", Friend::STATE_APPLY, 0, 0);
        Open(sent);
        return sent;
    };
    // Both ways of sending a mail are run through the same checks. The first element names the
    // function type so that the second lambda can convert to it.
    for (const auto& open : {std::function<std::shared_ptr<FriendForm>()>(invite), {tell}}) {
        // Toasts are kept outside the forms, so one from the first round would make the count 2 in
        // the second.
        platform::Overlay::CancelAll();
        const auto screen = open();
        Press(Canvas::KEY_SELECT);
        EXPECT_EQ(Top(), screen) << "no failed connection is told, and the screen stays";
        const auto toasts = platform::Overlay::GetTexts();
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_THAT(toasts[0].text, testing::StartsWith("メールソフトを開けませんでした。"));
        CloseTop();
    }
}

// The text is split at & first and each half filled afterwards. The name holds both an & and a <0>
// to show why: filled first, it would be cut after its A, and its own <0> could be filled again.
// The closing \b is removed from the name.
TEST_F(FriendScreens, SplitAnErrorBeforeFillingItSoThatANameStaysPlainText) {
    FriendForm screen(FriendForm::TYPE_APPLY);
    // The form is used without being opened, so the friend data the message needs is set by hand.
    screen.friendData_ = &friends;
    const auto twoLines = std::dynamic_pointer_cast<FriendForm>(
        screen.MakeErrorDialog("<0>さんは満員&最大<friend_max>人まで", "A&<0>B\b"));
    ASSERT_NE(twoLines, nullptr);
    EXPECT_EQ(twoLines->Type(), FriendForm::TYPE_ERROR_MSG);
    EXPECT_EQ(twoLines->textLay_.GetText(), "A&<0>Bさんは満員") << "the name as it stands, without its mark";
    EXPECT_EQ(twoLines->text_, "最大5人まで");
    const auto plain =
        std::dynamic_pointer_cast<game::SubForm>(screen.MakeErrorDialog("No player has that ID."));
    EXPECT_NE(plain, nullptr) << "one line gives the plain dialog";
}

// Both friends in the reply are unknown to the empty record and so count as new. One accepted
// offer leads through a result screen for each, 71 then 72, in the order of the list, and the list
// of new friends is empty at the end.
TEST_F(FriendScreens, GreetEachNewFriendOnceAndNeverStackTwoOffers) {
    OpenList("71|A|3|10|0,72|B|3|20|0");
    CloseTop();
    ASSERT_EQ(friends.GetNewFriendList().Size(), 2);

    // UpdatePlayTime asks for the offer and ExecuteInitAndFinish puts it on the stack. Called
    // again with an offer open, it must leave the stack as it is.
    friends.UpdatePlayTime();
    forms.ExecuteInitAndFinish();
    const auto offer = Top();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Type(), FriendForm::TYPE_NEW_FRIEND_BONUS1);
    friends.UpdatePlayTime();
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(Top(), offer) << "no second offer over the first";

    Wait(FriendForm::PLAY_BONUS_END_FRAME);
    Press(Canvas::KEY_SELECT);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_NEW_FRIEND_BONUS2);
    EXPECT_EQ(Top()->friend_->friendId_, "71");
    // Each result screen has its own run of 50 frames, and a decide before the end would merely
    // skip to it, so the whole run is waited out before each press.
    Wait(FriendForm::PLAY_BONUS2_END_FRAME);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_NEW_FRIEND_BONUS2);
    EXPECT_EQ(Top()->friend_->friendId_, "72");
    Wait(FriendForm::PLAY_BONUS2_END_FRAME);
    Press(Canvas::KEY_SELECT);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_TRUE(friends.GetNewFriendList().IsEmpty());
}

TEST_F(FriendScreens, TellAFailedSaveAfterTheTicketsAndPlayOn) {
    // Makes the save fail when the result screen closes. The failure must not leave the update as
    // an exception: the screen finishes as usual and a dialog with the cause comes up in its
    // place.
    service.failSaveAll = true;
    auto result = std::make_shared<FriendForm>(FriendForm::TYPE_PLAY_BONUS2);
    result->value1_ = 2;
    Open(result);
    Wait(FriendForm::PLAY_BONUS2_END_FRAME);
    ASSERT_NO_THROW(Press(Canvas::KEY_SELECT));

    EXPECT_EQ(result->GetProcessMode(), FriendForm::MODE_FINISHING) << "the screen closes as after a save";
    const auto told = std::dynamic_pointer_cast<game::SubForm>(forms.GetTopForm());
    ASSERT_NE(told, nullptr);
    EXPECT_THAT(told->text_, testing::StartsWith("セーブに失敗しました【"));
    EXPECT_THAT(told->text_, testing::HasSubstr("the disk is full"));
    // The message is also stored among the system save's strings, at the end of that entry, so
    // text already there may precede it.
    EXPECT_THAT(apdat.sysSave_.strs[AppData::SYSSAVES_ERROR], testing::EndsWith(told->text_)) << "and kept";
}

}  // namespace online::social
