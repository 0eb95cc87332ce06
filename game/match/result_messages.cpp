// What the announcer, the umpire and the manager say about the plays.
#include <fmt/format.h>

#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using ResultMsg = GameManager::ResultMsg;
using ResultMsgText = GameManager::ResultMsgText;

// Stands for no player, no out count and no colour. It cannot be 0, because 0 is a real colour in
// the table below and a real out count.
constexpr int NONE = -1;
constexpr int STRENGTH_PER_RUN = 10;
// The one strength that Get_digestResultMsg_effInfo reports for any play with a colour, whatever
// the strength in its row.
constexpr int COLOURED_STRENGTH = 30;
constexpr int STOLEN_BASE_CHEER_WAIT = 10;
// Place in the message queue that puts a call ahead of those already waiting.
constexpr int QUEUE_FIRST = 0;

constexpr int PLAIN = 0;
constexpr int GLAD = Player::FLAG_FACE_GLAD;
constexpr int SHOCKED = Player::FLAG_FACE_SURPRISE;

/// When the portrait raises a hand for a high five.
enum HighFive { NEVER, IF_SCORED, ALWAYS };
// WITH_OUTS makes AddMsg_batter show the current out count and hold the message for the time of an
// out instead of a hit.
enum Outs { NO_OUTS, WITH_OUTS };

// One row of the table that follows. Rows are found by position alone, so their order must match
// the DIGESTRESULTMSGTYPE_ constants.
struct Play {
    /// <0> is the fielder, or the base of a tag.
    const char* text;
    // IF_SCORED depends on the runs of the play: a single that brings nobody home shows the plain
    // run.
    HighFive highFive;
    int face;
    Outs outs;
    // The base value only; AddMsg_batter adds STRENGTH_PER_RUN for each run.
    int strength;
    // NONE means that the play has no coloured effect.
    int effectColor;
};

/// By DIGESTRESULTMSGTYPE_.
constexpr Array<Play, GameManager::DIGESTRESULTMSGTYPE_FUKIDASHI> DIGESTRESULTMSGTYPE_DATA = {
    {"<0>ﾀｯﾁｱｳﾄ", NEVER, SHOCKED, WITH_OUTS, 0, NONE}, {"<0>ﾌﾗｲ", NEVER, PLAIN, WITH_OUTS, 0, NONE},
    {"<0>ﾗｲﾅｰ", NEVER, PLAIN, WITH_OUTS, 0, NONE},     {"<0>ｺﾞﾛ", NEVER, PLAIN, WITH_OUTS, 0, NONE},
    {"<0>ｱｳﾄ", NEVER, PLAIN, WITH_OUTS, 0, NONE},      {"ﾊﾞﾝﾄ成功!", NEVER, PLAIN, WITH_OUTS, 0, 0},
    {"3ﾊﾞﾝﾄ失敗", NEVER, SHOCKED, WITH_OUTS, 0, NONE}, {"盗塁失敗", NEVER, SHOCKED, WITH_OUTS, 0, NONE},
    {"盗塁成功!", NEVER, GLAD, NO_OUTS, 30, NONE},     {"犠牲ﾌﾗｲ!", NEVER, GLAD, NO_OUTS, 0, NONE},
    {"三振", NEVER, SHOCKED, WITH_OUTS, 0, NONE},      {"ﾀﾞﾌﾞﾙﾌﾟﾚｰ!", NEVER, SHOCKED, WITH_OUTS, 20, NONE},
    {"ﾌｫｱﾎﾞｰﾙ", NEVER, PLAIN, NO_OUTS, 20, 0},         {"ﾃﾞｯﾄﾞﾎﾞｰﾙ", NEVER, SHOCKED, NO_OUTS, 0, 0},
    {"3ｱｳﾄﾁｪﾝｼﾞ", NEVER, PLAIN, NO_OUTS, 20, NONE},    {"内野安打", IF_SCORED, GLAD, NO_OUTS, 20, 2},
    {"<0>前ﾋｯﾄ", IF_SCORED, GLAD, NO_OUTS, 20, 2},     {"<0>ｵｰﾊﾞｰﾋｯﾄ", IF_SCORED, GLAD, NO_OUTS, 30, 2},
    {"2ﾍﾞｰｽﾋｯﾄ", IF_SCORED, GLAD, NO_OUTS, 40, 5},     {"3ﾍﾞｰｽﾋｯﾄ", IF_SCORED, GLAD, NO_OUTS, 30, 4},
    {"ﾗﾝﾆﾝｸﾞﾎｰﾑﾗﾝ!", ALWAYS, GLAD, NO_OUTS, 50, 1},    {"ﾎｰﾑﾗﾝ!", ALWAYS, GLAD, NO_OUTS, 60, 1},
    {"2ﾗﾝﾎｰﾑﾗﾝ!", ALWAYS, GLAD, NO_OUTS, 70, 1},       {"3ﾗﾝﾎｰﾑﾗﾝ!", ALWAYS, GLAD, NO_OUTS, 110, 1},
    {"満塁ﾎｰﾑﾗﾝ!!", ALWAYS, GLAD, NO_OUTS, 0, 1},
};

// The table is exactly DIGESTRESULTMSGTYPE_FUKIDASHI long, so the balloon type is the first value
// that fails here. Check this before indexing the table with a type from an entry.
bool IsPlay(int type) {
    return type >= 0 && type < DIGESTRESULTMSGTYPE_DATA.Size();
}

std::string PlayText(int type, int position, int base) {
    const char* text = DIGESTRESULTMSGTYPE_DATA[type].text;
    // A tag names the base and not the fielder. At home, or with no base given, the text without a
    // placeholder is used.
    if (type == GameManager::DIGESTRESULTMSGTYPE_OUT_TOUCH)
        return base > GameManager::BASE_HOME ? MyFormBase::LT(text, GameManager::BASE_NAME[base])
                                             : MyFormBase::LT("ﾀｯﾁｱｳﾄ");
    // A negative position means that no fielder is named, and the placeholder is filled with
    // nothing.
    return MyFormBase::LT(text, position >= 0 ? GameManager::POSITION_NAME_KANA[position] : "");
}

// Shared by the stored entries and the digest's queue, so that both show the same portrait for a
// play. The speaker is left for the caller to fill in.
ResultMsgText Announce(int type, int position, int base, int runs) {
    const Play& play = DIGESTRESULTMSGTYPE_DATA[type];
    const bool highFive = play.highFive == ALWAYS || (play.highFive == IF_SCORED && runs > 0);
    return {.text = PlayText(type, position, base),
            .seb = highFive ? Player::SEB_CHARA_HIGHTOUCH_RUN : Player::SEB_CHARA_RUN,
            .faceFlag = play.face};
}

std::string InningStartText(const GameManager& match) {
    constexpr Array ORDINAL_SUFFIXES = {"st", "nd", "rd"};
    // Both count from 0, and side 0 bats in the top half. Inning 2 with side 1 is the bottom of
    // the third.
    const int inning = match.Get_inning(), side = match.Get_inningTern();
    const std::string name = Require(UserData::GetInstance().Get_matchTeamDatas()[side]).Get_name2();
    std::string text = MyFormBase::LT("<0>回<1><2>の攻撃");
    if (AppData::IsLanguageEnglish()) {
        const char* suffix = inning < ORDINAL_SUFFIXES.Size() ? ORDINAL_SUFFIXES[inning] : "th";
        // Has to come before the values are filled in, because it searches for the placeholder
        // itself. Inning 1 turns it into "the 2nd".
        text = StringUtil::Replace(text, "inning <0>", fmt::format("the {}{}", inning + 1, suffix));
    }
    // The values are separated by tabs and go to <0>, <1> and <2> in that order.
    return StringUtil::Replace(text, fmt::format("{}\t{}\t{}", inning + 1, side == 0 ? "表" : "裏", name));
}

std::string BalloonText(const GameManager& match, const ResultMsg& entry) {
    const int row = entry[GameManager::DIGESTRESULTMSGIDX_FUKIDASHI_TYPE];
    // Read before the switch, so the index must be valid for the row even in the cases that build
    // their own text and drop this line.
    const std::string line = MyFormBase::LT(
        Player::GetFukidashiLines(row)[entry[GameManager::DIGESTRESULTMSGIDX_FUKIDASHI_INDEX]]);
    switch (row) {
        case Player::FUKIDASHI_MANAGER_SCORE_GLAD:
        case Player::FUKIDASHI_MANAGER_SCORE_SAD:
            // The score is the one at the time of reading, not at the time the entry was
            // registered.
            return MyFormBase::LT("ｽｺｱ <0>-<1> ",
                                  fmt::format("{}\t{}", match.GetScoreSum(0), match.GetScoreSum(1))) +
                   line;
        case Player::FUKIDASHI_MANAGER_INNING_START: return InningStartText(match);
        case Player::FUKIDASHI_MANAGER_ATBATIN: {
            // The batter is looked up by the ids kept in the entry, not taken from the team's
            // current batter, so this kind of balloon must be registered with a player.
            const Player& batter =
                Require(match.GetPlayer(entry[GameManager::DIGESTRESULTMSGIDX_PLAYER_TEAMID],
                                        entry[GameManager::DIGESTRESULTMSGIDX_PLAYER_PLAYERID]));
            return MyFormBase::LT(
                "<0>番<1> <2>君",
                fmt::format("{}\t{}\t{}", batter.paramI_[Player::PARAMI_BATTINGORDER] + 1,
                            batter.GetMyPositionNameKana(), batter.GetPlayerData()->GetName1()));
        }
        default: return line;
    }
}

// All cells start at 0. Those where 0 would be a real value, such as the team, the player and the
// outs, are then set to NONE.
ResultMsg MakeEntry(int type, const Player* player) {
    ResultMsg entry{};
    entry[GameManager::DIGESTRESULTMSGIDX_TYPE] = type;
    entry[GameManager::DIGESTRESULTMSGIDX_CNT] = NONE;
    entry[GameManager::DIGESTRESULTMSGIDX_PLAYER_TEAMID] =
        player ? player->paramI_[Player::PARAMI_TEAMID] : NONE;
    entry[GameManager::DIGESTRESULTMSGIDX_PLAYER_PLAYERID] =
        player ? player->paramI_[Player::PARAMI_PLAYERID] : NONE;
    entry[GameManager::DIGESTRESULTMSGIDX_OUTNUM] = NONE;
    return entry;
}

// During the digest entries go to the stock, otherwise to the live list. LogOut_digestMsgList
// reads the live list first and then the stock.
void Keep(GameManager& match, const ResultMsg& entry) {
    (match.IsDigest() ? match.digestResultMsgListStock_ : match.digestResultMsgList_).Add(entry);
}

// Fills in only what the three speakers have in common; each caller adds its text and portrait
// before queueing.
DigestMsg MakeMsg(int speaker, int holdTime) {
    DigestMsg msg;
    msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = DigestMsg::DIGEST_FUKIDASHI_H;
    msg.paramI_[DigestMsg::PARAMI_CHARATYPE] = speaker;
    msg.paramI_[DigestMsg::PARAMI_DISPTIME] = holdTime;
    return msg;
}

void CountStolenBase(GameManager& match, Player* runner) {
    Team& offence = match.GetOffenceTeam();
    ++offence.paramI_[Team::PARAMI_STEALBASE_SUCCESS_NUM];
    Log::Info("Base stolen");
    // Without a runner the team's count still goes up, and only the personal record is left out.
    if (runner) runner->GetPlayerData()->Add_allRecord(PlayerData::ALLRECORD_BATTER_STOLENBASE, 1);
    if (offence.IsUserTeam())
        match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD,
                                 GameManager::ASSIST_CHEER_FUKIDASHIID_NICEPLAY, STOLEN_BASE_CHEER_WAIT);
}

}  // namespace

// With a player given, the type must be a row of the table, since AddMsg_batter indexes it
// unchecked. Balloons have their own method below.
void GameManager::Regist_digestResultMsg(int resultMsg_type, int resultMsg_positionId, int resultMsg_baseId,
                                         Player* player) {
    // Takes the runs and clears the stock in one step, so that they are credited to a single
    // message. A stock of 2 gives this play 2 runs and the next one 0, unless more come in.
    const int runs = std::exchange(batterResultP_[BATTERRESULTP_GET_SCORE_STOCK], 0);
    ResultMsg entry = MakeEntry(resultMsg_type, player);
    entry[DIGESTRESULTMSGIDX_POSITION] = resultMsg_positionId;
    entry[DIGESTRESULTMSGIDX_BASE] = resultMsg_baseId;
    entry[DIGESTRESULTMSGIDX_GETSCORE] = runs;
    // A play without a player is spoken by the umpire and is not queued in the digest, only kept
    // as an entry.
    entry[DIGESTRESULTMSGIDX_FUKIDASHI_CHARA] =
        player ? DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER : DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE;
    // Team 1 has its icon on the right. An entry without a player holds NONE as its team and so
    // stays on the left.
    entry[DIGESTRESULTMSGIDX_RIGHTICON] = entry[DIGESTRESULTMSGIDX_PLAYER_TEAMID] == 1;

    const bool caught = resultMsg_type == DIGESTRESULTMSGTYPE_STEALBASE_OUT;
    const bool stolen = resultMsg_type == DIGESTRESULTMSGTYPE_STEALBASE_SUCCESS;
    if (player) {
        // A steal shows the runner. Any other play shows the batter of the side at bat, even when
        // the player passed in is someone else.
        digestMsgManager_->AddMsg_batter(resultMsg_type, resultMsg_positionId, resultMsg_baseId, runs,
                                         caught || stolen ? player : GetOffenceTeam().GetBatter().get());
    }
    // AddMsg_batter has already let the match check for its end by now, so this entry and the
    // steal counts below are written after that check.
    Keep(*this, entry);

    if (caught) {
        ++GetOffenceTeam().paramI_[Team::PARAMI_STEALBASE_FAIL_NUM];
        Log::Info("Caught stealing");
    }
    if (stolen) CountStolenBase(*this, player);
}

// Stores only the row and index of the line. The text is put together when Get_digestResultMsg
// reads the entry.
void GameManager::Regist_digestResultMsg_fukidashi(int fukidashiCharaType, int fukidashiType,
                                                   int fukidashiIndex, int charaSeb, Player* player,
                                                   int isRightIcon) {
    ResultMsg entry = MakeEntry(DIGESTRESULTMSGTYPE_FUKIDASHI, player);
    entry[DIGESTRESULTMSGIDX_DIGESTONLY] = 1;
    entry[DIGESTRESULTMSGIDX_FUKIDASHI_CHARA] = fukidashiCharaType;
    entry[DIGESTRESULTMSGIDX_FUKIDASHI_TYPE] = fukidashiType;
    entry[DIGESTRESULTMSGIDX_FUKIDASHI_INDEX] = fukidashiIndex;
    entry[DIGESTRESULTMSGIDX_FUKIDASHI_SEB] = charaSeb;
    entry[DIGESTRESULTMSGIDX_RIGHTICON] = isRightIcon;
    // The count is copied now because it will have moved on by the time the entry is shown. Other
    // balloons keep NONE.
    if (fukidashiType == Player::FUKIDASHI_REFEREE_OUT ||
        fukidashiType == Player::FUKIDASHI_REFEREE_COUNT_BATTEROUT)
        entry[DIGESTRESULTMSGIDX_OUTNUM] = GetCount(COUNTIDX_OUT);
    Keep(*this, entry);
}

void GameManager::Update_digestResultMsg() {
    digestMsgManager_->Update(true);
}

void GameManager::Draw_digestResultMsg(Graphics& g, int baseOx, int baseOy) {
    digestMsgManager_->Draw_digest(g, baseOx, baseOy);
}

ResultMsgText GameManager::Get_digestResultMsg(const ResultMsg& resultMsg) const {
    const int type = resultMsg[DIGESTRESULTMSGIDX_TYPE];
    // The result for a type that is neither a play nor a balloon: no text and the running
    // portrait.
    ResultMsgText message{.text = "", .seb = Player::SEB_CHARA_RUN};
    if (IsPlay(type)) {
        message = Announce(type, resultMsg[DIGESTRESULTMSGIDX_POSITION], resultMsg[DIGESTRESULTMSGIDX_BASE],
                           resultMsg[DIGESTRESULTMSGIDX_GETSCORE]);
        // The bunt gets a bare word here, while the message queued by AddMsg_batter keeps the text
        // of the table.
        if (type == DIGESTRESULTMSGTYPE_OUT_BUNT) message.text = MyFormBase::LT("ﾊﾞﾝﾄ");
    } else if (type == DIGESTRESULTMSGTYPE_FUKIDASHI) {
        message.text = BalloonText(*this, resultMsg);
        // A balloon brings its own portrait motion, chosen by whoever registered it.
        message.seb = resultMsg[DIGESTRESULTMSGIDX_FUKIDASHI_SEB];
    }
    message.charaType = resultMsg[DIGESTRESULTMSGIDX_FUKIDASHI_CHARA];
    return message;
}

GameManager::ResultMsgEffect GameManager::Get_digestResultMsg_effInfo(const ResultMsg& resultMsg) const {
    const int type = resultMsg[DIGESTRESULTMSGIDX_TYPE];
    const int color = IsPlay(type) ? DIGESTRESULTMSGTYPE_DATA[type].effectColor : NONE;
    // A play of colour 5 gives a damage of 30, one with NONE gives 0. The number of runs is passed
    // on beside it and does not change the damage.
    return {.color = color,
            .getScore = resultMsg[DIGESTRESULTMSGIDX_GETSCORE],
            .slide = resultMsg[DIGESTRESULTMSGIDX_FUKIDASHI_CHARA] == DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER,
            .damage = color == NONE ? 0 : COLOURED_STRENGTH};
}

int GameManager::Get_digestResultMsg_priorityFukidashiChara() const {
    if (!digestResultMsgListStock_.IsEmpty()) {
        // Only the oldest stocked entry is looked at. While it is the call to play or the start of
        // an inning, nobody gets priority.
        const int row = digestResultMsgListStock_[0][DIGESTRESULTMSGIDX_FUKIDASHI_TYPE];
        if (row == Player::FUKIDASHI_REFEREE_PLAYBALL || row == Player::FUKIDASHI_MANAGER_INNING_START)
            return NONE;
    }
    // The manager goes first until his flag is set, then the player until his is set, and after
    // that nobody.
    if (!digestP_[DIGESTP_RESULTMSG_PRIORITY_MANAGER]) return DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER;
    return digestP_[DIGESTP_RESULTMSG_PRIORITY_PLAYER] ? NONE : DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER;
}

void GameManager::LogOut_digestMsgList() const {
    // Indexed by the speaker stored in the entry, so the order of player, umpire and manager must
    // follow the DIGESTRESULTMSGFUKIDASHI_CHARA_ values.
    constexpr Array SPEAKERS = {"選手", "レフリー", "ﾏﾈｰｼﾞｬｰ"};
    for (const auto* list : {&digestResultMsgList_, &digestResultMsgListStock_}) {
        for (const ResultMsg& entry : *list) {
            const ResultMsgText message = Get_digestResultMsg(entry);
            Log::Info(fmt::format("{}: {}", SPEAKERS[message.charaType], message.text));
        }
    }
}

// Also the place where the match may end, so a caller has to expect the match state to have
// changed on return.
void DigestMsgManager::AddMsg_batter(int resultMsg_type, int resultMsg_positionId, int resultMsg_baseId,
                                     int resultMsg_getScore, Player* player) {
    const Play& play = DIGESTRESULTMSGTYPE_DATA[resultMsg_type];
    const ResultMsgText line =
        Announce(resultMsg_type, resultMsg_positionId, resultMsg_baseId, resultMsg_getScore);
    const bool isOut = play.outs == WITH_OUTS;

    DigestMsg msg = MakeMsg(GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER,
                            isOut ? DIGESTMSGWAIT_CHARA_OUT : DIGESTMSGWAIT_CHARA_HIT);
    msg.msg_ = line.text;
    // shared_from_this requires that the player is already owned by a shared pointer. A side
    // without a batter gives null here.
    msg.player_ = player ? player->shared_from_this() : nullptr;
    msg.paramI_[DigestMsg::PARAMI_GETSCORE] = resultMsg_getScore;
    msg.paramI_[DigestMsg::PARAMI_DISPOUTNUM] =
        isOut ? gameManager_->GetCount(GameManager::COUNTIDX_OUT) : NONE;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = line.seb;
    msg.paramI_[DigestMsg::PARAMI_PLAYER_FLAG] = line.faceFlag;
    // A two-base hit that scores two runs gives 40 + 2 * 10 = 60.
    msg.paramI_[DigestMsg::PARAMI_CHARGE_DAMAGE] = play.strength + STRENGTH_PER_RUN * resultMsg_getScore;
    AddMsg(std::move(msg));
    // A walk-off hit ends the match here, once its result is known.
    gameManager_->Proc_finishGameEnd(GameManager::FINISHGAMEEND_CHTYPE_GETSCORE);
}

void DigestMsgManager::AddMsg_referee(int digestMsgType) {
    /// By DIGESTMSGTYPE_REFEREE_.
    constexpr Array CALLS = {Player::REFEREECALL_PLAYBALL, Player::REFEREECALL_GAMESET,
                             Player::REFEREECALL_TERNCHANGE};
    DigestMsg msg = MakeMsg(GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_REFEREE,
                            digestMsgType == DIGESTMSGTYPE_REFEREE_PLAYBALL ? DIGESTMSGWAIT_SYSTEMMSG_LONG
                                                                            : DIGESTMSGWAIT_SYSTEMMSG);
    // A type outside the three calls is still queued, with neither text nor portrait set here.
    if (digestMsgType >= 0 && digestMsgType < CALLS.Size()) {
        const int call = CALLS[digestMsgType];
        // The type picks the call, the call picks the row of lines, and the first line of that row
        // is used.
        msg.msg_ = MyFormBase::LT(Player::GetFukidashiLines(Player::REFEREECALL_FUKIDASHI[call])[0]);
        msg.paramI_[DigestMsg::PARAMI_PLAYER_SEB] = Player::REFEREECALL_SEB[call];
    }
    AddMsg(std::move(msg));
}

void DigestMsgManager::AddMsg_manager(int digestMsgType) {
    DigestMsg msg = MakeMsg(GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_MANAGER, DIGESTMSGWAIT_SYSTEMMSG);
    // Puts the message at the head of the queue and moves msg away. The cases that use it must
    // therefore return, or the emptied message would be queued a second time at the end.
    const auto interrupt = [&](const char* text, int face) {
        msg.msg_ = MyFormBase::LT(text);
        msg.paramI_[DigestMsg::PARAMI_PLAYER_FLAG] = face;
        AddMsg(std::move(msg), QUEUE_FIRST);
    };
    switch (digestMsgType) {
        // The batter's name is announced without a message, so nothing is queued.
        case DIGESTMSGTYPE_MANAGER_BATTERNAME: return;
        case DIGESTMSGTYPE_MANAGER_CALL_CHANCE: return interrupt("チャンスです!", GLAD);
        case DIGESTMSGTYPE_MANAGER_CALL_PINCH: return interrupt("ピンチです!", SHOCKED);
        // Waits its turn at the back of the queue, unlike the two calls above.
        case DIGESTMSGTYPE_MANAGER_INNINGSTART: msg.msg_ = InningStartText(*gameManager_); break;
    }
    AddMsg(std::move(msg));
}

}  // namespace game
