/*
 * Reads the rewards from the master table, saves their progress, and grants each one when its
 * condition script holds. Check_nameValueBonusGet walks the whole table, applies the script of
 * each reward that is newly due, and sets the granted bit in `paramI_`. That bit is saved with the
 * row, so a loaded game does not grant the reward again, while Init clears it for a new game.
 */
#include "game/state/club/name_value_bonus_data.h"

#include "framework/io/bit_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

/// Opens the tournaments that the script would put on the schedule, and nothing else.
void OpenTournamentsSilently(const Script& script) {
    for (const ScriptLine& command : script) {
        // The first number of a command is its opcode; for this one, the second is the row of the
        // tournament to open.
        if (command[0] != EventData::SCR_TOURNAMENT_SCHEDULE_ADD) continue;
        AppData::GetInstance().tournamentData_[command[1]].ChangeState(TournamentData::STATE_FINDED);
    }
}

}  // namespace

NameValueBonusData::NameValueBonusData(const std::string& src) {
    Load(src);
}

void NameValueBonusData::Load(const std::string& src) {
    // Each read takes the next column, so the order of these lines must match the columns of the
    // table.
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    termsScript_ = line.NextScript();
    execsScripts_ = line.NextScript();
    for (Vector<int>& ids : shopObjDatas_) ids = line.NextInts();
    flag_ = line.NextInt();
}

void NameValueBonusData::Init() {
    paramI_ = {};
}

void NameValueBonusData::NewGame() {
    Init();
}

// The integers are written without a count, so Deserialize must read the same fields in the same
// order, and a change to PARAMI_MAX changes the save layout.
void NameValueBonusData::Serialize(OutputStream& os) const {
    StreamUtil::WriteShort(os, state_);
    WriteInts(os, paramI_);
}

void NameValueBonusData::Deserialize(InputStream& is) {
    state_ = StreamUtil::ReadShort(is);
    ReadInts(is, paramI_);
}

void NameValueBonusData::Check_nameValueBonusGet(bool isNotEventWindow) {
    AppData& apdat = AppData::GetInstance();
    for (NameValueBonusData& reward : apdat.nameValueBonusData_) {
        if (BitUtil::Check(reward.paramI_[PARAMI_FLAG], FLAG_ACT_LVUP)) continue;
        if (!apdat.CheckTermScript(reward.termsScript_)) continue;
        // Both branches lead to the granted bit below, so a reward handled silently does not run
        // its full script later.
        if (isNotEventWindow) {
            OpenTournamentsSilently(reward.execsScripts_);
        } else {
            apdat.ExecuteScript(reward.execsScripts_, true);
        }
        // The shop lists only granted rewards, so this one must count before its goods can be marked.
        reward.paramI_[PARAMI_FLAG] |= FLAG_ACT_LVUP;
        SubForm::Update_shopAssociationNewMarkInfo(SubForm::SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW);
    }
}

}  // namespace game
