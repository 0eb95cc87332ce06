/*
 * Looks after a school from its table row to its saved state and its icon. Load parses the row,
 * Init copies the values that may change in play into paramI_, and NewGame adds the names and a
 * first record, so they build on each other in that order. The player's own names are kept apart
 * from the table's, which lets an unchanged name follow the language. Which school is the club's
 * own depends on Setting having run.
 */
#include "game/state/tournaments/team_data.h"

#include <algorithm>
#include <numeric>

#include "framework/base/exceptions.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/window_figures.h"

namespace game {
namespace {

constexpr int ICON_WIDTH = 18;
constexpr int ICON_HEIGHT = 15;
/// From an icon's top left to its figure's feet.
constexpr Point ICON_FEET = {9, 22};

/// The figure that stands for a school, in that school's uniform while it lives if `dress` is set.
class IconFigure {
public:
    // The own school is shown by its captain and all others by one shared figure. The uniform is
    // put on that living object, not on a copy, so it has to come off again before the figure is
    // used elsewhere.
    IconFigure(const TeamData& team, bool dress)
        : figure_(team.Is_myTeamData() ? UserData::GetInstance().Get_captainData()
                                       : Require(PlayerData::data_subWindowCharaData)),
          dressed_(dress) {
        if (dressed_) figure_.Push_teamDataImg(team, 0);
    }
    ~IconFigure() {
        if (dressed_) figure_.Back_teamDataImg();
    }
    // A copy would take the uniform off a second time when destroyed.
    IconFigure(const IconFigure&) = delete;
    IconFigure& operator=(const IconFigure&) = delete;

    void Draw(Graphics& g, Point at, int height, const CharaAnimeData& animation, int frame, int flag) const {
        // The feet lie 22 below the top of the icon, so the usual height of 15 cuts off the legs
        // and leaves head and body.
        const ClipScope clip(g, at.x, at.y, ICON_WIDTH, height);
        Player::Draw_subWindow(g, at.x + ICON_FEET.x, at.y + ICON_FEET.y, animation, frame, figure_, flag);
    }

private:
    PlayerData& figure_;
    const bool dressed_;
};

}  // namespace

TeamData::TeamData(const std::string& src) {
    Load(src);
    Init();
}

void TeamData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    name2_ = line.NextText();
    xls_bodyImg_ = line.NextInt();
    faceImgDataIds_ = line.NextInts();
    xls_hatImg_ = line.NextInt();
    xls_gloveImg_ = line.NextInt();
    xls_batImg_ = line.NextInt();
    nameDataId_ = line.NextInt();
    homeTownName_ = line.NextText();
    stadium_ = line.NextInt();
    xls_warPotential_ = line.NextInt();
    xls_warPotential_distribute_ = line.NextInts();
    learnThrowBallData_ = line.NextInts();
    xls_baseCustomerNum_ = line.NextInt();
    xls_baseAssistValue_ = line.NextInt();
    xls_belongArea_ = line.NextInt();
    execsScript_ = line.NextScript();
    weaknessRate_ = line.NextInt();
    flag_ = line.NextInt();
    // Kept separately because Set_name and Set_name2 overwrite name_ and name2_. The names in
    // other languages are emptied here, so Add_tableNames has to follow Load.
    tableNames_ = {name_, name2_};
    otherTableNames_ = {};

    const Vector<int>& shares = xls_warPotential_distribute_;
    // The size is tested before the sum. Shares of 40, 30, 30 pass, while 50, 50 or three zeros
    // throw; by then the fields already hold the new row.
    if (shares.Size() != 3 || std::accumulate(shares.begin(), shares.end(), 0) <= 0) {
        throw FormatException("the war potential needs three shares with a sum above 0");
    }
}

// Until this has run, Is_myTeamData is false for every school unless a hero was set earlier.
void TeamData::Setting() {
    data_heroTeamData = AppData::GetInstance().teamData_.LastWithFlag(FLAG_TEAMDATA_HERO);
}

// Sets back the state of a game but not name_ and name2_, which NewGame restores. The war
// potential and images are copied because the saved values may drift from the table's.
void TeamData::Init() {
    ResetState();
    paramI_ = {};
    paramS_ = {};
    cpu_batter_ = {};
    cpu_pitcher_ = {};
    cpu_result_ = {};
    cpuNames_.Clear();
    paramI_[PARAMI_WAR_POTENTIAL] = xls_warPotential_;
    paramI_[PARAMI_BODYIMG] = xls_bodyImg_;
    paramI_[PARAMI_HATIMG] = xls_hatImg_;
    paramI_[PARAMI_GLOVEIMG] = xls_gloveImg_;
    paramI_[PARAMI_BATIMG] = xls_batImg_;
    paramI_[PARAMI_BASE_CUSTOMERNUM] = xls_baseCustomerNum_;
}

void TeamData::NewGame() {
    Init();
    if (Check(FLAG_INIT)) ChangeState(STATE_FINDED);
    // Giving the table's names restores name_ and name2_ after an earlier game and leaves paramS_
    // empty.
    Set_name(tableNames_[PARAMS_NAME]);
    Set_name2(tableNames_[PARAMS_NAME2]);
    Init_cpuData();
    // One match gives the school's players a record to show before they have met anybody.
    Proc_cpuBattle(*this, *this);
}

void TeamData::ChangeState(int state) {
    state_ = state;
}

// Fields are written in a fixed order, and Deserialize must read them in the same one.
void TeamData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
    for (const auto& name : paramS_) StreamUtil::WriteOptionalString(os, name);
    WriteInts(os, cpu_batter_);
    WriteInts(os, cpu_pitcher_);
    WriteInts(os, cpu_result_);
}

void TeamData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
    for (auto& name : paramS_) name = StreamUtil::ReadOptionalString(is);
    // A save may hold the table's names as the player's, even in the language it was made in: they are the
    // table's all the same.
    for (int which = 0; which < PARAMS_MAX; ++which) {
        if (paramS_[which] && Is_tableName(which, *paramS_[which])) paramS_[which].reset();
    }
    ReadInts(is, cpu_batter_);
    ReadInts(is, cpu_pitcher_);
    ReadInts(is, cpu_result_);
}

// No school id is written, so names find their school purely by its place in the table. Reordering
// the table would hand them to the wrong schools.
void TeamData::Serialize_cpuNames(OutputStream& os) {
    for (const TeamData& team : AppData::GetInstance().teamData_) {
        WriteList(os, team.cpuNames_, [](OutputStream& out, const Array<std::string, 2>& names) {
            for (const auto& name : names) StreamUtil::WriteString(out, name);
        });
    }
}

void TeamData::Deserialize_cpuNames(InputStream& is) {
    for (TeamData& team : AppData::GetInstance().teamData_) {
        team.cpuNames_ = ReadList(is, [](InputStream& in) {
            Array<std::string, 2> names;
            for (auto& name : names) name = StreamUtil::ReadString(in);
            return names;
        });
    }
}

void TeamData::Set_name(const std::string& name) {
    // Assigns the shown name first and then records it as the player's, unless it equals the
    // table's.
    SetPlayersName(PARAMS_NAME, name_ = name);
}

void TeamData::Set_name2(const std::string& name) {
    SetPlayersName(PARAMS_NAME2, name2_ = name);
}

bool TeamData::Is_tableName(int which, const std::string& name) const {
    return name == tableNames_[which] || otherTableNames_[which].Contains(name);
}

// The row starts with the id, then the name and the short name, matching PARAMS_NAME and
// PARAMS_NAME2. Each call adds one more language.
void TeamData::Add_tableNames(const std::string& src) {
    TableLine line(src);
    if (line.NextInt() != id_) throw FormatException("the row belongs to another school");
    for (auto& names : otherTableNames_) names.Add(line.NextText());
}

void TeamData::SetPlayersName(int which, const std::string& name) {
    // Compares with the current language only. A table name of another language is kept as the
    // player's here and is dropped when the save is next read.
    paramS_[which] = name == tableNames_[which] ? std::nullopt : std::optional(name);
}

std::string TeamData::Get_name() const {
    // Only the own school looks at paramS_; rivals show name_ whatever is stored there.
    return Is_myTeamData() ? paramS_[PARAMS_NAME].value_or(name_) : name_;
}

std::string TeamData::Get_name2() const {
    return Is_myTeamData() ? paramS_[PARAMS_NAME2].value_or(name2_) : name2_;
}

bool TeamData::Is_myTeamData() const {
    // Compares ids, so a copy of the own school counts as the own school too.
    return data_heroTeamData && id_ == data_heroTeamData->id_;
}

int TeamData::Get_belongArea() const {
    return AreaData::Resolve(xls_belongArea_);
}

void TeamData::Add_warPotential(int add) {
    // The sum is made in 64 bits so that it cannot overflow before it is limited: 50 with -80
    // added gives 0, and a sum above INT32_MAX stays at INT32_MAX.
    paramI_[PARAMI_WAR_POTENTIAL] = std::clamp<int64_t>(int64_t{Get_warPotential()} + add, 0, INT32_MAX);
}

std::string TeamData::Get_areaAndName(bool abridgementUserArea, bool blueColor, bool isTalkForm) const {
    const AreaData& area = AppData::GetInstance().areaData_[Get_belongArea()];
    // Within the player's own area the area's name is left out on request. The areas are compared
    // by address, not by id.
    if (abridgementUserArea && &area == &UserData::GetInstance().Get_myArea()) {
        return blueColor ? "<co=0064FF>" + Get_name() + "</co>" : Get_name();
    }
    const bool japanese = MyFormBase::Jp();
    // The tab separates the area and the school, which fill <0> and <1> in the sentence.
    const std::string parts = (isTalkForm && !japanese ? area.nameStr_en : area.name_) + "\t" + Get_name();
    if (!blueColor) return Language::LT("<0>ｴﾘｱの<1>", parts);
    return Language::LT(japanese ? "<0>ｴﾘｱの<co=0064FF><1></co>" : "<0>ｴﾘｱの<co=0064FF><1>", parts);
}

void TeamData::Draw_icon(Graphics& g, int ox, int oy) const {
    Draw_icon(g, ox, oy, ICON_HEIGHT);
}

void TeamData::Draw_icon(Graphics& g, int ox, int oy, int clipH) const {
    const CharaAnimeData& standing = window_kit::FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK);
    // The temporary lives to the end of this statement, so the uniform is off again as soon as the
    // icon is drawn.
    IconFigure(*this, true).Draw(g, {ox, oy}, clipH, standing, 0, window_kit::FIGURE_WITHOUT_GEAR);
}

void TeamData::Draw_icon(Graphics& g, int ox, int oy, int charaAnimeDataId, int charaAnimeIndex,
                         int flag) const {
    const CharaAnimeData& animation = AppData::GetInstance().charaAnimeData_[charaAnimeDataId];
    // Here the own captain keeps what he is wearing, unlike in the other overloads; only the
    // shared figure is dressed for its school.
    IconFigure(*this, !Is_myTeamData()).Draw(g, {ox, oy}, ICON_HEIGHT, animation, charaAnimeIndex, flag);
}

}  // namespace game
