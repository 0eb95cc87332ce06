// `autoplay MONTHS [idle] [live]`: the coach's round of errands, month after month, and the figures of each
// year.
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/school_manager.h"
#include "tools/drive/autoplay/coach.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

using namespace game;

/// The clock stands still during a match; the longest, watched live, takes about half of this.
constexpr int STALL_FRAMES = 60000;
/// Far longer than any frame takes, even under the sanitizers.
constexpr std::chrono::seconds FRAME_STALL_TIME{120};

/// How often an errand is begun in a month when the game keeps breaking in on it.
constexpr int MOST_TRIES = 4;

/// Each is tried once a month, from its hour on.
constexpr struct {
    int hour;
    const char* name;
    Task<> (Coach::*run)();
} ROUND[] = {
    {7, "line-up", &Coach::PickLineUp},
    {7, "match", &Coach::ArrangeMatch},
    {8, "favours", &Coach::AskFavours},
    {8, "extension", &Coach::ExtendGrounds},
    {8, "building", &Coach::Build},
    {11, "building", &Coach::Build},
    {11, "sponsor", &Coach::CourtSponsor},
    {12, "activity", &Coach::HoldActivity},
    {12, "dormitory", &Coach::FillDormitories},
    {14, "training", &Coach::Train},
    {16, "harvest", &Coach::Harvest},
    {16, "building", &Coach::Build},
    {17, "shop", &Coach::Shop},
    {17, "items", &Coach::HandOutItems},
    {18, "items", &Coach::HandOutItems},
    {18, "training", &Coach::Train},
};

int Month() {
    return AppData::GetInstance().Get_monthNum();
}

int Hour() {
    return calendar::MinuteOfDay() / calendar::MINUTES_PER_HOUR;
}

/// Fails the command when the game's clock has stopped for good.
class Watchdog {
public:
    explicit Watchdog(const Driver& driver) : driver_(driver) {}

    void Check() {
        if (driver_.HasEnded()) throw CommandError("the game ended under autoplay");
        if (std::exchange(hour_, Hour()) != hour_) since_ = driver_.GetFrames();
        if (driver_.GetFrames() - since_ > STALL_FRAMES)
            throw CommandError(fmt::format("stuck in month {} at {}:00:{}", Month(), hour_, DescribeForms()));
    }

private:
    const Driver& driver_;
    int hour_ = -1;
    int64_t since_ = 0;
};

/// Money in and out by source since the last figures were taken, and the least the club had meanwhile. The
/// game keeps a record per calendar month and clears them all in January, so each month's record is copied
/// while it is still there. What the month under way had recorded before the ledger began is not counted,
/// since the money it began from has it already: a loaded game may have paid its upkeep as it opened.
class Ledger {
public:
    void Watch() {
        lowest_ = std::min(lowest_, AppData::GetInstance().Save().lngs[AppData::SAVEL_MONEY]);
        const int month = calendar::Saved(AppData::SAVEI_MONTH);
        const auto& record = UserData::GetInstance().records_[month];
        if (month_ == NOT_BEGUN) {
            for (int source = 0; source < UserData::RECORD_ID_END; ++source) {
                in_[source] = -record[source].income;
                out_[source] = -record[source].expense;
            }
            month_ = month;
        } else if (month != month_) {
            for (int source = 0; source < UserData::RECORD_ID_END; ++source) {
                in_[source] += seen_[source].income;
                out_[source] += seen_[source].expense;
            }
            month_ = month;
        }
        seen_ = record;
    }

    /// The month under way counts up to now.
    Json Take() {
        Watch();
        Json ledger;
        for (int source = 0; source < UserData::RECORD_ID_END; ++source) {
            ledger["in"][SOURCES[source]] = in_[source] + seen_[source].income;
            ledger["out"][SOURCES[source]] = out_[source] + seen_[source].expense;
            in_[source] = -seen_[source].income;
            out_[source] = -seen_[source].expense;
        }
        ledger["lowest"] = std::exchange(lowest_, AppData::GetInstance().Save().lngs[AppData::SAVEL_MONEY]);
        return ledger;
    }

private:
    static constexpr const char* SOURCES[UserData::RECORD_ID_END] = {"tournaments", "facilities", "budget",
                                                                     "shop", "other"};
    static constexpr int NOT_BEGUN = -1;
    int month_ = NOT_BEGUN;
    int64_t lowest_ = std::numeric_limits<int64_t>::max();
    Array<UserData::MoneyRecord, UserData::RECORD_ID_END> seen_{};
    Array<int64_t, UserData::RECORD_ID_END> in_{};
    Array<int64_t, UserData::RECORD_ID_END> out_{};
};

/// The club's at-bats and hits since the figures were last taken, in every match it played. A member's
/// record runs from joining to leaving, so what is counted is each member's rise since last seen; what the
/// members had when autoplay began is not counted.
class Batting {
public:
    Batting() {
        for (const PlayerData* member : UserData::GetInstance().playerDataList_)
            seen_[member] = RecordOf(*member);
    }

    void Watch() {
        for (const PlayerData* member : UserData::GetInstance().playerDataList_) {
            Seen& seen = seen_[member];
            const Seen now = RecordOf(*member);
            // A record that shrank belongs to a student who has joined since.
            const bool joined = now.atBats < seen.atBats;
            atBats_ += now.atBats - (joined ? 0 : seen.atBats);
            hits_ += now.hits - (joined ? 0 : seen.hits);
            seen = now;
        }
    }

    Json Take() {
        Watch();
        const Json batting = {{"atBats", atBats_}, {"hits", hits_}};
        atBats_ = hits_ = 0;
        return batting;
    }

private:
    struct Seen {
        int atBats = 0, hits = 0;
    };
    static Seen RecordOf(const PlayerData& member) {
        return {member.Get_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM),
                member.Get_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM)};
    }

    std::map<const PlayerData*, Seen> seen_;
    int64_t atBats_ = 0, hits_ = 0;
};

/// The school tests sat since the figures were last taken. A test gives every member a new score at once, so
/// a test is seen when the score of a member already seen changes.
class Tests {
public:
    Tests() { Remember(); }

    void Watch() {
        const UserData& club = UserData::GetInstance();
        const bool sat = std::ranges::any_of(club.playerDataList_, [&](const PlayerData* member) {
            const auto seen = seen_.find(member);
            return seen != seen_.end() && seen->second != ScoreOf(*member);
        });
        if (sat) tests_.push_back(Results());
        Remember();
    }

    Json Take() {
        Watch();
        return std::exchange(tests_, Json::array());
    }

private:
    static int ScoreOf(const PlayerData& member) {
        return member.paramI_[PlayerData::PARAMI_SEMESTER_TEMP_TESTSCORE];
    }

    void Remember() {
        seen_.clear();
        for (const PlayerData* member : UserData::GetInstance().playerDataList_)
            seen_[member] = ScoreOf(*member);
    }

    /// Who passed, and the smarts that the pass mark asked for against the least and most that members had.
    static Json Results() {
        const UserData& club = UserData::GetInstance();
        int passed = 0, least = std::numeric_limits<int>::max(), most = 0;
        for (const PlayerData* member : club.playerDataList_) {
            if (ScoreOf(*member) >= PlayerData::TESTRESULT_REDSCORE) ++passed;
            const int smarts = member->Get_evaParamStatus(PlayerData::PARAM_STATUS_07_CLEVER);
            least = std::min(least, smarts);
            most = std::max(most, smarts);
        }
        return {{"month", calendar::Saved(AppData::SAVEI_MONTH) + 1},
                {"sat", club.playerDataList_.Size()},
                {"passed", passed},
                {"passMark", PlayerData::Get_testScore_termValue()},
                {"smarts", {std::min(least, most), most}}};
    }

    std::map<const PlayerData*, int> seen_;
    Json tests_ = Json::array();
};

/// What autoplay keeps count of between two entries of `years`.
struct Tallies {
    Ledger ledger;
    Batting batting;
    Tests tests;

    void Watch() {
        ledger.Watch();
        batting.Watch();
        tests.Watch();
    }
};

/// Totals since the start of the game.
Json Standing() {
    const UserData& club = UserData::GetInstance();
    Json titles = Json::object();
    for (const TournamentData& cup : AppData::GetInstance().tournamentData_) {
        const int won = cup.paramI_[TournamentData::PARAMI_VICTORY_NUM];
        if (cup.IsTournamentFormal() && won > 0) titles[cup.Get_name(false)] = won;
    }
    Json standing;
    ReportGame(standing);
    standing.erase("forms");
    standing["ability"] = club.Get_stamemParamAverage();
    standing["rating"] = club.Get_myTeamData().Get_warPotential();
    // What the Team screen shows: the starting nine's hits per at-bat since each joined.
    standing["average"] = club.Get_teamParam_battingRate();
    standing["fame"] = club.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE);
    standing["budget"] = club.Get_clubIncome();
    standing["trainings"] = club.paramI_[UserData::PARAMI_TRAINING_NUM];
    standing["items"] = club.paramI_[UserData::PARAMI_ITEMUSE_NUM];
    standing["points"] = std::vector(club.researchPoint_.begin(), club.researchPoint_.end());
    Json levels = Json::array();
    for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind)
        levels.push_back(club.Get_researchSchoolPoint_lv(kind));
    standing["levels"] = levels;
    standing["titles"] = titles;
    return standing;
}

/// Until the school map waits for the player again.
Task<> Settle(Coach& coach, Watchdog& watchdog, Tallies& tallies) {
    while (!IsOnMap(RodovoviForm::STATE_MAIN)) {
        watchdog.Check();
        tallies.Watch();
        try {
            co_await coach.Answer();
        } catch (const Interrupted&) {
            // The window moved on by itself; the next answer is to whatever took its place.
        }
    }
}

/// Each time the game breaks in on an errand that is then begun again, it is named in `interrupted`; an
/// errand cut short for good is named in `abandoned`.
Task<> PlayMonth(Driver& driver, Coach& coach, bool idle, Tallies& tallies, Json& reply) {
    Watchdog watchdog(driver);
    const int month = Month();
    const auto* errand = idle ? std::end(ROUND) : std::begin(ROUND);
    int tries = 0;
    for (;;) {
        co_await Settle(coach, watchdog, tallies);
        if (Month() != month) co_return;
        watchdog.Check();
        tallies.Watch();
        co_await driver.Wait(1);
        if (errand == std::end(ROUND) || Hour() < errand->hour || !IsOnMap(RodovoviForm::STATE_MAIN))
            continue;
        try {
            co_await (coach.*errand->run)();
        } catch (const Interrupted& reason) {
            // The game often breaks in with news, and news comes in runs: the talks of an hour's event, or a
            // harvest's prizes and the level that they bring. The errand is tried again when the map is free.
            const std::string what = fmt::format("month {} {}: {}", month, errand->name, reason.what());
            if (++tries < MOST_TRIES) {
                reply["interrupted"].push_back(what);
                continue;
            }
            reply["abandoned"].push_back(what);
        }
        tries = 0;
        ++errand;
        co_await driver.Wait(2);
    }
}

}  // namespace

Task<> Autoplay(Call& call) {
    const auto takeWord = [&](std::string_view word) {
        const bool given = call.argument.ends_with(word);
        if (given) call.argument.resize(call.argument.size() - word.size());
        return given;
    };
    const bool live = takeWord(" live");
    const bool idle = takeWord(" idle");
    const int months = call.Count();

    Json seen;
    ReportGame(seen);
    if (!seen.contains("year")) throw CommandError("no game is being played; try new-game first");

    const FrameWatchdog frameWatchdog(call.driver, FRAME_STALL_TIME);
    Coach coach(call.driver, idle, live);
    const int64_t start = call.driver.GetFrames();
    call.reply["years"] = Json::array();
    call.reply["interrupted"] = Json::array();
    call.reply["abandoned"] = Json::array();
    Tallies tallies;
    tallies.Watch();
    for (int i = 1; i <= months; ++i) {
        co_await PlayMonth(call.driver, coach, idle, tallies, call.reply);
        if (i == months || calendar::Saved(AppData::SAVEI_MONTH) == calendar::APRIL) {
            call.reply["years"].push_back(Standing());
            call.reply["years"].back()["ledger"] = tallies.ledger.Take();
            call.reply["years"].back()["batting"] = tallies.batting.Take();
            call.reply["years"].back()["tests"] = tallies.tests.Take();
        }
    }
    call.reply["frames"] = call.driver.GetFrames() - start;
}

}  // namespace drive
