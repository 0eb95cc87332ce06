// The first page of the menu, its lower half: the balance printouts, developer switches, bracket refresh,
// the review request, and texts that play shows only now and then.
#include <algorithm>

#include "framework/app/canvas.h"
#include "game/debug/debug_form.h"
#include "game/debug/row_texts.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/association_comment_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/name_data.h"
#include "game/state/players/player_comment_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/player.h"

namespace game {

namespace {

// Must equal the number of rows that Page0Rows adds before it appends this half, because the
// numbers below are positions on the whole page. ROWS_OF_STATE in page_game_state.cpp comes to the
// same 39.
constexpr int FIRST_ROW = 39;
constexpr const char* WIDE_PREFIX = "　　　　　　";
constexpr const char* OVERRIDE_PREFIX = "　　　　　";
constexpr int LIGHT_ALPHA_STEP = 5;
constexpr int INNINGS_MAX = 99;
constexpr int POPUPID_PLAYER_NAME = 8;
constexpr int EVENTID_REVIEW = 307;
constexpr int TALK_CHARATYPE_PRINCIPAL = 4;
// The ids count from 0, so the id taken as the last, plus one, is the size at which the id row
// wraps.
constexpr int ASSIST_CHEER_KINDS = GameManager::ASSIST_CHEER_FUKIDASHIID_DEFFENCE_3STRIKE + 1;

// Rows of the lower half, counted from the first row of the page
enum : int {
    // The order has to follow the rows.Add calls in Page0ChecksRows one by one. Drawing and
    // handling meet only through these numbers, so a row added in one place alone makes every
    // later row act for its neighbour.
    ROW_PRINT_PLAYERS = FIRST_ROW,
    ROW_PRINT_TEAMS,
    ROW_PRINT_TENANTS,
    ROW_PRINT_CLUB_ACTIVITIES,
    ROW_PRINT_ITEMS,
    ROW_PRINT_MEALS,
    ROW_PRINT_TOURNAMENTS,
    ROW_PRINT_SPONSORS,
    ROW_PRINT_EXTENSIONS,
    ROW_PRINT_POINT_USE,
    ROW_PRINT_MONTHS,
    ROW_TIME_STOP,
    ROW_LIGHT_ALPHA,
    ROW_INNINGS,
    ROW_JOIN_ALL,
    ROW_HIDE_CAPTURE,
    ROW_REFRESH_BRACKETS,
    ROW_REVIEW,
    ROW_ERROR,
    ROW_PRINCIPAL_REMARK,
    ROW_PLAYER_REMARK,
    ROW_CPU_NAME,
    ROW_CPU_NAME1,
    ROW_CPU_NAME2,
    ROW_POPUP_NAME,
    ROW_MANAGER,
    ROW_PLAYER_BALLOON,
    ROW_PLAYER_BALLOON_LINE,
    ROW_TENANT_BALLOON,
    ROW_TENANT_BALLOON_LINE,
    ROW_LEARN_PITCH,
    ROW_OVERRIDE_PITCH,
    ROW_OVERRIDE_PERSONALITY,
    ROW_DIGEST_MSG,
    ROW_CHEER_BALLOON,
    ROW_CHEER_BALLOON_LINE,
    // The last working row is 74, so this is 78 and leaves rows 75 to 77 for the fillers that
    // Page0ChecksRows adds.
    ROWS_END = ROW_CHEER_BALLOON_LINE + 4
};

// DebugForm publishes these four row numbers as constants of its own. The asserts stop the build
// when a row inserted higher up moves one of them, until both sides agree again.
static_assert(ROW_PLAYER_REMARK == DebugForm::PAGE0_ROW_PLAYER_REMARK);
static_assert(ROW_PLAYER_BALLOON == DebugForm::PAGE0_ROW_PLAYER_BALLOON);
static_assert(ROW_TENANT_BALLOON == DebugForm::PAGE0_ROW_TENANT_BALLOON);
static_assert(ROW_CHEER_BALLOON == DebugForm::PAGE0_ROW_CHEER_BALLOON);

// The first three arguments of one AddMsg_batter call, in the order in which they are passed.
struct DigestSample {
    int type;
    int position;
    int base;
};
// Read with ch_digestMsgId_, which wraps at the size of CH_DIGEST_MSG. The two lists therefore
// need the same length and order: a new text there needs its sample here at the same place. Index
// 2, for example, sends type 4, position 1 and base 1.
constexpr DigestSample DIGEST_SAMPLES[] = {{0, 0, 0}, {0, 0, 1}, {4, 1, 1}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}};

std::string Num(int64_t value) {
    return std::to_string(value);
}

/// Steps a line index within a list that may be empty.
void WrapIfAny(const DebugForm& form, int& index, int size) {
    if (size > 0) form.Wrap(index, size);
}

}  // namespace

// Draws from the same ch_ indices that Page0ChecksAct steps, and Page0Rows appends the result to
// its own rows. The table lookups here don't test their index, so the handlers must leave each one
// inside its table; they do it by wrapping, and by going back to 0 when the list behind an index
// changes.
DebugForm::Rows DebugForm::Page0ChecksRows() {
    const NameData& names = apdat_->nameData_[ch_cpuNameDataId_];
    const PlayerData& popupPlayer = apdat_->playerData_[ch_popupPlayerDataName_];
    const Span<const char*> playerLines = Player::GetFukidashiLines(ch_fukidashi_player_id_);
    const TenantData& tenant = apdat_->tenantData_[ch_fukidashi_tenant_dataId_];
    const Span<const char*> cheerLines = GameManager::GetAssistCheerLines(ch_fukidashi_assist_id_);
    // Takes -1 as "no override" and shows a fixed text for it. The callers below test for -1 as
    // well, because their table lookup is evaluated before this call and -1 is no valid index.
    const auto overrideName = [&](int value, const std::string& name) {
        return OVERRIDE_PREFIX + (value == -1 ? LT("指定しない") : LT(name));
    };
    const int pitch = MyConfig::DEBUG_CH_BRAKBALLSTR;
    const int personality = MyConfig::DEBUG_CH_PERSONALITY_STR;

    Rows rows;
    rows.Add(Entry("xls_選手ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_チームﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_施設ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_校内活動ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_ｱｲﾃﾑﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_寮の食事ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_大会ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_ｽﾎﾟﾝｻｰﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_拡張ﾊﾟﾗﾒｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("xls_ﾎﾟｲﾝﾄ使用のﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("月ごとのﾌﾟﾚｲﾃﾞｰﾀのﾛｸﾞｱｳﾄ(決定)"));
    rows.Add(Entry("時間ストップ", OnOff(RodovoviForm::DEBUG_PROGRESSTIME_STOP)));
    rows.Add(Entry("ﾏｯﾌﾟﾁｯﾌﾟのﾗｲﾄalpha", Num(MapMain::LIGHT_ALPHA)));
    rows.Add(Entry("試合のｲﾆﾝｸﾞ数の調整", Num(GameManager::GAME_INNING_SHORT_NUM)));
    rows.Add(Entry("大会参加ALLOK", OnOff(MyConfig::DEBUG_CHMODE_SUBWINDOW_JOINTOURNAMENT_ALLOK)));
    rows.Add(Bare("編成画面でcaptureﾎﾞﾀﾝを隠す",
                  WIDE_PREFIX + OnOff(MyConfig::DEBUG_CHECK_CAPTURE_EDIT_DISAPPEAR)));
    rows.Add(Bare("ﾄｰﾅﾒﾝﾄ大会の対戦ﾘｽﾄをﾘﾌﾚｯｼｭ(決定)(普段は4月に実行)", WIDE_PREFIX));
    rows.Add(Bare("ch_レビューのお願い(決定)", WIDE_PREFIX));
    rows.Add(Bare("ch_ｴﾗｰ発生(決定)", WIDE_PREFIX));
    rows.Add(Entry("ch_校長の一言(決定)",
                   LT(apdat_->associationCommentData_[ch_associationCommentDataId_].name_)));
    rows.Add(Entry("ch_選手の一言"));
    rows.Add(Entry("ch_対戦相手名前_data", LT(names.name_)));
    rows.Add(Entry("ch_対戦相手名前_index1", LT(names.name1_[ch_cpuNameDataIndex1_])));
    rows.Add(Entry("ch_対戦相手名前_index2", LT(names.name2_[ch_cpuNameDataIndex2_])));
    rows.Add(
        Entry("ch_popup_選手名(決定)", Num(ch_popupPlayerDataName_) + ":" + LT(popupPlayer.GetFullName())));
    rows.Add(Entry("ch_ﾏﾈｰｼﾞｬｰ(決定)"));
    rows.Add(Entry(LT("ch_吹き出し_選手_id:<0>", ch_fukidashi_player_id_)));
    // The two numbers travel in one string, parted by a tab, and fill <0> and <1>. The index
    // counts from 0 and is shown from 1: index 2 of 7 lines reads 3/7.
    rows.Add(Entry(LT("ch_吹き出し_選手_index:<0>/<1>",
                      Num(ch_fukidashi_player_index_ + 1) + "\t" + Num(playerLines.Size()))));
    rows.Add(Entry(LT("ch_吹き出し_施設_id:<0>", ch_fukidashi_tenant_dataId_)));
    rows.Add(Entry(LT("ch_吹き出し_施設_index:<0>/<1> <2>", Num(ch_fukidashi_tenant_index_ + 1) + "\t" +
                                                                Num(tenant.tenantUseFukidashi_.Size()) +
                                                                "\t" + tenant.name_)));
    rows.Add(Entry("ch_変化球習得(決定)", LT(apdat_->throwBallData_[ch_report_learnBreakBall_].name_)));
    rows.Add(Bare("ch_3択指示の変化球指定",
                  overrideName(pitch, pitch == -1 ? "" : apdat_->throwBallData_[pitch].name_)));
    rows.Add(Bare("ch_3択指示の会話の性格指定",
                  overrideName(personality,
                               personality == -1 ? "" : apdat_->playerPersonalityData_[personality].name_)));
    rows.Add(Bare("ch_ﾀﾞｲｼﾞｪｽﾄﾒｯｾｰｼﾞ追加(決定)", OVERRIDE_PREFIX + LT(CH_DIGEST_MSG[ch_digestMsgId_])));
    rows.Add(Entry(LT("ch_吹き出し_応援団_id:<0>", ch_fukidashi_assist_id_)));
    rows.Add(Entry(LT("ch_吹き出し_応援団_index:<0>/<1>",
                      Num(ch_fukidashi_assist_index_ + 1) + "\t" + Num(cheerLines.Size()))));
    // Filler rows keep the page at ROWS_END rows. Page0ChecksAct has no case for them, so they end
    // in its default and do nothing.
    for (int row = ROW_CHEER_BALLOON_LINE + 1; row < ROWS_END; ++row) rows.Add(Entry("xxxxx"));
    return rows;
}

// Gets its rows from Page0Act with their page numbers unchanged. The three inputs are read once
// before the switch, so a case that both steps and fires works on one reading. Cases that step
// first let fire act on the entry just reached. Where Flow::End is returned, Close() has been
// called before it.
DebugForm::Flow DebugForm::Page0ChecksAct(int row) {
    const bool left = LeftRepeat();
    const bool right = RightRepeat();
    const bool fire = FireRepeat();
    const bool either = left || right;
    // Left and right mean the same for a flag with two states, and both together still flip it
    // once.
    const auto toggle = [&](bool& value) {
        if (either) value = !value;
    };

    switch (row) {
        case ROW_PRINT_PLAYERS:
            // The printout rows act on fire alone; left and right leave them untouched.
            if (fire) Proc_xls_setPlayerMaxParam();
            return Flow::GoOn;
        case ROW_PRINT_TEAMS:
            if (fire) Proc_xls_setTeamMaxParam();
            return Flow::GoOn;
        case ROW_PRINT_TENANTS:
            if (fire) Proc_xls_setTenantParam();
            return Flow::GoOn;
        case ROW_PRINT_CLUB_ACTIVITIES:
            if (fire) Proc_xls_clubActivityParam();
            return Flow::GoOn;
        case ROW_PRINT_ITEMS:
            if (fire) Proc_xls_setItemParam();
            return Flow::GoOn;
        case ROW_PRINT_MEALS:
            if (fire) Proc_xls_setDormitoryMealParam();
            return Flow::GoOn;
        case ROW_PRINT_TOURNAMENTS:
            if (fire) Proc_xls_setTournamentParam();
            return Flow::GoOn;
        case ROW_PRINT_SPONSORS:
            if (fire) Proc_xls_setSponsorParam();
            return Flow::GoOn;
        case ROW_PRINT_EXTENSIONS:
            if (fire) Proc_xls_setExtendParam();
            return Flow::GoOn;
        case ROW_PRINT_POINT_USE:
            if (fire) Proc_xls_logout_pointUse();
            return Flow::GoOn;
        case ROW_PRINT_MONTHS:
            // This printout belongs to UserData, so it is wrapped in a lambda and run by
            // RunLoggedPrintout. The lambda captures `this` to reach udat_, which means it may run
            // only while the form exists.
            if (fire) RunLoggedPrintout([this] { udat_->LogOut_monthPlayData(-1); });
            return Flow::GoOn;
        case ROW_TIME_STOP: toggle(RodovoviForm::DEBUG_PROGRESSTIME_STOP); return Flow::GoOn;
        case ROW_LIGHT_ALPHA: {
            const int before = MapMain::LIGHT_ALPHA;
            if (left) MapMain::LIGHT_ALPHA = std::max(MapMain::LIGHT_ALPHA - LIGHT_ALPHA_STEP, 0);
            if (right) MapMain::LIGHT_ALPHA = std::min(MapMain::LIGHT_ALPHA + LIGHT_ALPHA_STEP, 255);
            // A step at the limit changes nothing, for example right at 255, and then no redraw is
            // asked for. When the value did move, the main form has to be told to draw its static
            // picture again. The form pointer can be empty, so it is tested before use.
            if (MapMain::LIGHT_ALPHA != before && apdat_->frmRodovovi_) {
                apdat_->frmRodovovi_->isUpdateStaticRender = true;
                apdat_->frmRodovovi_->updateStaticRenderNum = 2;
            }
            return Flow::GoOn;
        }
        case ROW_INNINGS: {
            int& innings = GameManager::GAME_INNING_SHORT_NUM;
            // The number stops at 1 and at INNINGS_MAX instead of wrapping. The reference is bound
            // to the static itself, so the step takes effect without being written back.
            if (left) innings = std::max(innings - 1, 1);
            if (right) innings = std::min(innings + 1, INNINGS_MAX);
            return Flow::GoOn;
        }
        case ROW_JOIN_ALL: toggle(MyConfig::DEBUG_CHMODE_SUBWINDOW_JOINTOURNAMENT_ALLOK); return Flow::GoOn;
        case ROW_HIDE_CAPTURE: toggle(MyConfig::DEBUG_CHECK_CAPTURE_EDIT_DISAPPEAR); return Flow::GoOn;
        case ROW_REFRESH_BRACKETS:
            if (!fire) return Flow::GoOn;
            // The row's label says that this normally runs in April. Here it runs for every
            // tournament in the table at once, whatever the month.
            for (TournamentData& tournament : apdat_->tournamentData_)
                tournament.Proc_startTournamentBattle();
            Close();
            return Flow::End;
        case ROW_REVIEW: {
            if (!fire) return Flow::GoOn;
            // Both flags are cleared before the script runs and before Is_review_getPrezent is
            // asked, so a review recorded earlier doesn't count for whatever reads them. Moving
            // these lines down would let the old state through.
            apdat_->sysSave_.ints[AppData::SYSSAVEI_REVIEWED] = 0;
            apdat_->sysSave_.ints[AppData::SYSSAVEI_REVIEWED_GET_PREZENT] = 0;
            TournamentData& summer = Require(TournamentData::data_summer_tournamet_g3);
            apdat_->ExecuteScript(summer.execsScript_victory_first_, true,
                                  apdat_->Save().strs[AppData::SAVES_NAME], {}, 0, 0, -1, 0);
            if (!udat_->Is_review_getPrezent()) apdat_->ExecEvent(EVENTID_REVIEW, summer.Get_name(false), {});
            Close();
            return Flow::End;
        }
        case ROW_PRINCIPAL_REMARK: {
            Wrap(ch_associationCommentDataId_, apdat_->associationCommentData_.Size());
            if (!fire) return Flow::GoOn;
            const AssociationCommentData& remark =
                apdat_->associationCommentData_[ch_associationCommentDataId_];
            // Get_msg may give no text for a remark, and then no window opens. The talk window
            // goes on top of the menu, which stays open, unlike the popup row further down, which
            // closes it.
            if (const std::optional<std::string> msg = remark.Get_msg())
                Push(SubForm::MakeTalkForm2(*msg, {}, TALK_CHARATYPE_PRINCIPAL, 0, remark.spProcType_));
            return Flow::GoOn;
        }
        case ROW_PLAYER_REMARK:
            // Only the index is stepped. Fire has no effect in this case, and the row's own text
            // doesn't show the choice.
            Wrap(ch_playerCommentDataId_, apdat_->playerCommentData_.Size());
            return Flow::GoOn;
        case ROW_CPU_NAME: {
            const int before = ch_cpuNameDataId_;
            Wrap(ch_cpuNameDataId_, apdat_->nameData_.Size());
            // The two name lists may be shorter in the new data row. An index kept from the old
            // row could then lie past their end when Page0ChecksRows reads them, so both start
            // again at 0.
            if (ch_cpuNameDataId_ != before) ch_cpuNameDataIndex1_ = ch_cpuNameDataIndex2_ = 0;
            return Flow::GoOn;
        }
        case ROW_CPU_NAME1:
            Wrap(ch_cpuNameDataIndex1_, apdat_->nameData_[ch_cpuNameDataId_].name1_.Size());
            return Flow::GoOn;
        case ROW_CPU_NAME2:
            Wrap(ch_cpuNameDataIndex2_, apdat_->nameData_[ch_cpuNameDataId_].name2_.Size());
            return Flow::GoOn;
        case ROW_POPUP_NAME: {
            Wrap(ch_popupPlayerDataName_, apdat_->playerData_.Size());
            if (!fire) return Flow::GoOn;
            const PlayerData& player = apdat_->playerData_[ch_popupPlayerDataName_];
            // The popup gets the GetName1 text, whereas the row shows the full name. The menu
            // closes afterwards.
            apdat_->AddPopupMessage(POPUPID_PLAYER_NAME, player.GetName1(), {player.id_});
            Close();
            return Flow::End;
        }
        case ROW_MANAGER:
            if (!fire) return Flow::GoOn;
            // The flag and the state of every manager are set before the window is created, so it
            // finds both in place. This case doesn't put them back afterwards.
            MyConfig::DEBUG_CH_MANAGER = true;
            for (ManagerData& manager : apdat_->managerData_) manager.ChangeState(1);
            Push(std::make_shared<SubForm>(SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT));
            return Flow::GoOn;
        case ROW_PLAYER_BALLOON: {
            const int before = ch_fukidashi_player_id_;
            WrapIfAny(*this, ch_fukidashi_player_id_, Player::FUKIDASHI_MAX);
            if (ch_fukidashi_player_id_ != before) ch_fukidashi_player_index_ = 0;
            return Flow::GoOn;
        }
        case ROW_PLAYER_BALLOON_LINE:
            // The size is asked for the current id on each call. An id may have no lines at all,
            // and WrapIfAny then leaves the index alone instead of wrapping at 0.
            WrapIfAny(*this, ch_fukidashi_player_index_,
                      static_cast<int>(Player::GetFukidashiLines(ch_fukidashi_player_id_).Size()));
            return Flow::GoOn;
        case ROW_TENANT_BALLOON: {
            const int before = ch_fukidashi_tenant_dataId_;
            WrapIfAny(*this, ch_fukidashi_tenant_dataId_, apdat_->tenantData_.Size());
            // The same rule as for the player balloons: the line index belongs to one tenant's
            // list and restarts with the next tenant.
            if (ch_fukidashi_tenant_dataId_ != before) ch_fukidashi_tenant_index_ = 0;
            return Flow::GoOn;
        }
        case ROW_TENANT_BALLOON_LINE:
            WrapIfAny(*this, ch_fukidashi_tenant_index_,
                      apdat_->tenantData_[ch_fukidashi_tenant_dataId_].tenantUseFukidashi_.Size());
            return Flow::GoOn;
        case ROW_LEARN_PITCH: {
            Wrap(ch_report_learnBreakBall_, apdat_->throwBallData_.Size());
            // The report shows the club's first member; a club without members has nobody to show.
            if (!fire || udat_->playerDataList_.IsEmpty()) return Flow::GoOn;
            // The fields are filled before the window is pushed. throwBallData_ points into the
            // table held by apdat_ and isn't a copy, so that table has to outlive the window.
            auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
            report->reportId_ = SubForm::REPORT_TRAINING_BREAKBALL_GET;
            report->playerData_ = udat_->playerDataList_[0];
            report->throwBallData_ = &apdat_->throwBallData_[ch_report_learnBreakBall_];
            apdat_->Push(report);
            return Flow::GoOn;
        }
        case ROW_OVERRIDE_PITCH:
            // StepOverride is used instead of Wrap because the setting has one state outside the
            // table: -1 for no override. The personality row below works the same way with its own
            // table.
            MyConfig::DEBUG_CH_BRAKBALLSTR =
                StepOverride(MyConfig::DEBUG_CH_BRAKBALLSTR, apdat_->throwBallData_.Size(), left, right);
            return Flow::GoOn;
        case ROW_OVERRIDE_PERSONALITY:
            MyConfig::DEBUG_CH_PERSONALITY_STR = StepOverride(
                MyConfig::DEBUG_CH_PERSONALITY_STR, apdat_->playerPersonalityData_.Size(), left, right);
            return Flow::GoOn;
        case ROW_DIGEST_MSG: {
            Wrap(ch_digestMsgId_, CH_DIGEST_MSG.Size());
            if (!fire) return Flow::GoOn;
            const DigestSample& sample = DIGEST_SAMPLES[ch_digestMsgId_];
            DigestMsgManager::GetInstance().AddMsg_batter(sample.type, sample.position, sample.base, 0,
                                                          nullptr);
            Close();
            return Flow::GoOn;
        }
        case ROW_CHEER_BALLOON: {
            const int before = ch_fukidashi_assist_id_;
            WrapIfAny(*this, ch_fukidashi_assist_id_, ASSIST_CHEER_KINDS);
            // The cheer balloons follow the same pairing: a new id invalidates the old line index,
            // and the row below steps only within the list of the current id.
            if (ch_fukidashi_assist_id_ != before) ch_fukidashi_assist_index_ = 0;
            return Flow::GoOn;
        }
        case ROW_CHEER_BALLOON_LINE:
            WrapIfAny(*this, ch_fukidashi_assist_index_,
                      static_cast<int>(GameManager::GetAssistCheerLines(ch_fukidashi_assist_id_).Size()));
            return Flow::GoOn;
        default: return Flow::GoOn;
    }
}

}  // namespace game
