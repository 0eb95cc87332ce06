// The first page of the menu, its upper half: calendar, money, points, sounds, the atlas viewer, the jump
// ahead, single windows and events, opening everything, school-point levels and tournament entries.
#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_player.h"
#include "game/debug/debug_form.h"
#include "game/debug/row_texts.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/map_main.h"
#include "resources/sound.h"

namespace game {

namespace {

// The saved year counts from 0 and is shown one higher, so this limit appears as year 101.
constexpr int YEAR_MAX = 100;
constexpr int RESEARCH_POINTS_MAX = 2000;
constexpr int64_t MONEY_STEP = 10000;
constexpr int64_t MONEY_HELD_STEP = 10000000;
constexpr int SCHOOL_POINT_LV_MAX = 9999;
constexpr int ENTRY_HOUR = 10;
constexpr const char* SAMPLE_ARG = "<x>";
// Three values parted by tabs. Their numbers show which argument landed where in the event's text.
constexpr const char* EVENT_SAMPLE_ARGS = "「0」\t「1」\t「2」";
// One index for six different tables in the report case, so each of them needs at least two rows.
constexpr int REPORT_SAMPLE_ROW = 1;
constexpr int REPORT_SAMPLE_VALUE = 11;

// Rows of the upper half
enum : int {
    // Row 0 is the page row, so the numbers start at 1 and follow the rows.Add calls in Page0Rows.
    // The two school-point groups take four numbers each, 25 to 28 and 29 to 32, which puts the
    // bonus row at 33 and ROWS_OF_STATE at 39, the FIRST_ROW of the lower half.
    ROW_YEAR = 1,
    ROW_MONTH,
    ROW_WEEK,
    ROW_MONEY,
    ROW_RESEARCH_MAX,
    ROW_BGM,
    ROW_SE,
    ROW_BGM_VOLUME,
    ROW_SE_VOLUME,
    ROW_ATLAS,
    ROW_VIRTUAL_PLAY,
    ROW_FAN,
    ROW_ASSIST,
    ROW_NAMEVALUE,
    ROW_NEWS,
    ROW_TALK,
    ROW_EVENT_MSG,
    ROW_POPUP,
    ROW_EVENT,
    ROW_REPORT,
    ROW_MENU_OPEN,
    ROW_OPEN_ELEMENTS,
    ROW_OPEN_ELEMENTS_MAX,
    ROW_OPEN_ELEMENTS_MAX2,
    ROW_SCHOOL_POINT_LV,  // four rows, one per school point
    ROW_SCHOOL_POINT_SCRIPT = ROW_SCHOOL_POINT_LV + 4,
    ROW_NAMEVALUE_BONUS = ROW_SCHOOL_POINT_SCRIPT + 4,
    ROW_ENTRY_SUMMER,
    ROW_ENTRY_AUTUMN,
    ROW_ENTRY_SPRING,
    ROW_ENTRY_WORLD,
    ROW_ENTRY_ORVANE,
    ROWS_OF_STATE
};

// One club parameter with its two step sizes: smallStep for left and right, heldStep for held
// fire.
struct TeamParamRow {
    int id;
    int smallStep;
    int heldStep;
};
// Page0Act picks these entries by position, so their order is fixed: fans, assist, name value.
constexpr TeamParamRow TEAM_PARAM_ROWS[] = {{UserData::TEAMPARAMID_FAN, 100, 10000},
                                            {UserData::TEAMPARAMID_ASSIST, 10, 100},
                                            {UserData::TEAMPARAMID_NAMEVALUE, 100, 1000}};

// Both name lists are read with k up to UserData::RESEARCHP_MAX, while the enum sets aside exactly
// four rows for each group. A change in that count has to be made in all of these places.
constexpr const char* SCHOOL_POINT_LV_NAMES[] = {"　　　勉強Lv", "　　　ｽﾎﾟｰﾂLv", "　　　遊びLv",
                                                 "　　　自然Lv"};
constexpr const char* SCHOOL_POINT_SCRIPT_NAMES[] = {"　　　勉強", "　　　ｽﾎﾟｰﾂ", "　　　遊び", "　　　自然"};

std::string Num(int64_t value) {
    return std::to_string(value);
}

/// A value built around a number, in the current language.
std::string Tr(const std::string& format, const std::string& args) {
    return MyFormBase::LT(format, args);
}

}  // namespace

// Rebuilds the rows from the save, the club and the ch_ indices, so a change made by Page0Act
// shows at the next call. Its own rows must come to exactly ROWS_OF_STATE before those of
// Page0ChecksRows follow.
DebugForm::Rows DebugForm::Page0Rows() {
    // Both excerpts stay blank for an empty table, since even index 0 would have no row to read.
    talkExcerpt_ = AppData::talks_.IsEmpty() ? "" : TalkExcerpt(AppData::talks_[ch_talks]);
    eventMsgExcerpt_ = apdat_->eventMsgs_.IsEmpty() ? "" : EventMsgExcerpt(apdat_->eventMsgs_[ch_eventMsgs]);
    const Property& save = apdat_->Save();
    // The event ids have gaps, so ch_event may match nothing. Find then gives null, and the event
    // row shows an empty value.
    const EventData* event = apdat_->eventData_.Find(ch_event);
    const int v = ch_virtualPlayData_value;

    Rows rows;
    rows.Add(PageRow());
    // Year, month and week are saved from 0 and shown from 1: a saved month of 3 reads as 4.
    rows.Add(Entry("年", Num(save.ints[AppData::SAVEI_YEAR] + 1)));
    rows.Add(Entry("月", Num(save.ints[AppData::SAVEI_MONTH] + 1)));
    rows.Add(Entry("週", Num(save.ints[AppData::SAVEI_WEEK] + 1)));
    rows.Add(Entry("お金", Tr("<0>円", AppData::CommaSeparate(save.lngs[AppData::SAVEL_MONEY]))));
    rows.Add(Entry("研究ﾎﾟｲﾝﾄMAX(決定)"));
    rows.Add(Entry("BGM_テスト", AppData::BGM_NAME[ch_bgmIndex]));
    rows.Add(Entry("SE_テスト", AppData::SE_NAME[ch_seIndex]));
    rows.Add(Entry("BGM音量", Num(ch_bgmVolumeIndex)));
    rows.Add(Entry("SE音量", Num(ch_seVolumeIndex)));
    rows.Add(Entry("ｱﾄﾗｽﾁｪｯｸ"));
    // v is a single running count of months. For v = 30, 30 / 12 + 1 = 3 and 30 % 12 + 1 = 7,
    // shown as year 3, month 7.
    rows.Add(Entry("仮想ﾃﾞｰﾀの作成(決定)", Tr("<0>年<1>月", Num(v / 12 + 1) + "\t" + Num(v % 12 + 1))));
    rows.Add(Entry("ﾌｧﾝ", Tr("<0>人", Num(udat_->Get_teamParam(UserData::TEAMPARAMID_FAN)))));
    rows.Add(Entry("応援", Num(udat_->Get_teamParam(UserData::TEAMPARAMID_ASSIST))));
    rows.Add(Entry("知名度", Num(udat_->Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE)) + "pt"));
    rows.Add(Entry("新聞ﾁｪｯｸ", Num(ch_news + 1) + ":" + LT(apdat_->newsTitles_[ch_news])));
    rows.Add(Entry("会話文ﾁｪｯｸ", Num(ch_talks + 1) + ":" + talkExcerpt_));
    rows.Add(Entry("ｲﾍﾞﾝﾄﾒｯｾｰｼﾞﾁｪｯｸ", Num(ch_eventMsgs + 1) + ":" + eventMsgExcerpt_));
    rows.Add(Entry("ﾎﾟｯﾌﾟｱｯﾌﾟﾁｪｯｸ", Num(ch_popUp + 1) + ":" + LT(UserData::POPUP_MEM[ch_popUp])));
    rows.Add(Entry("ｲﾍﾞﾝﾄﾁｪｯｸ", event ? Num(event->id_) + ":" + LT(event->name_) : ""));
    rows.Add(Entry("ﾚﾎﾟｰﾄﾁｪｯｸ", LT(SubForm::REPORT_NAME[ch_report])));
    rows.Add(Entry("ﾒﾆｭｰopen", OnOff(flg_menuOpen)));
    rows.Add(Bare("ｹﾞｰﾑ要素open(決定)", ""));
    rows.Add(Bare("ｹﾞｰﾑ要素openMAX(決定)", ""));
    rows.Add(Bare("ｹﾞｰﾑ要素openMAX2(決定)", ""));
    for (int k = 0; k < UserData::RESEARCHP_MAX; ++k) {
        // The level is derived from the current points on every build, so it can't go stale after
        // points are added elsewhere.
        const int lv = udat_->Get_researchSchoolPoint_lv(k, udat_->Get_researchSchoolPoint_value(k));
        rows.Add(Bare("学園ﾎﾟｲﾝﾄLV", Tr(std::string(SCHOOL_POINT_LV_NAMES[k]) + "<0>", Num(lv))));
    }
    for (int k = 0; k < UserData::RESEARCHP_MAX; ++k) {
        const SchoolPointLvUpData& row = apdat_->schoolPointLvUpData_[ch_schoolPointLvUp[k]];
        rows.Add(
            Bare("学園ﾎﾟｲﾝﾄLVUP_ﾁｪｯｸ", Tr(std::string(SCHOOL_POINT_SCRIPT_NAMES[k]) + "<0>", LT(row.name_))));
    }
    rows.Add(Entry("知名度ﾎﾞｰﾅｽ_ﾁｪｯｸ", LT(apdat_->nameValueBonusData_[ch_nameValue].name_)));
    rows.Add(Entry("大会ﾁｪｯｸ_甲子園にｴﾝﾄﾘｰ(決定)"));
    rows.Add(Entry("大会ﾁｪｯｸ_秋の全国にｴﾝﾄﾘｰ(決定)"));
    rows.Add(Entry("大会ﾁｪｯｸ_春の選抜にｴﾝﾄﾘｰ(決定)"));
    rows.Add(Entry("大会ﾁｪｯｸ_世界大会にｴﾝﾄﾘｰ(決定)"));
    rows.Add(Entry("大会ﾁｪｯｸ_オルヴェイン大会にｴﾝﾄﾘｰ(決定)"));
    // The returned list is a temporary that the range-for keeps alive until the loop ends, so its
    // rows can be moved out instead of copied.
    for (Row& row : Page0ChecksRows()) rows.Add(std::move(row));
    return rows;
}

// Rows from 39 on go straight to Page0ChecksAct. The school-point rows are matched by range ahead
// of the switch, because one handler serves four rows and derives k from the row number. The
// remaining rows each have a case.
DebugForm::Flow DebugForm::Page0Act(int row) {
    if (row >= ROWS_OF_STATE) return Page0ChecksAct(row);
    Property& save = apdat_->Save();
    const bool left = LeftRepeat();
    const bool right = RightRepeat();
    const auto teamParam = [&](const TeamParamRow& param) {
        // Held fire wins over right, and right over left, so a call adds one step at most. For the
        // fans that is 10000, 100 or -100.
        const int add = FireHeld() ? param.heldStep : right ? param.smallStep : left ? -param.smallStep : 0;
        if (add != 0) udat_->Add_teamParam(param.id, add);
    };
    const auto volume = [&](int& level, int soundType, int sysSaveIndex) {
        const int before = level;
        level = StepVolumeLevel(level, left, right);
        // Leaving here keeps an unchanged level from being saved and applied again. The result
        // tells the caller whether the level really moved, which the sound effect row uses to
        // decide on its sample.
        if (level == before) return false;
        apdat_->sysSave_.ints[sysSaveIndex] = level;
        ApplySoundLevel(soundType, level);
        return true;
    };
    const auto enter = [&](TournamentData* tournament) {
        TournamentData& t = Require(tournament);
        const int month = t.hold_month_[0];
        // The saved year counts from 0, so + 1 is the current year as shown and + 2 the next one.
        // With a saved year of 0 and a tournament in month 8, calendar month 5 books year 1. Month
        // 8 itself already books year 2, as the comparison is strict.
        const int year = save.ints[AppData::SAVEI_YEAR] + (CalendarMonth() < month ? 1 : 2);
        udat_->Entry_tournament(t, year, month, ENTRY_HOUR, 0);
        Close();
        return Flow::End;
    };
    const auto autoEnter = [&](TournamentData* tournament) {
        TournamentData& t = Require(tournament);
        // The count is raised before the automatic entry runs, so the entry works with the higher
        // number. Unlike `enter`, this path chooses no date of its own.
        ++t.paramI_[TournamentData::PARAMI_JOINABLE_NUM];
        udat_->Proc_tournamentAutoEntry(false, &t);
        Close();
        return Flow::End;
    };
    const auto openElements = [&](int openMode) {
        // Left or right is enough to start this, not only fire, so a sideways step on one of these
        // rows already changes the game and closes the menu.
        if (!left && !right && !FireRepeat()) return Flow::GoOn;
        udat_->Proc_openGameElement(openMode);
        Close();
        return Flow::End;
    };

    if (row >= ROW_SCHOOL_POINT_LV && row < ROW_SCHOOL_POINT_SCRIPT) {
        const int k = row - ROW_SCHOOL_POINT_LV;
        const int value = udat_->Get_researchSchoolPoint_value(k);
        const int level = udat_->Get_researchSchoolPoint_lv(k, value);
        int lv = level;
        if (left) lv = std::max(lv - 1, 1);
        if (right) lv = std::min(lv + 1, SCHOOL_POINT_LV_MAX);
        if (lv != level) {
            // The club keeps points, not levels, so a level is set by adding what is missing to
            // its threshold. If the new level needs 300 points and the club has 120, this adds
            // 180; for a step down the difference is negative. At the limits 1 and 9999 lv stays
            // equal to level and nothing is added.
            udat_->Add_researchSchoolPoint(k, UserData::RESEARCHSCHOOLP_IDX_VALUE,
                                           SchoolPointLvUpData::Get_needLvUpNum(lv) - value);
        }
        return Flow::GoOn;
    }
    if (row >= ROW_SCHOOL_POINT_SCRIPT && row < ROW_NAMEVALUE_BONUS) {
        const int k = row - ROW_SCHOOL_POINT_SCRIPT;
        // Each of the four rows keeps its own index into the same table. The table row then holds
        // one script per school point, which is why k is used again to pick the script.
        Wrap(ch_schoolPointLvUp[k], apdat_->schoolPointLvUpData_.Size());
        if (FireRepeat()) {
            const SchoolPointLvUpData& lvUp = apdat_->schoolPointLvUpData_[ch_schoolPointLvUp[k]];
            AppData::ScriptArgs text;
            // Only the first school point's script gets a text, an amount of money; the others run
            // with an empty one.
            if (k == 0)
                text = Tr("<0>円", AppData::CommaSeparate(SchoolPointLvUpData::SCHOOLPOINTLVUP_ADD_VALUE[0]));
            apdat_->ExecuteScript(lvUp.execsScripts_[k], true, text, {}, 0, 0, -1, 0);
        }
        return Flow::GoOn;
    }

    switch (row) {
        case ROW_YEAR: {
            int& year = save.ints[AppData::SAVEI_YEAR];
            if (left) year = std::max(year - 1, 0);
            if (right) year = std::min(year + 1, YEAR_MAX);
            return Flow::GoOn;
        }
        case ROW_MONTH: {
            int& month = save.ints[AppData::SAVEI_MONTH];
            const int before = month;
            // Adding 11 or 13 before the remainder steps by one without going negative: 0 goes to
            // 11, and 11 to 24 % 12 = 0. The year doesn't move when the month wraps.
            if (left) month = (month + 11) % 12;
            if (right) month = (month + 13) % 12;
            // The map pieces follow the season, so they are renewed only after a real change. Left
            // and right together cancel out and skip it.
            if (month != before) MapMain::Update_seasonMapchip();
            return Flow::GoOn;
        }
        case ROW_WEEK: {
            int& week = save.ints[AppData::SAVEI_WEEK];
            // The same method with four weeks: 0 goes back to 3, and 3 goes on to 8 % 4 = 0. The
            // month isn't carried along.
            if (left) week = (week + 3) % 4;
            if (right) week = (week + 5) % 4;
            return Flow::GoOn;
        }
        case ROW_MONEY: {
            // Held fire is tested first and only adds; money is taken away with left alone. The
            // amount goes through AddMoney under a record id instead of being written into the
            // save.
            const int64_t add = FireHeld() ? MONEY_HELD_STEP : right ? MONEY_STEP : left ? -MONEY_STEP : 0;
            if (add != 0) apdat_->AddMoney(add, UserData::RECORD_ID_ELSE);
            return Flow::GoOn;
        }
        case ROW_RESEARCH_MAX:
            // This adds the maximum to each kind instead of setting it, so where the total stops
            // is up to AddResearchPoint.
            if (FireRepeat()) {
                for (int k = 0; k < UserData::RESEARCHP_MAX; ++k)
                    udat_->AddResearchPoint(k, RESEARCH_POINTS_MAX);
            }
            return Flow::GoOn;
        case ROW_BGM:
            // The wrap uses the name list, but the sound is taken from BGM at the same index, so
            // both lists need the same length and order. The sound effects below are paired in the
            // same way.
            Wrap(ch_bgmIndex, AppData::BGM_NAME.Size());
            if (FireRepeat()) apdat_->PlayBgm(AppData::BGM[ch_bgmIndex]);
            return Flow::GoOn;
        case ROW_SE:
            Wrap(ch_seIndex, AppData::SE_NAME.Size());
            if (FireRepeat()) apdat_->PlaySe(AppData::SE[ch_seIndex]);
            return Flow::GoOn;
        case ROW_BGM_VOLUME:
            volume(ch_bgmVolumeIndex, SoundBase::TYPE_MUSIC, AppData::SYSSAVEI_BGM_LEVEL);
            return Flow::GoOn;
        case ROW_SE_VOLUME:
            // volume() stands first because it makes the change itself. The rest is skipped if the
            // level stayed the same or no sound pack is loaded. The sample is played after the new
            // level has been applied.
            if (volume(ch_seVolumeIndex, SoundBase::TYPE_EFFECT, AppData::SYSSAVEI_SE_LEVEL) &&
                apdat_->resSound_) {
                if (SoundBase* decide = apdat_->resSound_->GetSound(RESSOUND_SND_SE_DECIDE))
                    SoundPlayer::GetInstance().Play(*decide);
            }
            return Flow::GoOn;
        case ROW_ATLAS:
            // The form turns into the atlas viewer itself; no window is pushed and the menu isn't
            // closed.
            if (FireRepeat()) type_ = TYPE_ATLAS;
            return Flow::GoOn;
        case ROW_VIRTUAL_PLAY:
            ch_virtualPlayData_value =
                StepVirtualMonth(ch_virtualPlayData_value, apdat_->Get_monthNum(), left, right);
            if (!FireRepeat()) return Flow::GoOn;
            Proc_setVirtualPlayData(ch_virtualPlayData_value);
            Close();
            return Flow::End;
        case ROW_FAN: teamParam(TEAM_PARAM_ROWS[0]); return Flow::GoOn;
        case ROW_ASSIST: teamParam(TEAM_PARAM_ROWS[1]); return Flow::GoOn;
        case ROW_NAMEVALUE: teamParam(TEAM_PARAM_ROWS[2]); return Flow::GoOn;
        case ROW_NEWS:
            Wrap(ch_news, apdat_->newsTitles_.Size());
            if (FireRepeat()) apdat_->Push(SubForm::MakeNews(ch_news, {}));
            return Flow::GoOn;
        case ROW_TALK:
            Wrap(ch_talks, AppData::talks_.Size());
            if (FirePulse()) apdat_->Push(SubForm::MakeTalkForm(ch_talks, SAMPLE_ARG));
            return Flow::GoOn;
        case ROW_EVENT_MSG:
            Wrap(ch_eventMsgs, apdat_->eventMsgs_.Size());
            if (FirePulse()) apdat_->Push(SubForm::MakeEvent(apdat_->eventMsgs_[ch_eventMsgs], SAMPLE_ARG));
            return Flow::GoOn;
        case ROW_POPUP:
            Wrap(ch_popUp, UserData::POPUP_MEM.Size());
            if (FirePulse()) {
                apdat_->AddPopupMessage(ch_popUp, SAMPLE_ARG, {});
                Close();
            }
            return Flow::GoOn;
        case ROW_EVENT: {
            const int step = right ? 1 : left ? -1 : 0;
            const int n = apdat_->eventData_.Size();
            // The table has gaps; a table without events keeps the row where it is.
            for (int tries = 0; step != 0 && tries < n; ++tries) {
                // Steps until an event is found, n times at most. With 6 slots and events at 0, 1
                // and 4, right from 1 passes 2 and 3 and stops at 4, while left from 0 tries 5 and
                // then 4. After n misses the index is back where it began.
                ch_event = (ch_event + n + step) % n;
                if (apdat_->eventData_.Find(ch_event)) break;
            }
            if (!FirePulse()) return Flow::GoOn;
            // Asked again because the index may still stand on a gap if no step was made. The menu
            // closes in either case.
            if (apdat_->eventData_.Find(ch_event)) apdat_->ExecEvent(ch_event, EVENT_SAMPLE_ARGS, {});
            Close();
            return Flow::End;
        }
        case ROW_REPORT: {
            Wrap(ch_report, SubForm::REPORT_NAME.Size());
            if (!FirePulse()) return Flow::GoOn;
            // All sample fields are filled whichever report is chosen, so this case needn't know
            // which of them a given report reads. The pointers refer to rows of the tables in
            // apdat_.
            auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
            report->reportId_ = ch_report;
            report->sponsorData_ = &apdat_->sponsorData_[0];
            report->trainingData_ = &apdat_->trainingData_[REPORT_SAMPLE_ROW];
            report->playerData_ = &apdat_->playerData_[REPORT_SAMPLE_ROW];
            report->throwBallData_ = &apdat_->throwBallData_[REPORT_SAMPLE_ROW];
            report->skillData_ = &apdat_->skillData_[REPORT_SAMPLE_ROW];
            report->trainingCombiData_ = &apdat_->trainingCombiData_[REPORT_SAMPLE_ROW];
            report->tournamentData_ = &apdat_->tournamentData_[REPORT_SAMPLE_ROW];
            report->value1_ = REPORT_SAMPLE_VALUE;
            apdat_->Push(report);
            return Flow::GoOn;
        }
        case ROW_MENU_OPEN:
            // Any of the three inputs sets the flag to 1; this row has no input that sets it back
            // to 0.
            if (left || right || FireRepeat()) flg_menuOpen = 1;
            return Flow::GoOn;
        case ROW_OPEN_ELEMENTS: return openElements(0);
        case ROW_OPEN_ELEMENTS_MAX: return openElements(1);
        // The value of OPEN_MODE_LEVEL_99 in open_everything.h, the mode that also raises the
        // members' level.
        case ROW_OPEN_ELEMENTS_MAX2: return openElements(2);
        case ROW_NAMEVALUE_BONUS:
            Wrap(ch_nameValue, apdat_->nameValueBonusData_.Size());
            // Runs the chosen bonus script directly, without asking whether the club's name value
            // has reached that bonus.
            if (FireRepeat()) {
                apdat_->ExecuteScript(apdat_->nameValueBonusData_[ch_nameValue].execsScripts_, true, {}, {},
                                      0, 0, -1, 0);
            }
            return Flow::GoOn;
        // Summer and autumn are booked through `enter`, which works out year and month here.
        // Spring, world and orvane go through `autoEnter` and leave the date to the automatic
        // entry.
        case ROW_ENTRY_SUMMER:
            return FireRepeat() ? enter(TournamentData::data_summer_tournamet_g3) : Flow::GoOn;
        case ROW_ENTRY_AUTUMN:
            return FireRepeat() ? enter(TournamentData::data_autumn_tournamet_g3) : Flow::GoOn;
        case ROW_ENTRY_SPRING:
            return FireRepeat() ? autoEnter(TournamentData::data_spring_tournamet_g3) : Flow::GoOn;
        case ROW_ENTRY_WORLD:
            return FireRepeat() ? autoEnter(TournamentData::data_world_tournamet) : Flow::GoOn;
        case ROW_ENTRY_ORVANE:
            return FireRepeat() ? autoEnter(TournamentData::data_orvane_tournamet) : Flow::GoOn;
        default: return Flow::GoOn;
    }
}

}  // namespace game
