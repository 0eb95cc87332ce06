/*
 * Loads training combinations, tests whether students meet one, and picks the students who stand
 * for it. Fits judges one entry against one student, and both the three-student test and the
 * member pick rest on it; the roster search and the table-wide lookup then call that test. Load
 * fills the fixed columns from table text, while a player's progress is reset by NewGame and goes
 * through Serialize and Deserialize. The bonus is read from effValue_ in two steps, first which
 * parameter, then how many percent.
 */
#include "game/state/players/training_combi_data.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

// The loops index both combiData_ and combiMember_ up to this bound, so a row needs three entries.
constexpr int ENTRIES = 3;

// School years in combiData_ count one lower than the student's own value: an entry of 2 fits a
// student whose value is 3. Personality ids compare directly. A null student or an unknown type
// fits nothing.
bool Fits(const TrainingCombiData& combi, int entry, const PlayerData* student) {
    if (!student) return false;
    const int wanted = combi.combiData_[entry];
    switch (combi.combiType_) {
        case TrainingCombiData::COMBITYPE_SCHOOLYEAR:
            return student->paramI_[PlayerData::PARAMI_SCHOOLYEAR] == wanted + 1;
        case TrainingCombiData::COMBITYPE_PERSONALITY:
            return student->paramI_[PlayerData::PARAMI_PERSONALITYDATAID] == wanted;
        default: return false;
    }
}

Vector<PlayerData*> TrainingPartners() {
    Vector<PlayerData*> partners;
    for (const int slot : {UserData::PARAMI_TRAINING_CHARA1, UserData::PARAMI_TRAINING_CHARA2,
                           UserData::PARAMI_TRAINING_CHARA3}) {
        // A lookup result is added unchecked; Fits turns a null away, so the list needs no filter.
        partners.Add(AppData::GetInstance().playerData_.Find(UserData::GetInstance().paramI_[slot]));
    }
    return partners;
}

}  // namespace

TrainingCombiData::TrainingCombiData(const std::string& src) {
    Load(src);
}

void TrainingCombiData::Load(const std::string& src) {
    TableLine line(src);
    // Each call takes the next column, so the order of these lines is the column order of the
    // table.
    id_ = line.NextInt();
    name_ = line.NextText();
    combiType_ = line.NextInt();
    combiData_ = line.NextInts();
    effValue_ = line.NextInts();
    discoverCost_ = line.NextInt();
    flag_ = line.NextInt();
}

void TrainingCombiData::Init() {
    paramI_ = {};
}

void TrainingCombiData::NewGame() {
    Init();
    ResetState();
    // Comes last so that the resets above cannot wipe the starting state.
    if (Check(FLAG_INIT)) EnterState(STATE_FINDED);
}

void TrainingCombiData::ChangeState(int state) {
    EnterStateMarkingNew(state);
}

void TrainingCombiData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void TrainingCombiData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

// Gives the students to the entries greedily. With school years {0, 0, 1}, one student of year 1
// ticks the first two entries and one of year 2 the third. With personalities {4, 4, 7}, two
// students with 4 are needed. Taking the first open entry is enough there, because a student fits
// only equal entries, and those are interchangeable.
bool TrainingCombiData::Is_combiOk(const PlayerData* playerData1, const PlayerData* playerData2,
                                   const PlayerData* playerData3) const {
    Array<bool, ENTRIES> matched;
    for (const PlayerData* student : {playerData1, playerData2, playerData3}) {
        for (int entry = 0; entry < ENTRIES; ++entry) {
            if (matched[entry] || !Fits(*this, entry, student)) continue;
            matched[entry] = true;
            // One student stands for a whole school year, but for one personality only.
            if (combiType_ == COMBITYPE_PERSONALITY) break;
        }
    }
    return std::ranges::count(matched, true) == ENTRIES;
}

bool TrainingCombiData::Is_combiOk_memberAll() const {
    const Vector<PlayerData*>& members = UserData::GetInstance().playerDataList_;
    for (int i = 0; i < members.Size(); ++i) {
        // Starting each index after the one before visits every trio once; order within a trio
        // does not change the result. Fewer than three members give false.
        for (int j = i + 1; j < members.Size(); ++j) {
            for (int k = j + 1; k < members.Size(); ++k) {
                if (Is_combiOk(members[i], members[j], members[k])) return true;
            }
        }
    }
    return false;
}

TrainingCombiData* TrainingCombiData::Get_trainingCombiData_termOk(const PlayerData* playerData1,
                                                                   const PlayerData* playerData2,
                                                                   const PlayerData* playerData3) {
    // Needed because Is_combiOk accepts nulls: two students could cover a whole school year
    // combination alone.
    if (!playerData1 || !playerData2 || !playerData3) return nullptr;
    // The first usable row in table order wins when several fit. The result points into the table,
    // so the caller does not own it.
    for (TrainingCombiData& combi : AppData::GetInstance().trainingCombiData_) {
        if (!combi.Check(FLAG_NOTUSE) && combi.Is_combiOk(playerData1, playerData2, playerData3))
            return &combi;
    }
    return nullptr;
}

// Fills combiMember_ in two passes: first with different students, then with repeats for entries
// still open. For {0, 0, 1} and a single year 1 student with id 5, the first pass sets only the
// first entry to 5, and the second pass sets the next one to 5 too. Repeats are allowed for
// personalities as well, so a full list does not prove that Is_combiOk holds.
void TrainingCombiData::Proc_setCombiMember(bool trainingMember) {
    const Vector<PlayerData*> candidates =
        trainingMember ? TrainingPartners() : UserData::GetInstance().playerDataList_;
    // -1 marks an open entry for both passes and stays where nobody fits.
    combiMember_.Fill(-1);
    for (const bool mayRepeat : {false, true}) {
        for (int entry = 0; entry < ENTRIES; ++entry) {
            if (combiMember_[entry] != -1) continue;
            const auto found = std::ranges::find_if(candidates, [&](const PlayerData* student) {
                // Fits has to come first, since it rejects a null before the id is read.
                return Fits(*this, entry, student) &&
                       (mayRepeat || std::ranges::count(combiMember_, student->id_) == 0);
            });
            if (found != candidates.end()) combiMember_[entry] = (*found)->id_;
        }
    }
}

// The index of the first positive percentage, so {0, 0, 15} gives 2. A result of 0 also stands for
// no bonus; the value below tells the two apart.
int TrainingCombiData::Get_add_playerStatusId() const {
    const auto bonus = std::ranges::find_if(effValue_, [](int percent) { return percent > 0; });
    return bonus == effValue_.end() ? 0 : static_cast<int>(bonus - effValue_.begin());
}

int TrainingCombiData::Get_add_playerStatusValue() const {
    // Without a positive entry the index falls back to 0, where a negative number may stand; max
    // turns that into 0.
    return effValue_.IsEmpty() ? 0 : std::max(effValue_[Get_add_playerStatusId()], 0);
}

void TrainingCombiData::Draw_combiConstritution(Graphics& g, int ox, int oy, int anchor) const {
    constexpr int PITCH = 23;
    const bool isPersonality = combiType_ == COMBITYPE_PERSONALITY;
    // Room for three entries: two steps of PITCH make 46, and the last cell takes 14 or 19 more.
    // The anchor shifts rely on this fixed width, not on the size of combiData_.
    const int width = isPersonality ? 60 : 65;
    int x = ox;
    if (anchor & Graphics::ANCHOR_CENTER) x -= width / 2;
    if (anchor & Graphics::ANCHOR_RIGHT) x -= width;
    for (const int entry : combiData_) {
        if (isPersonality) {
            SubForm::Draw_icon(g, x - 2, oy, SubForm::ICON_PERSONALITY,
                               AppData::GetInstance().playerPersonalityData_[entry].icon_);
        } else {
            // The same shift by one as in Fits, from the stored year to the student's.
            SubForm::Draw_schoolYear(g, x, oy + 1, entry + 1);
        }
        x += PITCH;
    }
}

}  // namespace game
