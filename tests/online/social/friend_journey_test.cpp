// Two players make friends through the friends screens, against the friend scripts of persio-services on a
// free loopback port. One process plays both devices in turn: each keeps its own login and friend record.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/fep_panel.h"
#include "framework/online/orvane_base.h"
#include "game/shell/form_manager.h"
#include "game/subwindow/core/sub_form.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "platform/engine.h"
#include "platform/overlay.h"
#include "platform/threads.h"
#include "tests/support/framework/off_the_frame_clock.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/services/running_services.h"

namespace online::social {

using framework::Canvas;
using framework::OffTheFrameClock;
using framework::OrvaneBase;
using framework::TestService;
using game::AppData;

namespace {

struct Device {
    std::string userId;
    std::string friendId;
    Bytes record;
};

class FriendJourney : public game::GameTest {
protected:
    FriendJourney() {
        platform::Engine::Open({.display = platform::Display::None, .sound = false});
        LoadShippedPack(AppData::RSRES_COM);
        forms.Push(std::make_shared<game::FormBase>(AppData::FORMID_TITLE));
        forms.ExecuteInitAndFinish();
        base_ = forms.GetFormsNum();
        friends.SetInt(FriendData::FRISAVEI_FLAG, FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
        fresh_ = friends.Write();
    }
    ~FriendJourney() override {
        service_.reset();
        platform::Engine::Close();
    }

    OrvaneBase::Settings At(int port) const {
        OrvaneBase::Settings settings;
        settings.host = "http://127.0.0.1:" + std::to_string(port) + "/";
        settings.appliVersion = 100;
        return settings;
    }
    /// A new device, logged in, with an empty friend record and `minutes` of play.
    Device NewDevice(int minutes) {
        service_.reset();
        service_ = std::make_unique<TestService>(At(server.WebPort()));
        OffTheFrameClock([this] { EXPECT_TRUE(service_->ConnectLogin(true, false)); });
        friends.Load(fresh_);
        friends.SetInt(FriendData::FRISAVEI_MINUTE_MY, minutes);
        return {service_->GetUserId(), service_->GetFriendId(), friends.Write()};
    }
    /// Puts `device` in the player's hands, as a start of the game on it would; the record it had is kept.
    void Use(Device& device, int port = 0) {
        service_.reset();
        service_ = std::make_unique<TestService>(At(port ? port : server.WebPort()));
        service_->PretendLogin(device.userId, device.friendId);
        friends.Load(device.record);
        current_ = &device;
    }
    void Keep() { current_->record = friends.Write(); }

    std::shared_ptr<FriendForm> Open(int type) {
        auto screen = std::make_shared<FriendForm>(type);
        forms.Push(screen);
        forms.ExecuteInitAndFinish();
        Serve();
        return screen;
    }
    /// Frames until no friends screen has a worker running.
    void Serve() {
        for (int i = 0; i < 3000; ++i) {
            bool working = false;
            for (int f = 0; f < forms.GetFormsNum(); ++f) {
                const auto screen = std::dynamic_pointer_cast<FriendForm>(forms.GetForm(f));
                working = working || (screen && screen->IsWorking());
            }
            if (!working) return;
            framework::IApplication::GetCurrentApp()->ExecuteUIMethods();
            forms.ExecuteInitAndFinish();
            // Real time for the service to answer, virtual time for the worker's polls.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            platform::Threads::Sleep(10);
        }
        ADD_FAILURE() << "a worker never ended";
    }
    void Wait(int updates) {
        for (int i = 0; i < updates; ++i) {
            if (const auto panel = framework::FepPanel::Current()) panel->Update();
            canvas.UpdateSoftLabel();
            canvas.DecideKeyState();
            forms.GetTopForm()->Update();
            forms.ExecuteInitAndFinish();
        }
    }
    /// Decides on `row` of the top screen and lets what it starts finish.
    void Decide(int row) {
        std::dynamic_pointer_cast<FriendForm>(forms.GetTopForm())->select_ = row;
        canvas.KeyClick(Canvas::KEY_SELECT);
        Wait(2);
        Serve();
    }
    /// Fills the entry field of the top screen, row 0, through its text panel.
    void Enter(const std::string& text) {
        Decide(0);
        ASSERT_TRUE(platform::Overlay::TypeAndConfirm(text));
        Wait(1);
    }
    /// The forms up to the title, which earlier tests may have left below it.
    int TitleOnly() const { return base_; }
    std::shared_ptr<FriendForm> Top() const {
        return std::dynamic_pointer_cast<FriendForm>(forms.GetTopForm());
    }
    void CloseAll() {
        while (forms.GetFormsNum() > base_) {
            forms.GetTopForm()->Pop();
            forms.ExecuteInitAndFinish();
        }
    }
    int64_t Registered() {
        return services::AsInteger(
            server.host().Db().Query("SELECT count(*) FROM friend_users WHERE name <> ''")[0][0]);
    }
    static std::string Ids(const Vector<FriendPtr>& list) {
        std::string ids;
        for (const FriendPtr& person : list) ids += person->friendId_.value_or("?") + " ";
        return ids;
    }

    services::RunningServices server;
    MyFriend& friends = MyFriend::GetInstance();
    game::FormManager& forms = game::FormManager::GetInstance();
    Canvas& canvas = Canvas::GetInstance();

private:
    Bytes fresh_;
    int base_ = 0;
    std::unique_ptr<TestService> service_;
    Device* current_ = nullptr;
};

}  // namespace

TEST_F(FriendJourney, TwoPlayersBecomeFriendsThroughTheScreens) {
    Device bea = NewDevice(125);
    Device aki = NewDevice(30);

    // Bea names herself; an empty nickname is refused before anything is sent.
    Use(bea);
    Open(FriendForm::TYPE_INPUT_NAME);
    Decide(1);
    EXPECT_EQ(Top(), nullptr) << "the refusal is a plain dialog";
    EXPECT_EQ(Registered(), 0);
    forms.GetTopForm()->Pop();
    forms.ExecuteInitAndFinish();
    Enter("Bea");
    Decide(1);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_FRIEND_LIST);
    EXPECT_EQ(friends.GetFriendName(), "Bea\b");
    EXPECT_EQ(Registered(), 1);
    Keep();
    CloseAll();

    // Aki finds her by the id typed as the screen shows it, grouped by threes, sees her play time, and asks.
    Use(aki);
    OffTheFrameClock([this] { friends.CgiRegistFriend("Aki", 30); });
    friends.SetFriendName("Aki\b");
    Open(FriendForm::TYPE_SEARCH);
    ASSERT_EQ(bea.friendId.size(), 9u);
    Enter(bea.friendId.substr(0, 3) + "," + bea.friendId.substr(3, 3) + "," + bea.friendId.substr(6));
    Decide(1);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_APPLY);
    EXPECT_EQ(Top()->friend_->name_, "Bea\b");
    EXPECT_EQ(Top()->friend_->minute_, 125);
    Decide(0);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_APPLY_CONFIRM);
    Keep();
    CloseAll();

    // Bea's list shows the request in its fifth row, the slot that a request takes.
    Use(bea);
    Open(FriendForm::TYPE_FRIEND_LIST);
    EXPECT_EQ(Ids(friends.GetApplyList()), aki.friendId + " ");
    Decide(4);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_APPROVE);
    EXPECT_EQ(Top()->friend_->friendId_, aki.friendId);
    Decide(0);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_APPROVE2);
    Keep();
    CloseAll();

    // Each finds the other in the list after a restart.
    for (Device* device : {&bea, &aki}) {
        Use(*device);
        Open(FriendForm::TYPE_FRIEND_LIST);
        EXPECT_EQ(Ids(friends.GetFriendList()), (device == &bea ? aki : bea).friendId + " ");
        EXPECT_TRUE(friends.GetApplyList().IsEmpty());
        CloseAll();
    }
}

TEST_F(FriendJourney, SaysTheTransmissionFailedWhenTheServiceIsDown) {
    Device aki = NewDevice(30);
    Use(aki, 1);
    friends.SetFriendName("Aki\b");

    // The list cannot start: the default message, in two lines, and the list is gone.
    Open(FriendForm::TYPE_FRIEND_LIST);
    ASSERT_NE(Top(), nullptr);
    ASSERT_EQ(Top()->Type(), FriendForm::TYPE_ERROR_MSG);
    EXPECT_EQ(Top()->text_, "ﾌﾚﾝﾄﾞは5人まで登録できます");
    forms.GetTopForm()->Pop();
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(forms.GetFormsNum(), TitleOnly()) << "the list has closed";

    // A search shows the connection's own message and stays open.
    Open(FriendForm::TYPE_SEARCH);
    Enter("100000002");
    Decide(1);
    EXPECT_EQ(Top(), nullptr) << "a plain dialog";
    forms.GetTopForm()->Pop();
    forms.ExecuteInitAndFinish();
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->Type(), FriendForm::TYPE_SEARCH);
}

}  // namespace online::social
