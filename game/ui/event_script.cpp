// AppData: running events and scripts, and finding a paused script again. The commands themselves are in
// script_commands.cpp.
#include <functional>

#include "framework/base/log.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

constexpr int NO_DELAY_ID = -1;
// A table may hold at most this many rows, or its ids would run into the next column's.
constexpr int DELAY_IDS_PER_COLUMN = 10000;
/// The tables other than the events' begin here, one range of ids to a script column.
constexpr int FIRST_COLUMN_DELAY_ID = 40000;

/// Visits every script that may pause, with its delay id, until `visit` answers true. The ids are saved.
void FindScript(const AppData& apdat, const std::function<bool(int delayId, const Script& script)>& visit) {
    // An id is the column's first id plus the row's index. A missing row is skipped but keeps its
    // number, so gaps do not shift the others. The answer is true once visit has ended the search.
    const auto column = [&](int firstId, const auto& table, auto scriptOf) {
        for (int i = 0; i < table.Size(); ++i) {
            const auto* row = table.Find(i);
            if (row && visit(firstId + i, std::invoke(scriptOf, *row))) return true;
        }
        return false;
    };
    // An event's delay id is its own id: event 123 gives 123. Ids from 40000 up belong to the
    // other tables.
    if (column(0, apdat.eventData_, &EventData::execsScript_)) return;

    // Starts one range early because nextColumn adds before it searches. The sponsors thus get
    // 40000, the four tournament columns 50000 to 80000, and the school point kinds 90000 and up.
    int firstId = FIRST_COLUMN_DELAY_ID - DELAY_IDS_PER_COLUMN;
    const auto nextColumn = [&](const auto& table, auto scriptOf) {
        return column(firstId += DELAY_IDS_PER_COLUMN, table, scriptOf);
    };
    if (nextColumn(apdat.sponsorData_, &SponsorData::execsScript_nego_)) return;
    for (const auto script :
         {&TournamentData::execsScript_victory_first_, &TournamentData::execsScript_victory_second_,
          &TournamentData::execsScript_win_first_, &TournamentData::execsScript_win_second_}) {
        if (nextColumn(apdat.tournamentData_, script)) return;
    }
    // Another kind would shift the ids of nameValueBonusData_, whose range follows the last kind,
    // and saved pauses would then name the wrong script.
    for (int kind = 0; kind < SchoolPointLvUpData::SCHOOLPOINTLVUP_EXESCRIPT_MAX; ++kind) {
        // The reference in the return type matters: a copy would have another address, and
        // GetDelayId would find no match.
        const auto script = [kind](const SchoolPointLvUpData& row) -> const Script& {
            return row.execsScripts_[kind];
        };
        if (nextColumn(apdat.schoolPointLvUpData_, script)) return;
    }
    nextColumn(apdat.nameValueBonusData_, &NameValueBonusData::execsScripts_);
}

/// Gives the run's speaker to a window whose talk names none.
void LendSpeaker(SubForm& form, int charaType, int charaId, int spProcType) {
    if (charaId == -1) return;
    // Both conditions must hold, so a window that already has its own speaker keeps it.
    if (form.humanCharaType_ != SubForm::TALK_CHARATYPE_HISHO || form.humanCharaIndex_ != -1) return;
    form.humanCharaType_ = charaType;
    form.humanCharaIndex_ = charaId;
    if (spProcType != -1 && form.spProcType_ == 0) form.spProcType_ = spProcType;
}

}  // namespace

std::shared_ptr<SubForm> AppData::ExecEvent(int id, const ScriptArgs& args, const Vector<int>& argi) {
    const EventData* event = eventData_.Find(id);
    if (!event) return nullptr;
    if (event->type_ == EventData::TYPE_ROUNDPLAY_ONE && eventNum_[id] >= 1) return nullptr;
    // Counted before the script runs, so CheckAlreadyEvent is already true for this event within
    // its own script.
    ++eventNum_[id];
    return ExecuteScript(event->execsScript_, true, args, argi);
}

// The range is tested first, so an id outside the table gives false without touching eventNum_.
bool AppData::CheckAlreadyEvent(int id) const {
    return id >= 0 && id < eventData_.Size() && eventNum_[id] > 0;
}

std::shared_ptr<SubForm> AppData::ExecuteScript(const Script& script, bool popup, const ScriptArgs& args,
                                                const Vector<int>& argi, int line, int talkCharaType,
                                                int talkCharaId, int talkSpProcType) {
    if (line < 0 || line > script.Size()) {
        Log::Error("a script cannot go on from line " + std::to_string(line));
        return nullptr;
    }
    // Copied once per run and stored with a pause, so the delayed event keeps this text even if
    // the saved name changes meanwhile.
    const std::string text = args ? *args : Save().strs[SAVES_NAME];
    std::shared_ptr<SubForm> window;
    for (; line < script.Size(); ++line) {
        const ScriptLine& command = script[line];
        // An empty line has no first entry, so the emptiness test must come before command[0].
        if (!command.IsEmpty() && command[0] == EventData::SCR_DELAY) {
            const int delayId = GetDelayId(script);
            if (delayId == NO_DELAY_ID) Log::Error("a script that no table holds pauses; its rest is lost");
            // The third entry is optional; -1 stands for no hour.
            const int hour = command.Size() > 2 ? command[2] : -1;
            delayEvents_.Add(DelayEvent(delayId, line + 1, command[1], hour, talkCharaType, talkCharaId,
                                        talkSpProcType, text, argi));
            break;
        }
        // Each command replaces the window, so the caller gets the result of the last one run
        // before the end or a pause, which may be null.
        window = ExecuteScript(command, popup, text, argi);
        if (window) LendSpeaker(*window, talkCharaType, talkCharaId, talkSpProcType);
    }
    return window;
}

// Compares addresses, not contents: the caller must pass the table's own script, since a copy
// gives NO_DELAY_ID, and two scripts with equal commands stay distinct.
int AppData::GetDelayId(const Script& script) const {
    int found = NO_DELAY_ID;
    FindScript(*this, [&](int delayId, const Script& held) {
        if (&held == &script) found = delayId;
        return found != NO_DELAY_ID;
    });
    return found;
}

// The reverse of GetDelayId: 40003 leads to row 3 of the sponsors. The pointer refers into the
// table, and is null if the row no longer exists.
const Script* AppData::GetDelayScript(int delayId) const {
    const Script* found = nullptr;
    FindScript(*this, [&](int id, const Script& held) {
        if (id == delayId) found = &held;
        return found != nullptr;
    });
    if (!found) Log::Error("no script has the delay id " + std::to_string(delayId));
    return found;
}

}  // namespace game
