// The friend service client: its requests, its lists and its texts. The saved record and the play-time
// accounting are in friend_record.cpp.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"
#include "framework/io/config.h"
#include "framework/native/app_plugin.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "online/social/social_text.h"
#include "platform/threads.h"

namespace online::social {

using framework::Config;
using framework::JString;
using framework::Log;
using framework::OrvaneBase;
using framework::StringUtil;

namespace {

// A minute count of -1 leaves the "m" parameter out of the registration; 0 is a real count and is
// sent.
constexpr int UNSENT_MINUTES = -1;
constexpr int64_t NAME_SCREEN_POLL_MILLIS = 10;

/// Nothing but blanks, ideographic spaces and the typed-text mark.
bool IsBlank(std::string text) {
    for (const std::string_view blank : {"\u3000", " ", "\t", "\r", "\n", "\b"}) {
        text = StringUtil::Replace(text, blank, "");
    }
    return text.empty();
}

// Turns a missing nickname into an exception before the request goes out. CgiRandomFriend returns
// null instead, which lets UpdateRandomFriend run before a name exists.
void RequireNickname(const FriendData& data) {
    if (!data.CheckRegistFriend())
        throw framework::InvalidOperationException("no nickname is registered yet");
}

std::optional<Bytes> Send(const std::string& cgi) {
    return OrvaneBase::Connect(cgi);
}

// Folds a missing body, an empty body and a record without an id into null, so callers have one
// case to test; a malformed number still throws.
FriendPtr ParseOne(const std::optional<Bytes>& body) {
    if (!body || body->empty()) return nullptr;
    Friend person = Friend::Parse(JString::New(*body));
    if (!person.friendId_ || person.friendId_->empty()) return nullptr;
    return std::make_shared<const Friend>(std::move(person));
}

}  // namespace

FriendData::FriendData() : friSave_(DefaultRecord()) {}

std::string FriendData::GetFriendID() const {
    return OrvaneBase::HasInstance() ? OrvaneBase::GetInstance().GetFriendId() : "";
}

bool FriendData::CheckRegistFriend() const {
    return !GetFriendName().empty();
}

// Takes lock_ itself. CheckRegistFriend goes through here too, so the methods below call it before
// they take the lock.
std::string FriendData::GetFriendName() const {
    const std::lock_guard lock(lock_);
    return friSave_.strs[FRISAVES_FRIEND_NAME].Get();
}

void FriendData::SetFriendName(const std::string& name) {
    const std::lock_guard lock(lock_);
    friSave_.strs[FRISAVES_FRIEND_NAME].Set(name);
}

// The slot is not range-checked here; pass one of the FRISAVEI_ constants.
int FriendData::GetInt(int slot) const {
    const std::lock_guard lock(lock_);
    return friSave_.ints[slot].Get();
}

void FriendData::SetInt(int slot, int value) {
    const std::lock_guard lock(lock_);
    friSave_.ints[slot].Set(value);
}

// A max of -1 means no length limit. The name must also survive URL encoding, as CgiRegistFriend
// sends it in a query; an exception from the encoder counts as an unusable name.
bool FriendData::IsEffectiveRegistName(const std::string& name, int max) {
    if (name.empty() || IsBlank(name)) return false;
    if (max != -1 && framework::StringEx::Length(name) > max) return false;
    try {
        const std::string encoded = framework::URLEncoder::Encode(name);
        return !encoded.empty() && !IsBlank(encoded);
    } catch (const std::exception& e) {
        Log::Info(e);
        return false;
    }
}

void FriendData::CgiRegistFriend(const std::optional<std::string>& name, int64_t minute) {
    std::string cgi = "friend/regist_friend.php" + OrvaneBase::MakeQuery("name", name);
    if (minute != UNSENT_MINUTES) cgi += OrvaneBase::MakeQuery("m", std::to_string(minute));
    Send(cgi);
}

// Fetches without holding lock_, builds both lists aside and puts them in place at the end, so
// readers keep the previous lists while the request runs. An empty reply gives two empty lists; a
// failed request or a malformed number also empties them and passes the exception on.
const Vector<FriendPtr> FriendData::CgiGetFriendList() {
    Vector<FriendPtr> friends;
    Vector<FriendPtr> applies;
    try {
        const auto body = Send("friend/friend_get.php");
        const std::string text = body ? JString::New(*body) : "";
        for (const std::string& record : StringUtil::Split(text, ",")) {
            if (record.empty()) continue;
            Friend person = Friend::Parse(record);
            // A record without an id could never be answered or matched with the history.
            if (!person.friendId_ || person.friendId_->empty()) continue;
            auto shared = std::make_shared<const Friend>(std::move(person));
            // Entries in another state, such as STATE_APPLY_WAIT, go into neither list.
            if (shared->state_ == Friend::STATE_APPLY) applies.Add(shared);
            if (shared->state_ == Friend::STATE_FRIEND) friends.Add(shared);
        }
    } catch (...) {
        ReplaceLists({}, {});
        throw;
    }
    ReplaceLists(friends, applies);
    return friends;
}

// One lock covers both assignments, so no reader gets in between them.
void FriendData::ReplaceLists(Vector<FriendPtr> friends, Vector<FriendPtr> applies) {
    const std::lock_guard lock(lock_);
    friendList_ = std::move(friends);
    applyList_ = std::move(applies);
}

FriendPtr FriendData::CgiSearchFriend(const std::string& friendId) {
    RequireNickname(*this);
    // Blanks around the id are cut, so a typed " 12 " asks for "12".
    return ParseOne(Send("friend/friend_search.php" +
                         OrvaneBase::MakeQuery("friendid", framework::StringEx::Trim(friendId))));
}

// The answer is not read and the local lists stay as they are; a later CgiGetFriendList shows the
// effect. Approving and refusing work the same way.
void FriendData::CgiApplyFriend(const std::string& friendId) {
    RequireNickname(*this);
    Send("friend/friend_apply.php" + OrvaneBase::MakeQuery("friendid", friendId) +
         OrvaneBase::MakeQuery("max", std::to_string(FRIEND_MAX)));
}

void FriendData::CgiApproveFriend(const std::string& friendId) {
    RequireNickname(*this);
    Send("friend/friend_approve.php" + OrvaneBase::MakeQuery("friendid", friendId) +
         OrvaneBase::MakeQuery("max", std::to_string(FRIEND_MAX)));
}

void FriendData::CgiRefuseFriend(const std::string& friendId) {
    RequireNickname(*this);
    Send("friend/friend_refuse.php" + OrvaneBase::MakeQuery("friendid", friendId));
}

FriendPtr FriendData::CgiRandomFriend() {
    if (!CheckRegistFriend()) return nullptr;
    return ParseOne(Send("friend/friend_random.php"));
}

// A failed request is logged and stored as no suggestion, so an old one does not linger. The lock
// is taken only after the request has ended.
bool FriendData::UpdateRandomFriend() {
    FriendPtr suggestion;
    try {
        suggestion = CgiRandomFriend();
    } catch (const std::exception& e) {
        Log::Info(e);
    }
    const std::lock_guard lock(lock_);
    randomFriend_ = suggestion;
    return suggestion != nullptr;
}

bool FriendData::ExistRandomFriend() const {
    return GetRandomFriend() != nullptr;
}

FriendPtr FriendData::GetRandomFriend() const {
    const std::lock_guard lock(lock_);
    return randomFriend_;
}

// The entries are shared and const, so one taken from here stays alive after ReplaceLists has
// dropped the list.
Vector<FriendPtr> FriendData::GetFriendList() const {
    const std::lock_guard lock(lock_);
    return friendList_;
}

Vector<FriendPtr> FriendData::GetApplyList() const {
    const std::lock_guard lock(lock_);
    return applyList_;
}

Vector<FriendPtr> FriendData::GetNewFriendList() const {
    const std::lock_guard lock(lock_);
    return newFriendList_;
}

// FriendPtr compares by address, so pass a pointer taken from GetNewFriendList, not a fresh parse
// of the same person.
void FriendData::RemoveNewFriend(const FriendPtr& person) {
    const std::lock_guard lock(lock_);
    newFriendList_.RemoveElement(person);
}

// The order is nickname, registration, friend list, suggestion. Without a nickname it ends before
// the registration; a failure in registration or refresh is logged, and the suggestion is still
// tried.
void FriendData::OnServiceStart() {
    if (OrvaneBase::GetInstance().CheckUserId() && !CheckRegistFriend()) {
        // The loop below holds the calling thread until the name screen is no longer usable,
        // looking every 10 ms.
        const auto screen = std::make_shared<FriendForm>(FriendForm::TYPE_INPUT_NAME);
        game::FormManager::GetInstance().Push(screen);
        while (screen->CheckUsable()) platform::Threads::Sleep(NAME_SCREEN_POLL_MILLIS);
        UpdateRandomFriend();
    }
    if (!CheckRegistFriend()) return;
    try {
        CgiRegistFriend(GetFriendName(), GetInt(FRISAVEI_MINUTE_MY));
        RefreshFriendList();
    } catch (const std::exception& e) {
        Log::Info("the friend service could not start: ", e);
    }
    // A full list asks for no new suggestion. After a failure above, the size is that of whatever
    // list is held at this point.
    if (GetFriendList().Size() < FRIEND_MAX) UpdateRandomFriend();
}

void FriendData::ActionSendMail(const std::string& subject, const std::string& text) {
    framework::AppPlugin::LaunchMailer(subject, text);
}

// The missing nickname outranks the person: even with a person given, the name form comes first,
// still carrying that person in friend_.
std::shared_ptr<FriendForm> FriendData::GetCurrentForm(FriendPtr person) {
    int type = FriendForm::TYPE_APPLY;
    if (!CheckRegistFriend()) {
        type = FriendForm::TYPE_INPUT_NAME;
    } else if (!person) {
        type = FriendForm::TYPE_FRIEND_LIST;
    }
    auto form = std::make_shared<FriendForm>(type);
    form->friend_ = person;
    return form;
}

void FriendData::NewGame(bool /*take*/) {
    InitializeData();
}

// Clears the two bonus marks alone; the nickname and the rest of friSave_ carry over into a new or
// loaded game.
void FriendData::InitializeData() {
    alreadyCheckPlayTimeBonus_ = false;
    alreadyCheckNewFriendBonus_ = false;
}

void FriendData::LoadGame(ByteView /*data*/) {
    InitializeData();
}

// Created on first use; the cast relies on instance_ holding the MyFriend made here.
MyFriend& MyFriend::GetInstance() {
    if (!instance_) instance_ = new MyFriend;
    return static_cast<MyFriend&>(*instance_);
}

// The language is read once here, so a later change does not alter the texts. The "<0>" stays in
// the text as the place for the player's ID.
MyFriend::MyFriend() {
    const bool japanese = framework::Language::Japanese();
    INTRODUCTION_SUBJECT = japanese ? "フレンド申請 ペルシオ" : "Friend Request (Persio)";
    INTRODUCTION_APPLY_SUBJECT = INTRODUCTION_SUBJECT;
    INTRODUCTION_APPLY_TEXT = japanese ? "ペルシオで<br>フレンド申請したよ!<br>承認してね。"
                                       : "I'd like to be friends in Persio. Please approve my request!";
    const std::string link = fmt::format("{}/friend/?gm={}&dl=store", Config::PORTAL_SERVER, Config::PID);
    // The parentheses give both languages the link: without them, + would bind to the English text
    // alone.
    INTRODUCTION_TEXT =
        (japanese ? "ペルシオをインストールして<br>フレンドで<br>ID：「<0>」<br>を探してね。<br><br>"
                    "DLはこっちだよ<br>"
                  : "Try Persio and search for the ID \"<0>\" to find me.<br><br>You can download "
                    "the app here:<br>") +
        link;
}

void MyFriend::PlayBonus(int /*value*/) {
    game::AppData::GetInstance();
}

}  // namespace online::social
