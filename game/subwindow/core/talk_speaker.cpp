/*
 * Draws the figure who speaks in a talk window, with a name line, from the form's speaker kind,
 * index and acting. DrawTalkSpeaker() picks one drawer by kind; most drawers then ask IsSpProc()
 * for a pose or a face. Members, the captain and rivals end in DrawFigure(), while the manager and
 * the visitors go through SubForm's window characters. No state is kept between draws: animation
 * is worked out from form.frame_ each time, so a counter that stands still freezes the figure.
 */
#include "game/subwindow/core/talk_speaker.h"

#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/loop_frame.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace window_kit;

constexpr Point FEET{199, 191};
constexpr Point DESK{180, 166};
constexpr int FACING_TEXT = 1;
// Leaves the foot of the window empty, name included, for the kinds that look their speaker up by
// index.
constexpr int NOBODY = -1;

/// One way for a student to act while speaking.
struct Acting {
    // What the form must ask for to get this acting. STAND is the fallback and is never looked up,
    // so its 0 is not compared.
    int spProcType;
    int family;
    int direction;
    // The frame shown is frame_ / updatesPerFrame % frames, so neither may be 0. With 4 frames of
    // 4 updates, frame_ 21 gives 5 % 4 = 1.
    int frames;
    int updatesPerFrame;
    bool practiceWear;
};

// With a single frame the counter has no effect, so the first walking frame is held.
constexpr Acting STAND{0, CharaAnimeData::CHARAANIME_OFFSETID_00_WALK, FACING_TEXT, 1, 1, false};
constexpr Acting CHEER{
    SubForm::SPPROCTYPE_CHEER, CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, FACING_TEXT, 2, 6, false};
constexpr Acting HIRUN{
    SubForm::SPPROCTYPE_HIRUN, CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN, FACING_TEXT, 4, 4, true};
constexpr Acting CRY{
    SubForm::SPPROCTYPE_CRY, CharaAnimeData::CHARAANIME_OFFSETID_10_CRY, FACING_TEXT, 2, 6, false};
constexpr Acting RUN{SubForm::SPPROCTYPE_RUN, CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, 0, 4, 4, true};

// The order of the repertoire is its priority: when a form asks for several actings, the earliest
// in the list wins.
Acting FirstAsked(const SubForm& form, std::initializer_list<Acting> repertoire) {
    for (const Acting& acting : repertoire) {
        if (form.IsSpProc(acting.spProcType)) return acting;
    }
    return STAND;
}

// Glad goes before sad, and sad before surprise. The caller says what sad looks like: a bowed face
// for players, and 0, no change of face, for the manager.
int FaceFlag(const SubForm& form, int sadFace) {
    if (form.IsSpProc(SubForm::SPPROCTYPE_FACE_GLAD)) return Player::FLAG_FACE_GLAD;
    if (form.IsSpProc(SubForm::SPPROCTYPE_FACE_SAD)) return sadFace;
    return form.IsSpProc(SubForm::SPPROCTYPE_FACE_SURPRIZE) ? Player::FLAG_FACE_SURPRISE : 0;
}

int NameY() {
    return SubForm::En() ? 177 : 176;
}

/// The name plate runs from the window's left edge to the speaker, who stands at its right end.
constexpr int NAME_LEFT = 26;
// 199 - 16 = 183, which leaves 183 - 26 = 157 pixels for the name.
constexpr int NAME_RIGHT = FEET.x - 16;
constexpr int SMALLEST_NAME_FONT = 7;

/// The letters' height that a FontScope of the font would ask for, before a language pack scales it: a small
/// size names one of the preset heights.
int UnscaledHeight(const Font& font) {
    const int size = font.GetSize();
    return size >= 0 && size < Font::HEIGHT.Size() ? Font::HEIGHT[size] : size;
}

/// Centred on the window; a long name, or the larger letters of a language pack, moves left of the speaker
/// and, when even the whole plate is too short, is drawn smaller.
void DrawName(Graphics& g, const std::string& name) {
    // Lives to the end of the function, so the name is measured and drawn in the same reduced
    // font.
    std::optional<FontScope> smaller;
    // Goes down one size at a time and measures again. It stops at size 7 even if the name is
    // still too wide.
    for (int size = UnscaledHeight(g.font_);
         g.font_.StringWidth(name) > NAME_RIGHT - NAME_LEFT && size > SMALLEST_NAME_FONT;) {
        // One scope is open at a time, so the sizes replace one another instead of nesting.
        smaller.reset();
        smaller.emplace(g, --size);
    }
    g.SetColor(AppData::COLOR_WHITE);
    // A name can only move left. One 100 pixels wide may be centred at 183 - 50 = 133 at most,
    // which puts its end at the plate's end.
    const int centre = std::min(CENTER_X, NAME_RIGHT - g.font_.StringWidth(name) / 2);
    g.DrawString(name, centre, NameY(), Graphics::ANCHOR_CENTER);
}

void DrawFigure(Graphics& g, const SubForm& form, PlayerData& figure, const Acting& acting, int flag = 0) {
    flag |= FIGURE_WITHOUT_GEAR | FaceFlag(form, Player::FLAG_FACE_BOW);
    if (acting.practiceWear) flag |= Player::FLAG_BODYIMG_PRACTICE_WEAR;
    // Drawn first, so that the figure covers its shadow.
    Player::Draw_shadow(g, FEET.x, FEET.y);
    Player::Draw_subWindow(g, FEET.x, FEET.y, FigureAnimation(acting.family, acting.direction),
                           form.frame_ / acting.updatesPerFrame % acting.frames, figure, flag);
}

void DrawStudent(Graphics& g, const SubForm& form, PlayerData& student, const Acting& acting, int flag = 0) {
    // Studying replaces the whole figure: aura, shadow, acting, face and extra flags are all left
    // out, and DESK is used in place of FEET.
    if (form.IsSpProc(SubForm::SPPROCTYPE_STUDY))
        return Player::Draw_schoolStudy2(g, DESK.x, DESK.y, form.frame_, student);
    Player::Draw_aura(g, FEET.x, FEET.y, form.frame_, false, student.Get_matchAuraId());
    DrawFigure(g, form, student, acting, flag);
}

void DrawManager(Graphics& g, const SubForm& form) {
    int pose = Player::SEB_CHARA_WALK;
    int frame = 0;
    if (form.IsSpProc(SubForm::SPPROCTYPE_CHEER)) {
        pose = Player::SEB_CHARA_CHEER;
        frame = LoopFrame(form.frame_, 12, 6);
    } else if (form.IsSpProc(SubForm::SPPROCTYPE_CRY)) {
        frame = LoopFrame(form.frame_, 12, 6);
        // Crying alternates two poses: the crying one while the step is 1, the walking one
        // otherwise.
        if (frame == 1) pose = Player::SEB_CHARA_CRY;
    } else if (form.IsSpProc(SubForm::SPPROCTYPE_MANAGER_APPLAUSE)) {
        pose = Player::SEB_CHARA_APPLAUSE;
        frame = LoopFrame(form.frame_, 6, 3);
    }
    // The frame is already worked out above, so this calls the variant that takes a frame, not a
    // counter.
    SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_SECRETARY, pose, FACING_TEXT, frame, FEET.x,
                                   FEET.y, FaceFlag(form, 0));
    DrawName(g, SubForm::LT("ﾏﾈｰｼﾞｬｰ  <0>", UserData::GetInstance().Get_managerData().GetFullName()));
}

void DrawMember(Graphics& g, const SubForm& form, PlayerData& student) {
    DrawStudent(g, form, student, FirstAsked(form, {CHEER, HIRUN, CRY, RUN}));
    DrawName(g, student.GetFullName());
}

// Cheering comes last here but first in DrawMember(): asked to cheer and run at once, a member
// cheers and the captain runs. The captain wears practice clothes whatever the acting.
void DrawCaptain(Graphics& g, const SubForm& form) {
    PlayerData& captain = UserData::GetInstance().Get_captainData();
    DrawStudent(g, form, captain, FirstAsked(form, {HIRUN, CRY, RUN, CHEER}),
                Player::FLAG_BODYIMG_PRACTICE_WEAR);
    DrawName(g, SubForm::LT("ｷｬﾌﾟﾃﾝ  <0>", captain.GetFullName()));
}

void DrawPrincipal(Graphics& g, const SubForm& form) {
    int pose = SubForm::WINDOWCHARA_SEB_TATI;
    if (form.IsSpProc(SubForm::SPPROCTYPE_ASSOCIATION_APPLAUSE)) {
        pose = SubForm::WINDOWCHARA_SEB_APPLAUSE;
    } else if (form.IsSpProc(SubForm::SPPROCTYPE_ASSOCIATION_GOOD)) {
        pose = SubForm::WINDOWCHARA_SEB_ASSOCIATION_GOOD;
    }
    // Takes the raw counter, since Draw_windowChara() turns it into a frame for the pose.
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ASSOCIATION, pose, FACING_TEXT, form.frame_, FEET.x,
                              FEET.y);
    DrawName(g, SubForm::LT("校長"));
}

void DrawRival(Graphics& g, const SubForm& form, const TeamData& team) {
    // The temporary TeamFigure lasts until DrawFigure() returns, so its player must not be kept
    // beyond this call.
    DrawFigure(g, form, TeamFigure(team).Get(), FirstAsked(form, {CHEER, CRY}));

    constexpr int AREA_ICON_WIDTH = 28;
    const std::string name = SubForm::LT(team.Get_name());
    // Centres icon and name as one block. A name 60 pixels wide outside Japanese gives (60 + 28 +
    // 4) / 2 = 46: the icon starts 46 left of the centre and the name ends 46 right of it.
    const int half = (g.font_.StringWidth(name) + AREA_ICON_WIDTH + (SubForm::Jp() ? 0 : 4)) / 2;
    SubForm::Draw_icon(g, CENTER_X - half, NameY() - 1, SubForm::ICON_AREASTR, team.Get_belongArea());
    // In the font that it was measured in, or it would run into the icon.
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawString(name, CENTER_X + half, NameY(), Graphics::ANCHOR_RIGHT);
}

void DrawSponsor(Graphics& g, const SponsorData& sponsor) {
    SponsorData::Draw_sponsorChara(g, sponsor.charaIndex_, FEET.x, FEET.y, FACING_TEXT, 1);
    DrawName(g, SubForm::LT(sponsor.name_));
}

}  // namespace

void DrawTalkSpeaker(Graphics& g, const SubForm& form) {
    // Declared out here so that the smaller font holds for the whole switch, where the drawers
    // measure and draw names.
    std::optional<FontScope> smallerFont;
    if (SubForm::En()) smallerFont.emplace(g, 10);

    const AppData& apdat = AppData::GetInstance();
    const int index = form.humanCharaIndex_;
    switch (form.humanCharaType_) {
        case SubForm::TALK_CHARATYPE_HISHO: DrawManager(g, form); break;
        case SubForm::TALK_CHARATYPE_PLAYER:
            if (index != NOBODY) DrawMember(g, form, apdat.playerData_[index]);
            break;
        case SubForm::TALK_CHARATYPE_PLAYER_CAPTAIN: DrawCaptain(g, form); break;
        case SubForm::TALK_CHARATYPE_ACORN:
            SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ACORN, SubForm::WINDOWCHARA_SEB_TATI,
                                      FACING_TEXT, form.frame_, FEET.x, FEET.y);
            DrawName(g, SubForm::LT("ｴｲｺｰﾝ商会"));
            break;
        case SubForm::TALK_CHARATYPE_ASSOCIATION: DrawPrincipal(g, form); break;
        case SubForm::TALK_CHARATYPE_TEAM:
            if (index != NOBODY) DrawRival(g, form, apdat.teamData_[index]);
            break;
        case SubForm::TALK_CHARATYPE_TENNIS_SPONSOR:
            if (index != NOBODY) DrawSponsor(g, apdat.sponsorData_[index]);
            break;
        case SubForm::TALK_CHARATYPE_TENNIS_BRUNO:
            // The counter is fixed at 0, so this figure does not move. Direction 2 shows the same
            // frame as FACING_TEXT, since a visitor's frames only tell zero from non-zero.
            SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_BRUNO, SubForm::WINDOWCHARA_SEB_TATI, 2, 0,
                                      FEET.x, FEET.y);
            DrawName(g, SubForm::LT("ブルーノ"));
            break;
    }
}

}  // namespace game
