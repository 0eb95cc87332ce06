// The friend record in the system save, and the friends' play time from which the bonuses come.
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"
#include "game/shell/form_manager.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"

namespace online::social {

using framework::ByteArrayInputStream;
using framework::ByteArrayOutputStream;
using framework::Log;
using framework::StreamUtil;

namespace {

// UpdatePlayTime counts one second once more than this has passed since the last count.
constexpr int64_t MILLIS_PER_COUNT = 1000;
constexpr int SECONDS_PER_MINUTE = 60;

// Gives the index of the first match, or -1. Two missing ids compare as equal.
int FindHistory(const Vector<FriendPlayTimeData>& history, const std::optional<std::string>& id) {
    for (int i = 0; i < history.Size(); ++i) {
        if (history[i].friendId_ == id) return i;
    }
    return -1;
}

bool Contains(const Vector<FriendPtr>& list, const std::optional<std::string>& id) {
    for (const FriendPtr& person : list) {
        if (person->friendId_ == id) return true;
    }
    return false;
}

}  // namespace

// Each list is filled up to its END constant, so that every slot can be indexed before a save has
// been loaded.
framework::SecureProperty FriendData::DefaultRecord() {
    return framework::SecureProperty({}, Vector<int>::Filled(FRISAVEI_END), {},
                                     Vector<std::string>::Filled(FRISAVES_END),
                                     Vector<Bytes>::Filled(FRISAVEB_END));
}

// Each block is a count followed by that many entries, the order in which UnpackFriendBinalyData
// reads them. Write already holds lock_ when it calls this, so lock_ has to be a recursive mutex.
void FriendData::PackFriendBinalyData() {
    const std::lock_guard lock(lock_);
    ByteArrayOutputStream history;
    StreamUtil::WriteInt(history, friendHistory_.Size());
    for (const FriendPlayTimeData& entry : friendHistory_) entry.Write(history);
    friSave_.bins[FRISAVEB_FRIEND_HISTORY] = history.ToByteArray();

    ByteArrayOutputStream newFriends;
    StreamUtil::WriteInt(newFriends, newFriendList_.Size());
    for (const FriendPtr& person : newFriendList_) person->Write(newFriends);
    friSave_.bins[FRISAVEB_NEW_FRIEND] = newFriends.ToByteArray();
}

void FriendData::UnpackFriendBinalyData() {
    const std::lock_guard lock(lock_);
    const auto& history = friSave_.bins[FRISAVEB_FRIEND_HISTORY];
    // Without a history block both lists stay as they are, and the block of new friends is not
    // read.
    if (!history || history->empty()) return;
    // Both lists are read whole before either is replaced, so a damaged block changes neither.
    ByteArrayInputStream historyStream(*history);
    Vector<FriendPlayTimeData> entries;
    for (int count = StreamUtil::ReadInt(historyStream); count > 0; --count) {
        entries.Add(FriendPlayTimeData::Read(historyStream));
    }
    Vector<FriendPtr> newFriends;
    if (const auto& block = friSave_.bins[FRISAVEB_NEW_FRIEND]; block && !block->empty()) {
        ByteArrayInputStream newStream(*block);
        for (int count = StreamUtil::ReadInt(newStream); count > 0; --count) {
            newFriends.Add(std::make_shared<const Friend>(Friend::Read(newStream)));
        }
    }
    friendHistory_ = std::move(entries);
    newFriendList_ = std::move(newFriends);
}

// The lists live outside friSave_, so they are packed first; otherwise the bytes would carry the
// lists of the last packing.
Bytes FriendData::Write() {
    const std::lock_guard lock(lock_);
    PackFriendBinalyData();
    return friSave_.ToByteArray();
}

// The bytes go into a separate default record, so a failure in reading them leaves friSave_
// untouched. Unpacking works on friSave_ itself, which is why the previous record is kept and put
// back when a block is damaged.
void FriendData::Load(ByteView data) {
    const std::lock_guard lock(lock_);
    framework::SecureProperty record = DefaultRecord();
    record.Load(data);
    const framework::SecureProperty previous = friSave_;
    friSave_ = std::move(record);
    try {
        UnpackFriendBinalyData();
    } catch (...) {
        friSave_ = previous;
        throw;
    }
    // RefreshFriendList raises the total but not this slot, so the two differ by the minutes
    // gained since this load.
    friSave_.ints[FRISAVEI_MINUTE_PREVIOUS].Set(friSave_.ints[FRISAVEI_MINUTE_TOTAL].Get());
}

// Fetches the lists, then compares them with the history to find how many minutes the friends have
// played since the last refresh. The fetch and the final save both run outside this method's own
// lock on lock_, which covers only the comparison. Without a registration nothing happens.
void FriendData::RefreshFriendList() {
    if (!CheckRegistFriend()) return;
    friendDataUpdated_ = false;
    try {
        CgiGetFriendList();
        {
            const std::lock_guard lock(lock_);
            // A friend known at 100 minutes who now has 130 adds 30, and a new friend with 50 adds
            // 50, so both slots below rise by 80.
            int gained = 0;
            Vector<FriendPtr> people = friendList_;
            for (const FriendPtr& request : applyList_) people.Add(request);
            for (const FriendPtr& person : people) {
                const int found = FindHistory(friendHistory_, person->friendId_);
                if (found >= 0) {
                    FriendPlayTimeData& entry = friendHistory_[found];
                    if (person->state_ == Friend::STATE_FRIEND) {
                        // A lower count gains nothing, yet the entry follows it: going from 100 to
                        // 80 and then to 90 gains 0 and then 10. While a person is not a friend,
                        // the stored minutes stay as they were.
                        if (person->minute_ > entry.minute_) gained += person->minute_ - entry.minute_;
                        entry.minute_ = person->minute_;
                    }
                    entry.state_ = person->state_;
                    continue;
                }
                // A friend without a history entry is new, and the whole play time counts once.
                // The entry made here lets the next refresh count only the increase. Someone in
                // another state gets no entry, so an open request sets the update flag at each
                // refresh.
                if (person->state_ == Friend::STATE_FRIEND) {
                    friendHistory_.Add({person->friendId_, person->minute_, Friend::STATE_FRIEND});
                    newFriendList_.Add(person);
                    gained += person->minute_;
                }
                friendDataUpdated_ = true;
            }
            for (const int slot : {FRISAVEI_MINUTE_DIFF, FRISAVEI_MINUTE_TOTAL}) {
                friSave_.ints[slot].Set(friSave_.ints[slot].Get() + gained);
            }
            // Friends missing from the list are marked, not removed. Their minutes stay, so if
            // they return only the minutes above the stored ones count, and they are not listed as
            // new again.
            for (FriendPlayTimeData& entry : friendHistory_) {
                if (entry.state_ == Friend::STATE_FRIEND && !Contains(friendList_, entry.friendId_))
                    entry.state_ = -1;
            }
        }
        framework::OrvaneBase::GetInstance().Save();
    } catch (const std::exception& e) {
        Log::Info(e);
        friendDataUpdated_ = false;
        throw;
    }
}

// Meant to be called over and over while the game runs, as it both counts the player's own time
// and opens the bonus screens. The start value -1 makes the first call begin the count.
void FriendData::UpdatePlayTime() {
    const int64_t now = framework::JSystem::CurrentTimeMillis();
    if (playTimeBegin_ == -1) {
        playTimeSec_ = 0;
        playTimeBegin_ = now;
    }
    // One call adds at most one second, however long the gap: after 5000 milliseconds without a
    // call the count still rises by 1. Time in which the game was not running is therefore hardly
    // counted.
    if (now - playTimeBegin_ > MILLIS_PER_COUNT) {
        ++playTimeSec_;
        playTimeBegin_ = now;
    }
    if (playTimeSec_ >= SECONDS_PER_MINUTE) {
        SetInt(FRISAVEI_MINUTE_MY, GetInt(FRISAVEI_MINUTE_MY) + 1);
        playTimeSec_ = 0;
    }
    if (IsBonusScreenOpen()) return;
    // New friends come before play time, so one call opens at most one screen. A bonus or an
    // interval below 1 turns its kind off, and the already-checked flags keep a kind from being
    // offered again.
    int type = -1;
    if (!alreadyCheckNewFriendBonus_ && !GetNewFriendList().IsEmpty() && PLAY_NEW_FRIEND_BONUS >= 1) {
        type = FriendForm::TYPE_NEW_FRIEND_BONUS1;
    } else if (!alreadyCheckPlayTimeBonus_ && PLAY_BONUS_INTERVAL_MINUTE >= 1 &&
               GetInt(FRISAVEI_MINUTE_DIFF) >= PLAY_BONUS_INTERVAL_MINUTE) {
        type = FriendForm::TYPE_PLAY_BONUS1;
    }
    if (type < 0) return;
    auto screen = std::make_shared<FriendForm>(type);
    // Held weakly, so this reference does not keep a closed screen alive; IsBonusScreenOpen then
    // finds it expired.
    bonusScreen_ = screen;
    game::FormManager::GetInstance().Push(screen);
}

// The screen pushed last counts as open until it is finishing, whether or not the manager lists it
// yet. After that the manager's forms are searched, which also finds bonus screens opened
// elsewhere.
bool FriendData::IsBonusScreenOpen() const {
    if (const auto pushed = bonusScreen_.lock()) {
        if (pushed->GetProcessMode() != FriendForm::MODE_FINISHING) return true;
    }
    const game::FormManager& manager = game::FormManager::GetInstance();
    for (int i = 0; i < manager.GetFormsNum(); ++i) {
        const auto form = std::dynamic_pointer_cast<FriendForm>(manager.GetForm(i));
        if (form && form->CheckUsable() && form->IsBonusScreen()) return true;
    }
    return false;
}

int FriendData::GetPlayBonus() const {
    // An interval of 0 must end here, before the division. With an interval of 60, 150 minutes
    // give 2 bonuses, the rest being dropped, and the maximum caps the result.
    if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
    return std::min(GetInt(FRISAVEI_MINUTE_DIFF) / PLAY_BONUS_INTERVAL_MINUTE, PLAY_BONUS_MAX);
}

}  // namespace online::social
