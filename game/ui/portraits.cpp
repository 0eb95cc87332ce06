// UserData: the manager, the coach and the cheer squad inside windows, and the team's parameters.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "game/state/club/user_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/main_pack.h"
#include "game/world/player.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

// Ties a figure's seb to its family of rows in the character animation table. When turns is set,
// the family has a row for each direction, and otherwise one row serves them all.
struct Motion {
    int seb;
    int family;
    bool turns;
};

// Stands in for a seb that MOTIONS does not list, so such a figure is animated with the walking
// rows.
constexpr Motion WALK = {Player::SEB_CHARA_WALK, CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, true};
constexpr Motion MOTIONS[] = {
    {Player::SEB_CHARA_RUN, CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, true},
    {Player::SEB_CHARA_CARRYSMB_ONSHOULDER, CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER, false},
    {Player::SEB_CHARA_CHEER, CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, true},
    {Player::SEB_CHARA_CRY, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, true},
    {Player::SEB_CHARA_APPLAUSE, CharaAnimeData::CHARAANIME_OFFSETID_21_APPLAUSE, true},
    {Player::SEB_CHARA_TEACH, CharaAnimeData::CHARAANIME_OFFSETID_22_TEACH, false},
};

// The id of a family's first row doubles as its index in charaAnimeData_, and the directions
// follow it in order: with a first id of 40, direct8 3 picks row 43. Reordering that table would
// turn figures the wrong way. A family that does not turn ignores direct8.
const CharaAnimeData& AnimationRow(int seb, int direct8) {
    const Motion* listed = std::ranges::find(MOTIONS, seb, &Motion::seb);
    const Motion& motion = listed == std::end(MOTIONS) ? WALK : *listed;
    const CharaAnimeData& first = Require(CharaAnimeData::Get_charaAnimeData(motion.family));
    return motion.turns ? AppData::GetInstance().charaAnimeData_[first.id_ + direct8] : first;
}

// Shared by the manager and the coach. The shadow goes first so that the figure covers it, and a
// figure carried on a shoulder gets none, as it does not stand on the ground.
void DrawStaff(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag, int bodyImg,
               int faceImgDataId) {
    if (seb != Player::SEB_CHARA_CARRYSMB_ONSHOULDER) Player::Draw_shadow(g, ox, oy);
    // Draw_subWindow is handed no body or face, so both are set just before it, anew for each
    // figure.
    Player::Set_passerParam(bodyImg, faceImgDataId);
    Player::Draw_subWindow(g, ox, oy, AnimationRow(seb, direct8), animeIndex,
                           Require(PlayerData::data_passerData), flag);
}

// The anchor only shifts the gauge sideways: the anchored y is dropped, and oy stays the top edge.
void DrawAssist(Graphics& g, int ox, int oy, int value, int anchor) {
    constexpr int WIDTH = 38;
    /// The right and lower ends of the gauge's frame, which leaves the picture's last two columns and its
    /// last row empty.
    constexpr Point FRAME_END{36, 10};
    constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER17;
    AppData& apdat = AppData::GetInstance();
    const int x = Graphics::GetAnchorPosition(ox, oy, WIDTH, 0, anchor).x;
    UserData::Draw_meter(g, x, oy, UserData::METERTYPE_ASSIST, value);
    // The figures end on the frame's right and lower edges, not a column past it and 6 pixels down, where
    // ours, taller than the gauge's lower half, hung out of it onto whatever lies below: the batter's card,
    // the next row of a list, the edge of the top bar.
    const Seb& digits = Require(Require(apdat.resRodovoviCom_).GetSeb(DIGITS));
    // The figures' top follows from their own height: digits 7 high start at oy + 3 to end at oy +
    // 10.
    const int digitHeight = Require(digits.GetSprite(0, 0))[Seb::SP_H];
    apdat.DrawNumImageOnRim(g, DIGITS, value, x + FRAME_END.x, oy + FRAME_END.y - digitHeight,
                            Graphics::ANCHOR_RIGHT);
}

// Here digits is the seb of the numerals, not a count. The assist gauge ignores it and uses its
// own, and an id not listed draws nothing.
void DrawTeamValue(Graphics& g, int ox, int oy, int value, int anchor, int teamParamId, int digits) {
    AppData& apdat = AppData::GetInstance();
    switch (teamParamId) {
        case UserData::TEAMPARAMID_STUDENT:
        case UserData::TEAMPARAMID_FAN: return apdat.Draw_humanNum(g, ox, oy, value, digits, anchor);
        case UserData::TEAMPARAMID_ASSIST: return DrawAssist(g, ox, oy, value, anchor);
        case UserData::TEAMPARAMID_NAMEVALUE: return apdat.Draw_ptValue(g, ox + 1, oy, value, digits, anchor);
    }
}

}  // namespace

void UserData::Draw_manager(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag) {
    const int id = paramI_[PARAMI_MANAGERDATAID];
    Draw_manager(g, ox, oy, direct8, seb, animeIndex, flag, id,
                 AppData::GetInstance().managerData_[id].Get_bodyImg());
}

// The body is passed apart from the id, so it can differ from the one in the manager's record,
// while the face still comes from that record.
void UserData::Draw_manager(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag,
                            int managerDataId, int bodyImg) {
    // Only the coach is ever carried.
    if (seb == Player::SEB_CHARA_CARRYSMB_ONSHOULDER) seb = Player::SEB_CHARA_WALK;
    // With the carried pose swapped for walking, DrawStaff draws the shadow and heeds direct8
    // again.
    DrawStaff(g, ox, oy, direct8, seb, animeIndex, flag, bodyImg,
              AppData::GetInstance().managerData_[managerDataId].faceImgDataId_);
}

// The carried pose passes through unchanged here, so the coach then has no shadow and a single
// direction.
void UserData::Draw_teacher(Graphics& g, int ox, int oy, int direct8, int seb, int animeIndex, int flag) {
    DrawStaff(g, ox, oy, direct8, seb, animeIndex, flag, Get_coach_bodyImg(), Get_coach_faceImgDataId());
}

void UserData::Draw_cheerAnime(Graphics& g, int ox, int oy, int charaId, int direct4, int frame,
                               const CheerFrames& cheerAnimeSebF) {
    constexpr int COUNTS_PER_POSE = 4;
    const auto& poses = cheerAnimeSebF[charaId];
    // Each pose lasts four counts and the list repeats: with 3 poses, frame 17 becomes 5 and shows
    // pose 1. A negative frame gives a zero or negative index, which is raised to 0. The list
    // needs at least one pose, since its size goes into the divisor.
    const int index = std::max(frame % (COUNTS_PER_POSE * poses.Size()) / COUNTS_PER_POSE, 0);
    Draw_cheerAnimeSebF(g, ox, oy, charaId, direct4, poses[index]);
}

void UserData::Draw_cheerAnimeSebF(Graphics& g, int ox, int oy, int charaId, int direct4, int sebF) {
    const bool isMan = charaId == CHEER_CHARAID_MAN;
    // The sebs of the directions must have consecutive ids from the one ending in 0, as direct4 is
    // added to it. An id other than the man's draws the woman.
    const int firstSeb = isMan ? RESRODOVOVI_SEB_CHEER_MAN_0 : RESRODOVOVI_SEB_CHEER_WOMAN_0;
    AppData::GetInstance().DrawSeb(g, ox, oy, MainSeb(firstSeb + direct4),
                                   MainImage(isMan ? RESRODOVOVI_IMG_CHEER_MAN : RESRODOVOVI_IMG_CHEER_WOMAN),
                                   sebF);
}

// What ary must hold depends on the draw type: two numbers for the plain name, three for the
// shadowed or bold one, and for the value an optional seb of numerals. Only the value type reads
// value.
void UserData::Draw_teamParam(Graphics& g, int ox, int oy, int value, int anchor, int teamParamId,
                              int teamParam_drawType, Span<int> ary) {
    // Looked up for every draw type, so teamParamId must be a valid index even when just the value
    // is drawn.
    const std::string name = TEAMPARAMID_NAME[teamParamId];
    switch (teamParam_drawType) {
        case TEAMPARAM_DRAWTYPE_NAME:
            return SubForm::DrawString_colorAndFontSize(g, name, ox, oy, ary[0], ary[1], anchor);
        case TEAMPARAM_DRAWTYPE_NAME_SHADOW:
            return SubForm::DrawString2_shadow(g, name, ox, oy, ary[0], ary[1], ary[2], anchor);
        case TEAMPARAM_DRAWTYPE_NAME_BOLD:
            g.SetColor(ary[0]);
            // Paired with BackFontSize below, without which later text would keep this size.
            MyFormBase::PushFontSize(g, ary[2]);
            g.DrawStringBold(name, ox, oy, ary[1], anchor);
            return MyFormBase::BackFontSize(g);
        case TEAMPARAM_DRAWTYPE_NOWVALUE:
            return DrawTeamValue(g, ox, oy, value, anchor, teamParamId,
                                 ary.Size() > 0 ? ary[0] : RESRODOVOVICOM_SEB_NUMBER08);
    }
}

}  // namespace game
