// Finding a figure's animation, composing a frame from its five parts, and joining the depth-sorted scene.
#include <algorithm>

#include "framework/graphics/graphics_scopes.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map_main.h"
#include "game/world/mapchip_main.h"
#include "game/world/mapchip_main_data.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"
#include "resources/rodovovi_bat.h"
#include "resources/rodovovi_head.h"

namespace game {
namespace {

// Scales are percentages of this. Attach multiplies by the scale before dividing, so an offset of
// 5 at scale 50 gives 250 / 100 = 2.
constexpr int FULL_SIZE = 100;
constexpr int OPAQUE = 255;
/// A scene id is the side times this, plus the figure's index in its team.
constexpr int FIGURES_PER_TEAM = 100;
/// Bubbles are placed from a point this far below the body's.
constexpr int BUBBLE_DROP = 6;
// Draw_aura divides its counter by this and wraps by AURA_FRAMES: counts 0 to 3 show frame 0, 4 to
// 7 show frame 1, and 8 starts over.
constexpr int AURA_FRAME_TIME = 4;
constexpr int AURA_FRAMES = 2;

// A team's cap and its catcher's mask follow its batting helmet in the pack.
constexpr int CAP_AFTER_HELMET = 1;
constexpr int MASK_AFTER_HELMET = 2;

/// One frame of one plain-clothes sheet has no picture of its own, and borrows another's.
constexpr struct { int sheet, frame, shownFrame; } BORROWED_BODY_FRAME = {10, 3, 1};

// One part with its final screen position and its depth. Both already include the offsets of the
// part it hangs from.
struct PlacedPart {
    int part = Player::PARTS_BODY;
    int x = 0;
    int y = 0;
    /// Smaller is further back.
    int z = 0;
};
using PartList = SmallList<PlacedPart, Player::DPROOT_MAX>;

bool IsMatchScreen() {
    return UserData::GetInstance().IsMatchForm();
}

/// Draws one frame of one figure.
class Composer {
public:
    // Only references are kept, so the figure and the animation row must outlive the composer. The
    // figure's player data is dereferenced here, for passers-by too, so it must exist before
    // anything is drawn.
    Composer(Graphics& g, Player& figure, const CharaAnimeData& anime, int frame, int scale)
        : g_(g),
          figure_(figure),
          student_(*figure.GetPlayerData()),
          anime_(anime),
          frame_(frame),
          scale_(scale) {}

    // Bubbles are issued in the body's turn, so a mask without the body, or a figure reduced to
    // its face, gets none.
    void Draw(int ox, int oy, int partMask) const {
        for (const PlacedPart& placed : PartsBackToFront(ox, oy, partMask)) {
            switch (placed.part) {
                case Player::PARTS_BODY:
                    DrawBody(placed);
                    DrawBubbles(placed);
                    break;
                case Player::PARTS_HEAD: DrawHead(placed); break;
                case Player::PARTS_HELMET: DrawHelmet(placed); break;
                case Player::PARTS_GLOVE: DrawGlove(placed); break;
                case Player::PARTS_BAT: DrawBat(placed); break;
            }
        }
    }

private:
    // Places a part relative to its parent. The row's x and y offsets shrink with the scale and
    // truncate toward zero, while the depth offset is added unscaled so that the stacking is the
    // same at any size. The frame indexes the offset columns directly and must lie within the row.
    PlacedPart Attach(int part, const CharaAnimeData::Part& offsets, const PlacedPart& to, int scale) const {
        return {part, to.x + scale * offsets[CharaAnimeData::PIDX_OX][frame_] / FULL_SIZE,
                to.y + scale * offsets[CharaAnimeData::PIDX_OY][frame_] / FULL_SIZE,
                to.z + offsets[CharaAnimeData::PIDX_OZ][frame_]};
    }

    PartList PartsBackToFront(int ox, int oy, int partMask) const {
        // The body's own offset from the origin is applied at full size whatever the scale; only
        // the parts hung on it use scale_.
        const PlacedPart body = Attach(Player::PARTS_BODY, anime_.body_, {.x = ox, .y = oy}, FULL_SIZE);
        // Body and head are placed even when they will not be shown, because the other parts take
        // their position and depth from them. Depths add up along the chain: offsets of 1 for the
        // body, 2 for the head and 1 for the helmet put the helmet at 4.
        const PlacedPart head = Attach(Player::PARTS_HEAD, anime_.head_, body, scale_);
        PartList parts;
        // Bit n of the mask stands for the part numbered n. A part needs both its bit and the
        // figure's consent through Wears.
        const auto shows = [&](int part) { return (partMask >> part & 1) != 0 && Wears(part); };
        if (shows(Player::PARTS_BODY)) parts.Add(body);
        if (shows(Player::PARTS_HEAD)) parts.Add(head);
        if (shows(Player::PARTS_HELMET))
            parts.Add(Attach(Player::PARTS_HELMET, anime_.helmet_, head, scale_));
        if (shows(Player::PARTS_GLOVE)) parts.Add(Attach(Player::PARTS_GLOVE, anime_.glove_, body, scale_));
        if (shows(Player::PARTS_BAT)) parts.Add(Attach(Player::PARTS_BAT, anime_.bat_, body, scale_));

        // The order in which this sort leaves equal depths shows on screen.
        for (int p = 0; p < parts.Size() - 1; ++p) {
            // This exchange sort is not stable, so a library sort is no drop-in replacement. With
            // A and B at depth 2 and C at depth 1, the first pass swaps A with C, giving C, B, A:
            // the equal parts A and B have changed places, where a stable sort would give C, A, B.
            for (int q = parts.Size() - 1; q > p; --q) {
                if (parts[q].z < parts[p].z) std::swap(parts[p], parts[q]);
            }
        }
        return parts;
    }

    // The order of these tests matters. The head passes before any flag is read, the
    // face-and-helmet flag lets the helmet through to its own test further down, and passers-by
    // stop after head and body, so they never reach the equipment rules.
    bool Wears(int part) const {
        if (part == Player::PARTS_HEAD) return true;
        if (figure_.CheckFlag(Player::FLAG_FACEONLY)) return false;
        if (part != Player::PARTS_HELMET && figure_.CheckFlag(Player::FLAG_FACEHELMETONLY)) return false;
        if (part == Player::PARTS_BODY) return true;
        if (student_.IsPasserData()) return false;
        if (part == Player::PARTS_HELMET) {
            return anime_.isUseHelmet_ && !figure_.CheckFlag(Player::FLAG_NOTDISP_HELMET);
        }
        // The glove is the one part that depends on the side's turn: it goes away while the
        // figure's team is on offence, even if the animation uses it.
        if (part == Player::PARTS_GLOVE) {
            return anime_.isUseGlove_ && !IsBatting() && !figure_.CheckFlag(Player::FLAG_NOTDISP_GLOVE);
        }
        // Just the bat is left at this point. A new part number would fall through to the bat's
        // rule unless it is tested above.
        return anime_.isUseBat_;
    }

    // The team is held weakly. A figure whose team is absent or gone counts as not batting, so it
    // gets a cap or mask and may show its glove.
    bool IsBatting() const {
        const auto team = figure_.team_.lock();
        return team && team->IsOffenceTern();
    }

    const CharaAnimeSebData& Set() const { return anime_.GetCharaAnimeSebData(frame_); }
    // Translates the position in the animation into a frame of the sheet through the row's own
    // column. The two numbers differ whenever a row repeats or reorders its pictures.
    int BodyFrame() const { return anime_.body_[CharaAnimeData::PIDX_FRAME][frame_]; }
    int HeadFrame() const { return anime_.head_[CharaAnimeData::PIDX_FRAME][frame_]; }
    int HeadPose() const { return anime_.GetCharaFaceSebData(frame_).seb_; }

    // The flags replace the normal pose only; a pose chosen by the animation itself wins over
    // them. When several flags are set, glad comes before surprise, and surprise before bow.
    int Expression() const {
        if (HeadPose() != RESRODOVOVIHEAD_NORMAL) return HeadPose();
        if (figure_.CheckFlag(Player::FLAG_FACE_GLAD)) return RESRODOVOVIHEAD_GLAD;
        if (figure_.CheckFlag(Player::FLAG_FACE_SURPRISE)) return RESRODOVOVIHEAD_SURPRISE;
        if (figure_.CheckFlag(Player::FLAG_FACE_BOW)) return RESRODOVOVIHEAD_BOW;
        return RESRODOVOVIHEAD_NORMAL;
    }

    // The student's hat image is the helmet, and the others are found by counting on from it. With
    // a hat image of 30, a batter gets 30, a fielder 31 and the catcher 32. A sub-window student
    // never gets the mask, and IsCatcher is not even asked for one.
    int HeadgearImage() const {
        if (IsBatting()) return student_.GetHatImg();
        const bool wearsMask = !student_.Check(PlayerData::FLAG_SUBWINDOWCHARA) && figure_.IsCatcher();
        return student_.GetHatImg() + (wearsMask ? MASK_AFTER_HELMET : CAP_AFTER_HELMET);
    }

    void DrawSprite(const PlacedPart& at, Seb* sheet, Image* image, int sheetFrame) const {
        apdat_.DrawSeb(g_, at.x, at.y, scale_, sheet, image, sheetFrame, 0);
    }

    void DrawFromPack(const PlacedPart& at, const std::unique_ptr<ResourceManager>& pack, int sheet,
                      int image, int sheetFrame) const {
        DrawSprite(at, Require(pack).GetSeb(sheet), Require(pack).GetImage(image), sheetFrame);
    }

    // Passers-by and students in school outfit draw from the human body pack, the rest from the
    // uniform pack. The sheet number is the same for both, so the two packs must keep their sheets
    // in the same order.
    void DrawBody(const PlacedPart& at) const {
        const bool isPasser = student_.IsPasserData();
        const int outfit = student_.paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE];
        const int sheet = Set().seb_;
        if (isPasser || outfit == PlayerData::CHANGEBODYIMG_TYPE_SCHOOL) {
            // A passer-by's body image is stored in the figure, not in the player data, so many
            // passers can look different while sharing that data.
            const int image = isPasser ? figure_.schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG]
                                       : student_.GetBodyImg();
            // The test is on the sheet's frame, not on the position in the animation: sheet 10
            // with frame 3 shows frame 1, and other frames of that sheet are unaffected. Glove and
            // bat still use the unchanged BodyFrame.
            const bool borrows =
                sheet == BORROWED_BODY_FRAME.sheet && BodyFrame() == BORROWED_BODY_FRAME.frame;
            return DrawFromPack(at, apdat_.resRodovoviHumanBody_, sheet, image,
                                borrows ? BORROWED_BODY_FRAME.shownFrame : BodyFrame());
        }
        // The sub-window student is recognised by its address, not by its id, so a copy of that
        // record would be dressed in practice wear here.
        const bool inPracticeWear = figure_.IsCharaTypeSchoolPlayer() &&
                                    &student_ != PlayerData::data_subWindowCharaData && !IsMatchScreen();
        DrawFromPack(at, apdat_.resRodovoviBody_, sheet,
                     inPracticeWear ? student_.Get_playerSchoolBodyImg() : student_.GetBodyImg(),
                     BodyFrame());
    }

    // For a passer-by the face is a row number kept in the figure, which must be a valid index
    // into faceImgData_.
    void DrawHead(const PlacedPart& at) const {
        const FaceImgData& face =
            student_.IsPasserData()
                ? apdat_.faceImgData_[figure_.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID]]
                : student_.GetFaceImgData();
        DrawFromPack(at, apdat_.resRodovoviHead_, Expression(), face.img_, HeadFrame());
    }

    void DrawHelmet(const PlacedPart& at) const {
        // Some faces rule out headgear altogether. This is checked here and not in Wears, so the
        // helmet may still take a place in the sorted list and then draw nothing.
        if (student_.GetFaceImgData().Check(FaceImgData::FLAG_NOTDISP_HELMET)) return;
        // The layout comes from the head pack and the picture from the helmet pack. HeadPose is
        // used in place of Expression, so a face changed by a flag keeps the headgear of the
        // animation's own pose.
        DrawSprite(at, Require(apdat_.resRodovoviHead_).GetSeb(HeadPose()),
                   Require(apdat_.resRodovoviHelmet_).GetImage(HeadgearImage()), HeadFrame());
    }

    // Uses the body's sheet number and frame, which keeps the glove in step with the arms. The
    // glove pack therefore has to number its sheets as the body packs do.
    void DrawGlove(const PlacedPart& at) const {
        DrawFromPack(at, apdat_.resRodovoviGlove_, Set().seb_, student_.GetGloveImg(), BodyFrame());
    }

    void DrawBat(const PlacedPart& at) const {
        // The side is read from the animation set, not from the student, so the bat follows
        // whichever set was chosen in GetCharaAnimeSebData.
        const int sheet = Set().Check(CharaAnimeSebData::FLAG_LEFT_HAND) ? RESRODOVOVIBAT_SEB_LEFT_HANDED
                                                                         : RESRODOVOVIBAT_SEB_RIGHT_HANDED;
        DrawFromPack(at, apdat_.resRodovoviBat_, sheet, student_.GetBatImg(), BodyFrame());
    }

    void DrawBubbles(const PlacedPart& body) const {
        if (figure_.CheckFlag(Player::FLAG_DISP_CHARAONLY)) return;
        // The screen is tested first, so gameManager_ is followed only during a match and need not
        // be set on the school map.
        if (IsMatchScreen() && figure_.gameManager_->IsDigest()) return;
        if (apdat_.frmRodovovi_ && apdat_.frmRodovovi_->state_ == RodovoviForm::STATE_BUILD) return;
        Player::Draw_homework_fukidashi(g_, body.x, body.y + BUBBLE_DROP, figure_);
        figure_.Draw_fukidashi(g_, body.x, body.y + BUBBLE_DROP);
    }

    AppData& apdat_ = AppData::GetInstance();
    Graphics& g_;
    Player& figure_;
    const PlayerData& student_;
    const CharaAnimeData& anime_;
    const int frame_;
    const int scale_;
};

/// The first row of a set that faces `direct`, or faces any way when none is given.
CharaAnimeData* FindRow(const CharaAnimeSebData& set, std::optional<int> direct) {
    // The search runs in table order and the first match wins, so a later row with the same set
    // and direction is never used. The result points into the table itself.
    for (CharaAnimeData& row : AppData::GetInstance().charaAnimeData_) {
        if (row.charaAnimeSebDataId_ == set.id_ && (!direct || row.direct_ == *direct)) return &row;
    }
    return nullptr;
}

// The fallback is tried only when no row has the exact direction, and the result can still be
// null.
CharaAnimeData* FindRow(const CharaAnimeSebData& set, int direct, int fallback) {
    CharaAnimeData* exact = FindRow(set, direct);
    return exact ? exact : FindRow(set, fallback);
}

bool IsSchoolFigure(const Player& figure) {
    return figure.IsCharaTypeSchoolPlayer() || figure.IsCharaTypeSchoolPasser();
}

/// The facility inside which the figure is shown, or null.
std::shared_ptr<Tenant> ShownInside(const Player& figure) {
    // A tenant that no longer exists gives null, so the figure is then treated as standing
    // outside.
    return figure.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DISPINTENANT] == 1 ? figure.tenant_.lock()
                                                                                  : nullptr;
}

// Match figures and figures that are not from the school keep full opacity. Inside a facility the
// same holds if the tile's type has a lightSebF_ other than -1; a missing tile or type falls
// through to the daylight value.
int Brightness(const Player& figure) {
    if (IsMatchScreen() || !IsSchoolFigure(figure)) return OPAQUE;
    if (ShownInside(figure)) {
        const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(figure.address_);
        const MapchipMainData* type = tile ? tile->GetMapchipMainData() : nullptr;
        if (type && type->lightSebF_ != -1) return OPAQUE;
    }
    return UserData::GetInstance().Get_timeDayLightAlpha(0);
}

int ScreenFrameCounter() {
    const AppData& apdat = AppData::GetInstance();
    return IsMatchScreen() ? Require(apdat.frmRodovoviMatch_).frame_ : Require(apdat.frmRodovovi_).frame_;
}

/// What the scene list needs to find and draw a figure again.
struct ScenePose {
    int figureId;
    int animeId;
    int frame;
};

// Player 7 of team 1 gets id 107. Indexes must stay below 100, since index 100 of team 0 would
// share its id with index 0 of team 1. School figures use their own numbering, shifted by a fixed
// offset.
ScenePose LivePose(const Player& figure, const CharaAnimeData& anime) {
    const auto& param = figure.paramI_;
    const int id = IsSchoolFigure(figure)
                       ? param[Player::PARAMI_SCHOOLID] + Player::CHARATYPESCHOOL_DISPID_OFF
                       : param[Player::PARAMI_PLAYERID] + param[Player::PARAMI_TEAMID] * FIGURES_PER_TEAM;
    return {id, anime.id_, figure.GetCharaAnimeFrame()};
}

// A digest figure's id, animation and frame come ready from its parameters, so no animation row is
// looked up.
ScenePose DigestPose(const Player& figure) {
    return {figure.paramI_[Player::PARAMI_DIGEST_DRAWCHARAID], figure.paramI_[Player::PARAMI_DIGEST_SEBID],
            figure.paramI_[Player::PARAMI_DIGEST_ANIMEFRAME]};
}

void InsertFigure(const Graphics& g, const Player& figure, const ScenePose& pose, const ScenePlace& place,
                  int alpha, bool isCar) {
    const auto insert = [&](int type, int depth) {
        // isCar overrides the type the caller passes, including both types of the split below.
        AppData::GetInstance().InsertGameObject(isCar ? AppData::GOBJTYPE_RODOVOVI_PLAYER_CHFENCE : type,
                                                pose.figureId, depth, 0, pose.animeId, pose.frame,
                                                place.point.x, place.point.y, 0, place.scale, alpha);
    };
    // On a low-bit display, a figure on the school grounds is entered twice with the same pose,
    // one depth apart, so that something at the first depth can fall between the two entries.
    if (AppData::IsLowBit(g) && !IsMatchScreen() && MapMain::Is_inSchool(figure.address_)) {
        insert(AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY, place.depth);
        insert(AppData::GOBJTYPE_RODOVOVI_PLAYER_BODY_ELSE, place.depth + 1);
    } else {
        insert(AppData::GOBJTYPE_RODOVOVI_PLAYER, place.depth);
    }
}

}  // namespace

// A left-handed set stands directly after the set it mirrors. If set 12 is asked for and 13
// carries the left-hand flag, a left-hander gets 13; otherwise 12 serves both hands. The bounds
// test covers only the next entry, so seb itself must be valid.
CharaAnimeSebData* Player::GetCharaAnimeSebData(int seb, bool isHighTouchRun, bool isLeftHandPlayer) {
    const Table<CharaAnimeSebData>& sets = AppData::GetInstance().charaAnimeSebData_;
    // The swap comes before the mirror test, so a left-hander's high-touch run can find its own
    // mirrored set. The id serves as an index, which requires ids to equal table positions.
    if (seb == SEB_CHARA_RUN && isHighTouchRun) seb = Require(CharaAnimeSebData::data_highTouchRunData).id_;
    const bool hasMirror = seb + 1 < sets.Size() && sets[seb + 1].Check(CharaAnimeSebData::FLAG_LEFT_HAND);
    return &sets[isLeftHandPlayer && hasMirror ? seb + 1 : seb];
}

CharaAnimeSebData* Player::GetCharaAnimeSebData() const {
    return GetCharaAnimeSebData(paramI_[PARAMI_SEB], CheckFlag(FLAG_HIGHTOUCHRUN), IsLeftHandPlayer());
}

// Each set states how many directions it was drawn for, and that decides which of the figure's two
// directions is matched. The result is null when no row fits, and callers have to allow for that.
CharaAnimeData* Player::GetCharaAnimeData(const CharaAnimeSebData& set, int direct8, int direct4) {
    switch (set.animeDataSearch_) {
        case CharaAnimeSebData::ANIMEDATA_SEARCH_8DIRECT: return FindRow(set, direct8);
        case CharaAnimeSebData::ANIMEDATA_SEARCH_4DIRECT: return FindRow(set, direct4);
        case CharaAnimeSebData::ANIMEDATA_SEARCH_1DIRECT: return FindRow(set, std::nullopt);
        case CharaAnimeSebData::ANIMEDATA_SEARCH_2DIRECT_UPDOWN: {
            // Both upward diagonals fall back to the up row and every other direction to the down
            // row, but only after an exact eight-way match has failed.
            const bool facesUp = direct4 == DIRECT_UP_RIGHT || direct4 == DIRECT_UP_LEFT;
            return FindRow(set, direct8, facesUp ? DIRECT_UP : DIRECT_DOWN);
        }
        case CharaAnimeSebData::ANIMEDATA_SEARCH_6DIRECT_NOTUPDOWN:
        case CharaAnimeSebData::ANIMEDATA_SEARCH_6DIRECT_NOTLEFTRIGHT: return FindRow(set, direct8, direct4);
        default: return nullptr;
    }
}

CharaAnimeData* Player::GetCharaAnimeData(int direct8, int direct4) const {
    return GetCharaAnimeData(*GetCharaAnimeSebData(), direct8, direct4);
}

CharaAnimeData* Player::GetCharaAnimeData() const {
    return GetCharaAnimeData(paramI_[PARAMI_DIRECT8], paramI_[PARAMI_DIRECT4]);
}

int Player::GetCharaAnimeFrame() const {
    return GetCharaAnimeFrame(paramI_[PARAMI_SEBCNT]);
}

// The set lists the tick at which each frame ends, counted from the start. With ends 4, 8 and 12
// the loop is 12 ticks; a count of 17 becomes tick 5, which is past 4 but below 8, so frame 1
// shows. The list must not be empty.
int Player::GetCharaAnimeFrame(int updateCnt) const {
    const bool isSpedUp = CheckFlag(FLAG_MOTION_SPEEDUP) && IsSeb(SEB_CHARA_RUN);
    const Span<int> ends = isSpedUp ? Span<int>(RUNMOTION_SPEEDUP_ARY) : GetCharaAnimeSebData()->animeFrame_;
    const int loop = ends[ends.Size() - 1];
    // The loop test also guards the remainder against division by zero. Without FLAG_ANIME the
    // tick stays 0, which holds the figure on its opening frame.
    const int tick = CheckFlag(FLAG_ANIME) && loop > 0 ? updateCnt % loop : 0;
    for (int frame = 0; frame < ends.Size(); ++frame) {
        if (tick < ends[frame]) return frame;
    }
    return 0;
}

void Player::Draw(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame, int scale,
                  int draw_dpRootFlag) {
    // The scope object is named so that it lasts until the function returns; an unnamed one would
    // end before any part is drawn.
    const ImageExpandScope exactParts(0);
    Composer(g, *this, charaAnimeData, frame, scale).Draw(ox, oy, draw_dpRootFlag);
    // Every call overwrites the remembered position, wherever the figure was drawn, so the last
    // draw is the one that counts.
    paramI_[PARAMI_EFFECT_POSX] = ox;
    paramI_[PARAMI_EFFECT_POSY] = oy;
}

void Player::Draw_bright(Graphics& g, int ox, int oy) {
    if (CheckFlag(FLAG_DISP_CHARAONLY)) return;
    Draw_cursorInfo(g, ox, oy);
    if (IsMatchScreen()) Draw_cursorInfo_match(g, ox, oy);
    Draw_addExp(g, ox, oy);
    Draw_effect(g, ox, oy);
}

void Player::Draw_shadow(Graphics& g, int ox, int oy) {
    AppData::GetInstance().DrawSeb(g, ox, oy, MainSeb(RESRODOVOVI_SEB_SHADOW),
                                   MainImage(RESRODOVOVI_IMG_SHADOW), 0);
}

// Any aura that is neither none nor red is drawn blue. When queued, the aura goes two steps behind
// the given depth, leaving the step between for the shadow; when drawn at once, the depth is
// ignored.
void Player::Draw_aura(Graphics& g, int ox, int oy, int updateCnt, bool insert, int auraId, int depth) {
    if (auraId == PlayerData::AURAID_NONE) return;
    const bool isRed = auraId == PlayerData::AURAID_RED;
    const int sheet = isRed ? RESRODOVOVI_SEB_AURA_RED : RESRODOVOVI_SEB_AURA_BLUE;
    const int image = isRed ? RESRODOVOVI_IMG_AURA_RED : RESRODOVOVI_IMG_AURA_BLUE;
    const int frame = updateCnt / AURA_FRAME_TIME % AURA_FRAMES;
    AppData& apdat = AppData::GetInstance();
    if (insert) {
        // The scene list takes the image before the sheet, while DrawSeb below takes the sheet
        // first.
        apdat.InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, depth - 2, image, sheet, frame, ox, oy, 0,
                               FULL_SIZE);
    } else {
        apdat.DrawSeb(g, ox, oy, MainSeb(sheet), MainImage(image), frame);
    }
}

void Player::Draw_insert(Graphics& g, bool isDigest, bool chMode) {
    if (CheckFlag(FLAG_NOTDISP)) return;
    // A digest has no live row, so the pointer stays null and may be followed only on the live
    // path.
    const CharaAnimeData* anime = isDigest ? nullptr : GetCharaAnimeData();
    if (!isDigest && !anime) return;

    ScenePlace place(isDigest ? digestPos_ : pos_, isDigest);
    // The depth must be replaced before anything is queued, because the other entries count from
    // it. At depth 50 the aura lies at 48, the shadow at 49, the figure at 50 and the sweat at 51.
    if (const auto facility = ShownInside(*this)) place.depth = facility->Get_dispInTenant_depth();
    const PlayerData& student = *GetPlayerData();
    const int alpha = Brightness(*this);
    const int counter = ScreenFrameCounter();

    if (!isDigest) {
        Draw_aura(g, place.point.x, place.point.y, counter, true, student.Get_matchAuraId(), place.depth);
        // Rows are compared by address, which works because the lookup returns pointers into the
        // shared table. A figure in this one row casts no shadow.
        if (anime !=
            CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_04_CARRY_SHOULDER)) {
            AppData::GetInstance().InsertGameObject(AppData::GOBJTYPE_RODOVOVI, 0, place.depth - 1,
                                                    RESRODOVOVI_IMG_SHADOW, RESRODOVOVI_SEB_SHADOW, 0,
                                                    place.shadow.x, place.shadow.y, 0, place.scale);
        }
    }
    student.Draw_staminaSweat(g, place.point.x, place.point.y, true, counter, paramI_[PARAMI_DIRECT8],
                              place.scale, place.depth + 1, alpha);
    InsertFigure(g, *this, isDigest ? DigestPose(*this) : LivePose(*this, *anime), place, alpha, chMode);
}

}  // namespace game
