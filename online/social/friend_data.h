// The client of the maker's friend service: the player's nickname, the friends and the requests waiting
// for an answer, a random suggestion, the saved friend record and the friends' play-time bonus. Requests
// block the calling thread; the screens make them on workers of their own.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/io/secure_property.h"
#include "online/social/friend.h"

namespace online::social {

using framework::Bytes;
using framework::ByteView;
using framework::Vector;

class FriendForm;

class FriendData {
public:
    // The friend record
    static constexpr int FRISAVEI_FLAG = 0;
    static constexpr int FRISAVEI_MINUTE_MY = 1;
    static constexpr int FRISAVEI_MINUTE_PREVIOUS = 2;
    static constexpr int FRISAVEI_MINUTE_DIFF = 3;
    static constexpr int FRISAVEI_MINUTE_TOTAL = 4;
    static constexpr int FRISAVEI_SAVE_VERSION = 5;
    static constexpr int FRISAVEI_END = 6;
    static constexpr int FRISAVES_FRIEND_NAME = 0;
    static constexpr int FRISAVES_END = 1;
    static constexpr int FRISAVEB_FRIEND_HISTORY = 0;
    static constexpr int FRISAVEB_NEW_FRIEND = 1;
    static constexpr int FRISAVEB_END = 2;
    static constexpr int FRISAVE_FLAG_ABOUT_FRIEND = 1;

    FriendData();
    virtual ~FriendData() = default;
    FriendData(const FriendData&) = delete;
    FriendData& operator=(const FriendData&) = delete;

    /// None before the game's friend object is made.
    static FriendData* GetInstance() { return instance_; }

    // Virtual operations
    virtual const Vector<FriendPtr> CgiGetFriendList();
    /// Grants `value` bonus units.
    virtual void PlayBonus(int value) = 0;

    // The nickname and the player's own id
    std::string GetFriendID() const;
    bool CheckRegistFriend() const;
    std::string GetFriendName() const;
    void SetFriendName(const std::string& name);
    static bool IsEffectiveRegistName(const std::string& name, int max = -1);

    // Requests; each throws on a failure, with the service's message waiting in the HTTP layer.
    void CgiRegistFriend(const std::optional<std::string>& name, int64_t minute);
    FriendPtr CgiSearchFriend(const std::string& friendId);
    void CgiApplyFriend(const std::string& friendId);
    void CgiApproveFriend(const std::string& friendId);
    void CgiRefuseFriend(const std::string& friendId);
    FriendPtr CgiRandomFriend();
    /// Fetches both lists, counts what the friends played since the last fetch and saves.
    void RefreshFriendList();
    bool UpdateRandomFriend();
    bool ExistRandomFriend() const;
    FriendPtr GetRandomFriend() const;

    /// Copies, so that a refresh on a worker never changes a list that is being drawn.
    Vector<FriendPtr> GetFriendList() const;
    Vector<FriendPtr> GetApplyList() const;
    Vector<FriendPtr> GetNewFriendList() const;
    void RemoveNewFriend(const FriendPtr& person);

    /// The friend part of the service object's start hook, on its start thread: asks for a nickname when
    /// the login gave an id and none is registered (blocking while that screen is open), then sends the
    /// nickname and the own play minutes, fetches both lists and a random suggestion. Failures are logged.
    void OnServiceStart();

    void ActionSendMail(const std::string& subject, const std::string& text);
    /// A friends screen: nickname entry while none is registered, else the list, or the approval of `person`.
    std::shared_ptr<FriendForm> GetCurrentForm(FriendPtr person = nullptr);

    // The saved record
    void Init() {}
    void NewGame(bool take);
    void InitializeData();
    void LoadGame(ByteView data);
    Bytes WriteGame() const { return {}; }
    Bytes Write();
    void Load(ByteView data);
    void PackFriendBinalyData();
    void UnpackFriendBinalyData();

    // Play time and bonuses
    /// Counts the player's own play time; opens the bonus screen that is due, unless one is open.
    void UpdatePlayTime();
    int GetPlayBonus() const;
    bool IsFriendDataUpdated() const { return friendDataUpdated_; }
    int GetInt(int slot) const;
    void SetInt(int slot, int value);

    int FRIEND_MAX = 5;
    std::string INTRODUCTION_APPLY_SUBJECT;
    std::string INTRODUCTION_APPLY_TEXT;
    std::string INTRODUCTION_SUBJECT;
    std::string INTRODUCTION_TEXT;
    int PLAY_BONUS_INTERVAL_MINUTE = 40;
    int PLAY_BONUS_MAX = 20;
    int PLAY_NEW_FRIEND_BONUS = 7;

    std::atomic<bool> alreadyCheckPlayTimeBonus_ = false;
    std::atomic<bool> alreadyCheckNewFriendBonus_ = false;
    int previousUpdateMinute_ = -1;

protected:
    static inline FriendData* instance_ = nullptr;

private:
    static framework::SecureProperty DefaultRecord();
    void ReplaceLists(Vector<FriendPtr> friends, Vector<FriendPtr> applies);
    bool IsBonusScreenOpen() const;

    /// Guards the record, the lists and the history: workers and the main thread both reach them.
    mutable std::recursive_mutex lock_;
    framework::SecureProperty friSave_;
    Vector<FriendPtr> friendList_;
    Vector<FriendPtr> applyList_;
    Vector<FriendPtr> newFriendList_;
    Vector<FriendPlayTimeData> friendHistory_;
    FriendPtr randomFriend_;
    /// The bonus screen pushed last, which may still wait in the form manager's queue.
    std::weak_ptr<FriendForm> bonusScreen_;
    std::atomic<bool> friendDataUpdated_ = false;
    int64_t playTimeBegin_ = -1;
    int64_t playTimeSec_ = 0;
};

/// The game's friend object: its limits and its invitation texts.
class MyFriend : public FriendData {
public:
    static MyFriend& GetInstance();

    const Vector<FriendPtr> CgiGetFriendList() override { return FriendData::CgiGetFriendList(); }
    /// Tickets are not kept by this game, so the bonus only makes sure the game data exists.
    void PlayBonus(int value) override;

private:
    MyFriend();
};

}  // namespace online::social
