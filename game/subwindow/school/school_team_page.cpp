// School information: the starting nine's batting, defence and pitching.
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"
#include "game/ui/loop_frame.h"

namespace game::school_info {
namespace {

using namespace school_kit;

constexpr int DIGITS_WHITE = RESRODOVOVICOM_SEB_NUMBER18;

// Figures that are not kept by group leave `group` at 0; the average levels pass the group they
// want.
int TeamFigureOf(int matchInfoId, int group = 0) {
    return UserData::GetInstance().Get_teamParam_matchInfo(matchInfoId, group);
}

/// A plate whose label and rank are centred together on `middle`, `gap` wider than the label alone.
struct Heading {
    // Filled in by position, so the order of the fields matters. `middle` is given separately from
    // the plate but lies at its centre: 13 + 54 / 2 = 40 for the pitcher's heading.
    int x, y, width, middle, gap;
    int size = FONT_SMALL;
};

void DrawHeading(Graphics& g, const Heading& heading, const char* label, int rank) {
    // The rank icon begins gap - 9 pixels after the label. For a label 20 wide and a gap of 10,
    // half is 15: the label runs from middle - 15 to middle + 5 and the icon starts at middle + 6.
    const int half = (TextWidth(g, label, heading.size) + heading.gap) / 2;
    // The plate gets an empty label, because the text is placed below together with the rank.
    SubForm::Draw_editCategory(g, heading.x, heading.y, "", heading.width);
    // A smaller font is moved down by half the difference in size, which keeps it centred on the
    // plate's height; FONT_SMALL itself is not moved.
    DrawText(g, label, heading.middle - half, heading.y + 3 + (FONT_SMALL - heading.size) / 2,
             {WHITE, heading.size});
    SubForm::Draw_icon(g, heading.middle - 9 + half, heading.y, SubForm::ICON_RANK, rank);
}

// Batting and defence share this plate and differ in x. Outside Japanese, the smaller font and
// narrower gap leave more of the 69 pixels to the label.
void DrawPanel(Graphics& g, int x, const char* label, int rankId) {
    const bool jp = SubForm::Jp();
    Fill(g, x, 88, 70, 76, STRIPE);
    DrawHeading(g, {x, 89, 69, x + 34, jp ? 15 : 10, jp ? FONT_SMALL : FONT_LEAST}, label,
                TeamFigureOf(rankId));
}

void DrawAverageLevel(Graphics& g, int group, int x, int right, int y) {
    const int level = TeamFigureOf(UserData::TEAMPARAM_MATCHINFO_LV, group);
    PlayerData::Draw_lvParamStr(g, x, y, group);
    // Aligns the level to `right` by subtracting its width, 10 for "Lv" and 7 for each digit. With
    // right at 81, level 5 starts at 64 and level 12 at 57.
    DrawLevel(g, level, right - 10 - 7 * AppData::GetFig(level), y + 1);
}

void DrawBatting(Graphics& g) {
    // VALUE_X is the right edge of the figures, which grow leftwards from it towards their labels.
    constexpr int LABEL_X = 18, VALUE_X = 81;
    DrawPanel(g, 15, "打撃平均", UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK);
    DrawAverageLevel(g, PlayerData::LVPARAMIDX_BATTER, LABEL_X, VALUE_X, 106);
    PlayerData::Draw_batterInfo_str(g, LABEL_X, 120, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE);
    PlayerData::Draw_batter_battingRate(g, VALUE_X, 122, UserData::GetInstance().Get_teamParam_battingRate(),
                                        RIGHT);
    PlayerData::Draw_batterInfo_str(g, LABEL_X, 134, PlayerData::BATTERINFO_STR_HOMERUN_BLUE);
    DrawNumber(g, DIGITS_WHITE, TeamFigureOf(UserData::TEAMPARAM_MATCHINFO_BATTING_HR), VALUE_X, 136, RIGHT);
    PlayerData::Draw_batterInfo_str(g, LABEL_X, 148, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE);
    DrawNumber(g, DIGITS_WHITE, TeamFigureOf(UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGSCORE), VALUE_X,
               150, RIGHT);
}

void DrawStarters(Graphics& g, int frame) {
    const UserData::StartMembers& starters = UserData::GetInstance().startMemberData_order_;
    for (int i = 0; i < starters.Size(); ++i) {
        // An empty place is skipped without closing the gap, since the position comes from the
        // index: starter 4 stands at 100 + 20 = 120, 114 + 21 = 135, whoever is missing before
        // him.
        if (!starters[i]) continue;
        DrawFigureWithShadow(g, *starters[i], 100 + 20 * (i % 3), 114 + 21 * (i / 3),
                             {.family = CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN,
                              .frame = LoopFrame(frame, 16, 4),
                              .facing = FACING_RIGHT});
    }
}

void DrawDefence(Graphics& g) {
    DrawPanel(g, 155, "守備平均", UserData::TEAMPARAM_MATCHINFO_DEFFENCE_RANK);
    // Takes the groups from the catcher up to the end of the enumeration, so their order there
    // sets the order of the rows. Rows at 109, 126 and 143 fit the panel, which ends at 164; a
    // fourth at 160 would not.
    for (int group = PlayerData::LVPARAMIDX_DE_CATCHER; group < PlayerData::LVPARAMIDX_MAX; ++group) {
        DrawAverageLevel(g, group, 163, 212, 109 + 17 * (group - PlayerData::LVPARAMIDX_DE_CATCHER));
    }
}

// Holds what can be drawn only when there is a pitcher. The three figures at 173, 187 and 201
// belong to the labels that DrawPitching sets 14 apart from 171, each two pixels lower than its
// label, so the two have to be moved together.
void DrawPitcherInPerson(Graphics& g, PlayerData& pitcher) {
    constexpr int VALUE_X = 223;
    SubForm::Draw_icon(g, 41, 188, SubForm::ICON_DEFFENCE_SPECIALTY,
                       pitcher.Get_deffence_specialInfo(PlayerData::LVPARAMIDX_DE_PITCHER));
    DrawFigureWithShadow(g, pitcher, 87, 196);
    UserData::Draw_meter(g, 106, 172, UserData::METERTYPE_PITCHERPHYSICAL, pitcher.Get_physicalRate(false));
    SubForm::Draw_schoolYear(g, 18, 202, pitcher.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
    DrawText(g, pitcher.GetFullName(), 44, 202, {WHITE, FONT_NORMAL, LEFT, 79, LABEL_SHADOW});
    PlayerData::Draw_pitcher_deffenceRate(g, VALUE_X, 173, pitcher.Get_pitcher_deffenceRate(), RIGHT);
    DrawNumber(g, DIGITS_WHITE, pitcher.Get_allRecord(PlayerData::ALLRECORD_PITCHER_WINNUM), VALUE_X, 187,
               RIGHT);
    DrawNumber(g, DIGITS_WHITE, pitcher.Get_allRecord(PlayerData::ALLRECORD_PITCHER_LOSENUM), VALUE_X, 201,
               RIGHT);
}

void DrawPitching(Graphics& g) {
    constexpr Array<int, 3> PARAMS = {PlayerData::PARAM_STATUS_04_BALLSPEED,
                                      PlayerData::PARAM_STATUS_05_CONTROL,
                                      PlayerData::PARAM_STATUS_06_BREAKINGBALL};
    // Has to be as long as PARAMS, whose size bounds the loop that reads both.
    constexpr Array<int, 3> RECORDS = {PlayerData::PITCHERINFO_STR_DEFFENCE_RATE_BLUE,
                                       PlayerData::PITCHERINFO_STR_WINNUM_BLUE,
                                       PlayerData::PITCHERINFO_STR_LOSENUM_BLUE};
    // May be null. The labels are drawn all the same, with the lowest level and rank 0, and the
    // person's own part is left out.
    PlayerData* pitcher = UserData::GetInstance().Get_pitcherData();
    DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SCHOOLINFO_PITCHER_BACK, 11, 168);
    DrawHeading(g, {13, 170, 54, 40, 15}, "投手", TeamFigureOf(UserData::TEAMPARAM_MATCHINFO_PITCHER_RANK));
    PlayerData::Draw_lvParamStr(g, 18, 187, PlayerData::LVPARAMIDX_DE_PITCHER);
    DrawLevel(g, pitcher ? pitcher->Get_lv(PlayerData::LVPARAMIDX_DE_PITCHER) : PlayerData::LV_MIN, 52, 188);
    for (int row = 0; row < PARAMS.Size(); ++row) {
        const int rank = pitcher ? PlayerData::Get_rank_param(pitcher->Get_paramStatus(PARAMS[row])) : 0;
        // The two columns have different pitches, 15 for the abilities and 14 for the records: the
        // third row lies at 201 on the left and at 199 on the right.
        PlayerData::Draw_paramStatusIcon(g, 124, 171 + 15 * row, PARAMS[row]);
        SubForm::Draw_icon(g, 139, 171 + 15 * row, SubForm::ICON_RANK, rank);
        PlayerData::Draw_pitcherInfo_str(g, 155, 171 + 14 * row, RECORDS[row]);
    }
    if (pitcher) DrawPitcherInPerson(g, *pitcher);
}

}  // namespace

// The box and the name go first, as the headings and panels lie on top. Only the starters use the
// form's frame; the rest of the page stands still.
void Draw_school_info_p03_myTeam(Graphics& g, const SubForm& form) {
    AppData::GetInstance().DrawBox(g, 12, 85, 228, 167);
    DrawSchoolName(g);
    // The overall rank is derived here from the team's strength, whereas the ranks of the three
    // parts are read ready-made through TeamFigureOf.
    DrawHeading(g, {181, 69, 46, 204, SubForm::Jp() ? 10 : 13}, "総合",
                PlayerData::Get_rank_param(UserData::GetInstance().Get_myTeamData().Get_warPotential()));
    DrawBatting(g);
    DrawStarters(g, form.frame_);
    DrawDefence(g);
    DrawPitching(g);
}

}  // namespace game::school_info
