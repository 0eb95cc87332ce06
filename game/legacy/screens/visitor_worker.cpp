// The visitor screens' worker: the upload of the player's own row, the search for players to visit, the
// visit itself and the ranking, all through the game-data requests of the maker's service.
#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/online/http.h"
#include "framework/online/orvane_base.h"
#include "game/legacy/screens/visitor_form.h"
#include "game/shell/app_data.h"
#include "platform/threads.h"

namespace legacy::screens {
namespace {

using framework::GameDataRecord;
using framework::OrvaneBase;
using game::AppData;

constexpr const char* RANKING_GET = "friendid, number, v0, t_user.name, s0";
constexpr const char* SEARCH_GET = "friendid, number, v0";
constexpr const char* SEARCH_COUNT = "50,50";
constexpr int SEARCH_LOGIC = 2;
constexpr const char* NAMELESS = "--";
/// The parts of "s1": year, month, week and money.
constexpr int SAVE_FACTS = 4;

/// The low 32 bits of a column, 0 for one the reply lacks.
int LowBits(const GameDataRecord& row, const char* column) {
    return static_cast<int>(static_cast<uint32_t>(row.GetValue(column)));
}

std::string Conditions(bool registeredOnly) {
    return fmt::format("pid={}, ban=0, is_alive=1{}", framework::Config::PID,
                       registeredOnly ? ", reg_friend=1" : "");
}

}  // namespace

// The picture belongs to no single form: workers read it without a form at hand, hence the lock. A
// second call before the upload replaces the first picture.
void MatchForm::SetUpload(framework::Bytes picture) {
    const std::lock_guard lock(uploadLock_);
    upload_ = std::move(picture);
}

bool MatchForm::HasUpload() {
    const std::lock_guard lock(uploadLock_);
    return upload_.has_value();
}

// Copies what the worker needs from the game state on the calling thread, so the worker does not
// read the live save while the game changes it. With no save loaded, the facts keep their
// defaults.
MatchForm::GameFacts MatchForm::TakeFacts() const {
    GameFacts facts;
    AppData& apdat = AppData::GetInstance();
    if (!apdat.save_) return facts;
    const auto& save = apdat.Save();
    facts.year = save.ints[AppData::SAVEI_YEAR];
    facts.month = save.ints[AppData::SAVEI_MONTH];
    facts.week = save.ints[AppData::SAVEI_WEEK];
    facts.money = save.lngs[AppData::SAVEL_MONEY];
    facts.name = save.strs[AppData::SAVES_NAME];
    try {
        facts.save = framework::RecordStore::ReadRecord(
            AppData::RS_SYSTEM, AppData::PlaceOf(AppData::currentSaveSlot_, false).record);
    } catch (const std::exception&) {
        // Not saved yet: the upload sends an empty save.
    }
    return facts;
}

// Gives each run its own Work, so a run left behind writes only to its own object and cannot
// disturb the results of a newer one.
void MatchForm::ThreadStart(int type) {
    threadType_ = type;
    error_.clear();
    work_ = std::make_shared<Work>();
    // Stored before the thread starts; the other way round, RUN could overwrite the final state of
    // a quick worker.
    work_->state.store(THSTATE_RUN, std::memory_order_release);
    // The lambda holds copies and a share of the Work but no pointer to the form, so the form may
    // be destroyed while the worker is still running.
    platform::Threads::Start(
        [work = work_, type, user = dlUser_, facts = TakeFacts()] { Run(work, type, user, facts); });
}

// Runs on the worker thread: logs in if needed, sends a waiting upload, then does the one job
// asked for. An exception in any of these steps ends the run as a failure, so a failed upload also
// stops the job behind it.
void MatchForm::Run(const std::shared_ptr<Work>& work, int type, const std::optional<UserRecord>& dlUser,
                    const GameFacts& facts) {
    try {
        OrvaneBase& svc = OrvaneBase::GetInstance();
        if (!svc.IsLogin()) svc.ConnectLogin(true, false);
        SendUpload(facts);
        switch (type) {
            case THTYPE_DOWNLOAD:
                if (!dlUser) throw framework::InvalidOperationException("no player was chosen to visit");
                Visit(*dlUser);
                break;
            case THTYPE_RANKING: {
                auto lists = FetchRanking();
                // The lock covers only the handover, not the request before it, which may take
                // long. The lists have to be in place before the success state is stored below.
                const std::lock_guard lock(work->lock);
                work->rankList = std::move(lists);
                break;
            }
            case THTYPE_MATCHING: {
                auto users = SearchPlayers(facts);
                const std::lock_guard lock(work->lock);
                work->userList = std::move(users);
                break;
            }
            default: throw framework::ArgumentException(fmt::format("no worker of kind {}", type));
        }
        work->state.store(THSTATE_SUCCESS, std::memory_order_release);
    } catch (const std::exception& e) {
        framework::Log::Info(e);
        {
            const std::lock_guard lock(work->lock);
            // A failed run publishes nothing but its text.
            work->userList.reset();
            work->rankList = {};
            // This text is what the form shows the player; the exception itself goes only to the
            // log.
            work->error = framework::Http::PopErrorText();
        }
        // Stored last, once the lock is free, so a form that sees the failure finds its text
        // ready.
        work->state.store(THSTATE_FAILURE, std::memory_order_release);
    }
}

// Copies the picture under the lock but sends it without, so SetUpload does not wait for the
// network. If the request throws, upload_ is untouched and the next worker tries again.
void MatchForm::SendUpload(const GameFacts& facts) {
    std::optional<framework::Bytes> picture;
    {
        const std::lock_guard lock(uploadLock_);
        picture = upload_;
    }
    if (!picture) return;
    GameDataRecord row(0, true);
    row.Add("v0", int64_t{facts.year});
    row.Add("s0", facts.name);
    // SearchPlayers reads these parts by position: year 3, month 4, week 2 and money 150000 are
    // sent as "3,4,2,150000". Changing the order here means changing it there.
    row.Add("s1", fmt::format("{},{},{},{}", facts.year, facts.month, facts.week, facts.money));
    row.Add("d0", std::optional<framework::Bytes>(*picture));
    row.Add("d1", std::optional<framework::Bytes>(facts.save));
    row.Add("is_alive", int64_t{1});
    OrvaneBase::GetInstance().ConnectGameData(row);
    // Cleared only once sent; a newer picture set meanwhile waits for the next worker.
    const std::lock_guard lock(uploadLock_);
    if (upload_ == picture) upload_.reset();
}

// Counts the visit and fetches the player's save in one request. A column added with a value is
// written, and one added by name alone is asked for. The count goes out as the expression "v1+1",
// so it need not be read first.
void MatchForm::Visit(const UserRecord& user) {
    GameDataRecord row(user.friendId_, user.number_, true);
    row.Add("v1", "v1+1");
    row.Add("d1");
    row.Add("v1");
    const GameDataRecord reply = OrvaneBase::GetInstance().ConnectGameData(row);
    const std::optional<framework::Bytes> save = reply.GetData("d1");
    if (!save) throw framework::IOException("the player visited has no save");
    // Throws unless it is a game save, before anything is stored.
    AppData::ParseGameSave(*save);
    framework::RecordStore::WriteRecord(AppData::RS_SYSTEM, VISITED_SAVE_RECORD, *save);
}

// Fills the fields that the ranking and the search share; rank, country, date and picture are left
// to the callers. A missing inn name becomes empty, and a missing or empty player name becomes
// "--".
MatchForm::UserRecord MatchForm::FromRow(const GameDataRecord& row, const char* visitorColumn) {
    UserRecord user;
    user.friendId_ = row.GetFriendId();
    user.number_ = row.GetNumber();
    user.visitor_ = LowBits(row, visitorColumn);
    user.innName_ = row.GetString("s0").value_or("");
    const std::optional<std::string> name = row.GetString("t_user.name");
    user.name_ = name && !name->empty() ? *name : NAMELESS;
    return user;
}

// A group absent from the reply stays without a value rather than becoming an empty list, and
// TakeResults then keeps what the form had for it.
std::array<std::optional<std::vector<MatchForm::UserRecord>>, 2> MatchForm::FetchRanking() {
    OrvaneBase& svc = OrvaneBase::GetInstance();
    const auto groups =
        svc.ConnectGameDataRanking(std::nullopt, svc.GetFriendId(), RANKING_GET, Conditions(false), "v0",
                                   std::to_string(TOPRANK_MAX), true, std::nullopt);
    std::array<std::optional<std::vector<UserRecord>>, 2> lists;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (!groups[i]) continue;
        std::vector<UserRecord> list;
        for (const GameDataRecord& row : *groups[i]) {
            UserRecord user = FromRow(row, "v0");
            user.rank_ = LowBits(row, "_rank");
            list.push_back(std::move(user));
        }
        lists[i] = std::move(list);
    }
    return lists;
}

// Works in two requests: the search finds rows whose year is near the player's, and the second
// asks the chosen rows for the columns to show. In year 5, a LEVEL_SPAN of 2 would search years 3
// to 7.
std::vector<MatchForm::UserRecord> MatchForm::SearchPlayers(const GameFacts& facts) {
    OrvaneBase& svc = OrvaneBase::GetInstance();
    const int self = framework::JInteger::ParseInt(svc.GetFriendId());
    const int64_t level = facts.year;
    const auto found =
        svc.ConnectGameDataSearch(std::nullopt, SEARCH_GET, Conditions(true), std::nullopt, "v0", level,
                                  level - LEVEL_SPAN, level + LEVEL_SPAN, SEARCH_COUNT, SEARCH_LOGIC);
    framework::Vector<GameDataRecord> asks;
    for (const GameDataRecord& row : found) {
        if (asks.Size() >= USER_MAX) break;
        // The player's own row can match the search too; it is dropped before it takes one of the
        // USER_MAX places.
        if (row.GetFriendId() == self) continue;
        GameDataRecord ask(row.GetFriendId(), row.GetNumber(), true);
        for (const char* column : {"v1", "s0", "s1", "d0", "country", "t_user.name"}) ask.Add(column);
        asks.Add(std::move(ask));
    }
    std::vector<UserRecord> users;
    for (const GameDataRecord& row : svc.ConnectGameData(asks)) {
        // A row gone since the search is left out.
        if (!row.IsExist()) continue;
        UserRecord user = FromRow(row, "v1");
        user.country_ = row.GetString("country").value_or("");
        const framework::Vector<std::string> parts =
            framework::StringUtil::Split(row.GetString("s1").value_or(""), ",");
        // Guards the read of parts[3] below. One row with too few parts fails the whole search,
        // not just that row.
        if (parts.Size() < SAVE_FACTS) throw framework::IOException("a player's row lacks its game date");
        user.year_ = framework::JInteger::ParseInt(parts[0]);
        user.month_ = framework::JInteger::ParseInt(parts[1]);
        user.week_ = framework::JInteger::ParseInt(parts[2]);
        user.money_ = framework::JLong::ParseLong(parts[3]);
        // Decoded here; the texture is made on the main thread when it is first drawn.
        if (const auto picture = row.GetData("d0"); picture && !picture->empty()) {
            try {
                user.image_ = framework::Image::Load(*picture);
            } catch (const std::exception&) {
                // An unreadable picture costs only the picture: the row stays, and DrawMatching
                // fills its frame with a plain colour.
                user.image_ = nullptr;
            }
        }
        users.push_back(std::move(user));
    }
    return users;
}

// Called by the form's update, not by the worker. A list the worker did not set leaves the form's
// own list as it was, so a ranking or a visit does not clear the players found earlier.
bool MatchForm::TakeResults() {
    const int state = ThreadState();
    if (state != THSTATE_SUCCESS && state != THSTATE_FAILURE) return false;
    const std::lock_guard lock(work_->lock);
    if (work_->userList) userList_ = std::move(*work_->userList);
    for (size_t i = 0; i < rankList_.size(); ++i)
        if (work_->rankList[i]) rankList_[i] = std::move(*work_->rankList[i]);
    // Moving from an optional leaves it holding an emptied list. Without the reset, a second call
    // before the state changes would put that over the form's list.
    work_->userList.reset();
    work_->rankList = {};
    error_ = work_->error;
    return true;
}

}  // namespace legacy::screens
