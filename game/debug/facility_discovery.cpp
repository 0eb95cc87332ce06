// The discovery table of the facility printout: how the player comes to own each facility type, with a
// mark where several sources hand it out and a warning where none does.
#include <string_view>

#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/mapchip_main.h"

namespace game {

namespace {

// Works out, for each facility type, which source first puts it in the player's hands, and prints
// that as one table line. TenantDiscoveryTable passes each type through Collect, which scans the
// map, fame bonuses, school level-ups, events and tournaments into a Sources record, and then
// through Describe, which turns the record into text. Repeats within one kind of source go to the
// caller's log during the scan, while overlaps between kinds are marked in the table line. The
// game data is only read.
constexpr const char* CHECK_HEAD = "■DebugForm Proc_xls_setTenantParam() ★★★★★ error 施設発見、";

/// A check line: the common head, what is wrong, and where.
std::string CheckLine(std::string_view what, std::string_view where) {
    std::string line = CHECK_HEAD;
    line.append(what).append(where);
    return line;
}

// A value of -1 means that no source of that kind was found. The two data ids start at 0 instead,
// so they mean something only while the type beside them is not -1. Where several rows match, the
// last one scanned stays.
struct Sources {
    bool initFlag = false;
    bool inMap = false;
    int lvUpType = -1;
    int lvUpDataId = 0;
    int shopType = -1;
    int shopDataId = 0;
    int eventId = -1;
    int tournamentId = -1;
    int fameBonusId = -1;
    bool retirement = false;
};

/// {17, 2, id}; events and tournaments also hand out with 18 and 19.
bool HandsOut(const ScriptLine& line, int tenantId, bool eventOpcodes) {
    // The size test has to come first, because the line is read up to index 2. Shorter script
    // lines simply do not match.
    if (line.Size() < 3 || line[1] != SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT || line[2] != tenantId)
        return false;
    return line[0] == EventData::SCR_ASSOCIATION_PRESENT ||
           (eventOpcodes &&
            (line[0] == EventData::SCR_GETEVENT_PLAYER || line[0] == EventData::SCR_GETEVENT_ASSOCIATION));
}

// A cell may be empty, and a cell may hold no facility, so both are tested before the type is
// asked for. Types are compared by id.
bool StandsOnMap(const AppData& apdat, const TenantData& type) {
    for (const auto& line : apdat.mapchipMain_) {
        for (const std::unique_ptr<MapchipMain>& cell : line) {
            if (!cell || !cell->tenant_) continue;
            const TenantData* placed = cell->tenant_->GetTenantData();
            if (placed && placed->id_ == type.id_) return true;
        }
    }
    return false;
}

// Numbers outside the table give an empty name. Describe depends on this, as it passes a
// difference that no one has checked against the range.
std::string PointName(int point) {
    return point >= 0 && point < UserData::RESEARCHP_MAX ? UserData::RESEARCHP_NAME_SHORT[point] : "";
}

Sources Collect(const AppData& apdat, const TenantData& type, Vector<std::string>& log) {
    Sources s;
    s.initFlag = type.Check(TenantData::FLAG_INIT);
    s.inMap = StandsOnMap(apdat, type);
    s.retirement = type.IsSpProc(TenantData::SPPROCTYPE_WITHDRAWAL);
    // Several fame bonuses for one facility are not logged; the last one in table order is kept.
    for (const NameValueBonusData& bonus : apdat.nameValueBonusData_) {
        for (const ScriptLine& line : bonus.execsScripts_) {
            if (HandsOut(line, type.id_, false)) s.fameBonusId = bonus.id_;
        }
    }
    // Both flags live outside the loops over levels and points, so a second hit is reported
    // whether it lies in the same level, under another point or in a later level. Three hits give
    // two log lines.
    bool lvUpHit = false;
    bool shopHit = false;
    for (const SchoolPointLvUpData& level : apdat.schoolPointLvUpData_) {
        for (int k = 0; k < UserData::RESEARCHP_MAX; ++k) {
            const std::string where =
                ", 研究 = " + PointName(k) + ", 学校ﾎﾟｲﾝﾄLVUP name = " + level.name_ + ", ";
            for (const ScriptLine& line : level.execsScripts_[k]) {
                if (!HandsOut(line, type.id_, false)) continue;
                if (lvUpHit)
                    log.Add(CheckLine("学園LVUPの配布で2重登録しています 施設 = ", type.name_ + where));
                lvUpHit = true;
                // A later hit replaces the earlier one: if the rows with ids 2 and 5 both hand the
                // type out, in that order, the table line says LV5.
                s.lvUpDataId = level.id_;
                s.lvUpType = k;
            }
            for (const int id : level.shopObjDatas_[k][SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT]) {
                if (id != type.id_) continue;
                if (shopHit)
                    log.Add(CheckLine("学園LVUPの店頭並ぶで2重登録しています 施設 = ", type.name_ + where));
                shopHit = true;
                s.shopDataId = level.id_;
                s.shopType = k;
            }
        }
    }
    for (const EventData& event : apdat.eventData_) {
        for (const ScriptLine& line : event.execsScript_) {
            if (!HandsOut(line, type.id_, true)) continue;
            // The log line names the later event, not the one already kept. With events 4 and 9
            // matching in that order, it names event 9, which is also the id that the table then
            // shows.
            if (s.eventId != -1) {
                log.Add(CheckLine("ｲﾍﾞﾝﾄﾀﾌﾞで2重登録しています tenantData = ",
                                  type.name_ + ", eventData = " + event.name_));
            }
            s.eventId = event.id_;
        }
    }
    // Practice grounds leave before the tournaments are scanned, so their tournamentId stays -1
    // and tournament prizes neither appear as their source nor count as an overlap.
    if (type.IsData_practiceGround()) return s;
    for (const TournamentData& tournament : apdat.tournamentData_) {
        for (const ScriptLine& line : tournament.execsScript_victory_first_) {
            if (!HandsOut(line, type.id_, true)) continue;
            if (s.tournamentId != -1) {
                log.Add(CheckLine("大会ﾀﾌﾞで2重登録しています, tenantData = ",
                                  type.name_ + ", tournamentData = " + tournament.Get_name(false)));
            }
            s.tournamentId = tournament.id_;
        }
    }
    return s;
}

std::string Describe(const AppData& apdat, const TenantData& type, const Sources& s) {
    const bool lvUp = s.lvUpType != -1;
    const bool shop = s.shopType != -1;
    const bool event = s.eventId != -1;
    const bool tournament = s.tournamentId != -1;
    std::string found;
    // The branches run from the strongest source to the weakest, so each one tests only the
    // sources below it; one above would have taken the branch already. A type from both an event
    // and the shop is listed under the event and marked. A fame bonus never causes the mark.
    bool rivals = false;
    if (s.initFlag || s.inMap) {
        found = s.initFlag ? "初期ﾌﾗｸﾞ" : "初期ﾏｯﾌﾟ";
        rivals = lvUp || shop || event || tournament || s.retirement;
    } else if (lvUp) {
        found = "学園LVUP LV" + std::to_string(s.lvUpDataId) + ", " + PointName(s.lvUpType);
        rivals = shop || event || tournament || s.retirement;
    } else if (event) {
        found = "ｲﾍﾞﾝﾄID = " + std::to_string(s.eventId);
        rivals = shop || tournament || s.retirement;
    } else if (tournament) {
        // The id serves as the position in the table here, as it does for the fame bonus further
        // down, so ids and positions have to agree.
        found = "大会優勝賞品(" + apdat.tournamentData_[s.tournamentId].Get_name(false) + ")";
        rivals = shop || s.retirement;
    } else if (shop) {
        found = "学園LVUP LV" + std::to_string(s.shopDataId) + "(店頭に並ぶ), " + PointName(s.shopType);
        rivals = s.retirement;
    } else if (s.retirement || type.IsData_dormitory()) {
        // Retiring captains also hand out dormitories, by a rule of their own without the mark.
        found = "引退式";
    } else if (s.fameBonusId != -1) {
        // This game's fame rewards hand out facilities too; they count only where nothing else does.
        found = "知名度ﾎﾞｰﾅｽ(" + apdat.nameValueBonusData_[s.fameBonusId].name_ + ")";
    } else {
        // The bonus type is counted from TP_STUDY, so subtracting it gives the point number that
        // PointName expects.
        found =
            "★★★★★ 設定されてません(" + PointName(type.buildBonusType_ - TenantData::TP_STUDY) + ") ★★★★★";
    }
    std::string line = "id:=" + std::to_string(type.id_) + ", name = " + type.name_ + ", 発見 = " + found;
    if (rivals) {
        // The details cover only the map, the level-up and the event. An overlap of event 12 with
        // the shop therefore prints the mark with schoolLvUpType = -1 and eventId = 12, and does
        // not name the shop.
        line += ", ■■■ 重複しています ■■■ isInMap = " + std::string(s.inMap ? "True" : "False") +
                ", schoolLvUpType = " + std::to_string(s.lvUpType) +
                ", schoolLvUpDataId = " + std::to_string(s.lvUpDataId) +
                ", eventId = " + std::to_string(s.eventId);
    }
    return line;
}

}  // namespace

std::string TenantDiscoveryTable(Vector<std::string>& log) {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("施設_発見情報_ﾛｸﾞｱｳﾄ");
    for (const TenantData& type : apdat.tenantData_) {
        table.Cell(Describe(apdat, type, Collect(apdat, type, log)));
        table.EndLine();
    }
    return table.Text();
}

}  // namespace game
