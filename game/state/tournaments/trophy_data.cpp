// TrophyData: the row, and what an earned trophy pays, is called and is celebrated by.
#include "game/state/tournaments/trophy_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/base/string_util.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/team_data.h"

namespace game {
namespace {

/// From this lead in war potential on, a trophy pays only WALKOVER_RATE of its bonus.
constexpr int WALKOVER_LEAD = 300;
constexpr float WALKOVER_RATE = 0.3f;
// The rate falls by 0.7 over the whole span, from 1 at level strength to WALKOVER_RATE. The two
// constants must be changed together, or the line no longer starts at 1.
constexpr float RATE_DROP = -0.7f;

const TeamData& Opponent() {
    return Require(UserData::GetInstance().Get_matchTeamData());
}

// Full pay against a stronger opponent, then a straight line down as the club's lead grows. A lead
// of 0 gives -300 * -0.7 / 300 + 0.3 = 1, a lead of 150 gives 0.65 and a lead of 300 gives 0.3, so
// there is no jump at either end. The float factor comes before the division, which keeps it from
// being an integer division.
float BonusRate() {
    const int lead =
        UserData::GetInstance().Get_myTeamData().Get_warPotential() - Opponent().Get_warPotential();
    if (lead < 0) return 1;
    if (lead > WALKOVER_LEAD) return WALKOVER_RATE;
    return (lead - WALKOVER_LEAD) * RATE_DROP / WALKOVER_LEAD + WALKOVER_RATE;
}

// Zero and negative bonuses pass through untouched, without rate or chance. The percentage is the
// whole factor and not an addition: a bonus of 7 at 130 makes 910 hundredths, so 9 and a 10 in 100
// chance of a tenth. A percentage of 0 leaves the bonus as it is.
int BonusPaid(int bonus, int skillPercent, float rate) {
    if (bonus <= 0) return bonus;
    if (skillPercent != 0) {
        // The fraction is the chance of one more.
        const int hundredths = bonus * skillPercent;
        bonus = hundredths / 100 + (GameUtil::Random(100) < hundredths % 100 ? 1 : 0);
    }
    // The cast cuts the fraction off, so 3 at a rate of 0.3 would become 0. A positive bonus pays
    // at least 1, and the limit is applied again after the random shift below.
    bonus = std::max(static_cast<int>(rate * bonus), 1);
    return std::max(bonus + GameUtil::Random(3) - 1, 1);
}

std::string Title(const TrophyData& trophy, const PlayerData* player) {
    const std::string message = trophy.Get_message();
    // Sends name and number as one argument, split by a tab. It requires a player, so it is called
    // only for types that a player earns.
    const auto nameAnd = [&](int number) {
        return StringUtil::Replace(message, fmt::format("{}\t{}", Require(player).GetName1(), number));
    };
    switch (trophy.termType_) {
        case TrophyData::TERMTYPE_00_PLAYER_JOINNUM:
        case TrophyData::TERMTYPE_26_BATTER_HOMERUN_NUM:
        case TrophyData::TERMTYPE_45_PITCHER_3STRIKEOUT_NUM: return nameAnd(trophy.termValue_);
        case TrophyData::TERMTYPE_21_BATTER_5RBI_ACTIVE:
            // Shows what the batter really drove in, which can be more than the condition asks.
            return nameAnd(Require(player).todayRecord_[PlayerData::MATCHRECORD_GETSCORE]);
        case TrophyData::TERMTYPE_62_TEAM_CONTINUE_WIN:
        case TrophyData::TERMTYPE_63_TEAM_CONTINUE_LOSE:
            return StringUtil::Replace(message, std::to_string(trophy.termValue_));
        case TrophyData::TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN:
            return StringUtil::Replace(message, Opponent().Get_name());
        default: return player ? StringUtil::Replace(message, player->GetName1()) : message;
    }
}

// The squad is taken by value, so shuffling it and removing the achiever leave the match's own
// list alone.
Vector<PlayerData*> Celebrants(const TrophyData& trophy, PlayerData* achiever, Vector<PlayerData*> club) {
    const int count = trophy.gladP_[TrophyData::GLADP_NUM];
    const int method = trophy.gladP_[TrophyData::GLADP_SELECTMETHOD];
    ExchangeShuffle(club);

    Vector<PlayerData*> chosen;
    if (trophy.termType_ == TrophyData::TERMTYPE_100_YALE_EXCHANGE) {
        // The club supplies the first half and the other side the rest: a count of 5 takes two
        // from the club and three from cpuDataList. Both lists must be long enough, as neither
        // size is checked.
        for (int i = 0; i < count; ++i)
            chosen.Add(i < count / 2 ? club[i] : PlayerData::cpuDataList[i - count / 2]);
        return chosen;
    }
    if (method != TrophyData::GLADPSELECTMETHOD_MATCHJOIN && method != TrophyData::GLADPSELECTMETHOD_PLAYER)
        return chosen;
    // The achiever goes first and leaves the pool, so he cannot be drawn a second time. Without an
    // achiever the places are filled from the shuffled squad.
    if (method == TrophyData::GLADPSELECTMETHOD_PLAYER && achiever) {
        chosen.Add(achiever);
        club.Remove(achiever);
    }
    for (PlayerData* player : club) {
        if (chosen.Size() < count) chosen.Add(player);
    }
    return chosen;
}

}  // namespace

TrophyData::TrophyData(const std::string& src) {
    Load(src);
}

// Reads the columns from left to right, so these calls must keep the order of the table's columns.
// gladP_ and bonus_ need at least three numbers each, since they are later indexed up to 2 without
// a check.
void TrophyData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    message_ = line.NextText();
    message_playerWindow_ = line.NextText();
    termType_ = line.NextInt();
    termTypeIndex_ = line.NextInt();
    termValue_ = line.NextInt();
    tournamentDataId_ = line.NextInt();
    gladP_ = line.NextInts();
    bonus_ = line.NextInts();
    playerTrophyInfo_ = line.NextInts();
    flag_ = line.NextInt();
}

// Works out everything the celebration needs now, so a later change of opponent does not alter the
// entry. An opponent must be set, as the rate depends on it even for a player's trophy.
void TrophyData::Add_trophyAchive(const TrophyData& trophyData, PlayerData* playerData,
                                  const FinishedMatch& match) {
    Achievement earned;
    // Fetched once, so the three bonuses share a rate while each has its own random part.
    const float rate = BonusRate();
    for (int i = 0; i < earned.add.Size(); ++i)
        earned.add[i] = BonusPaid(trophyData.bonus_[i], match.bonusPercents[i], rate);
    earned.gladType = trophyData.gladP_[GLADP_TYPE];
    earned.dataId = trophyData.id_;
    earned.title = Title(trophyData, playerData);
    earned.playerDataList = Celebrants(trophyData, playerData, match.players);
    if (playerData && trophyData.gladP_[GLADP_SELECTMETHOD] == GLADPSELECTMETHOD_PLAYER &&
        trophyData.Check(FLAG_BATTING_SUCCESS)) {
        playerData->On_battingSccess();
    }
    trophyAchiveList.Add(std::move(earned));
}

// The area name is put in at each call and message_ keeps the text as loaded.
std::string TrophyData::Get_message() const {
    return AreaData::WithAreaName(message_);
}

std::string TrophyData::Get_message_playerWindow() const {
    return AreaData::WithAreaName(message_playerWindow_);
}

}  // namespace game
