/*
 * Draws and ages the short-lived picture that a touch leaves behind. Init stamps an effect with
 * its surface, place, payload and start time; after that Frame moves it by the real time passed
 * and reports when its life is over. Draw builds a painter for that one drawing, which works out
 * the age from the start time and picks the routine that fits both the id and the type of the
 * payload. Each routine first calls Fade, which sets the opacity or stops the drawing, and then
 * enlarges its picture by an amount that follows the age.
 */
#include "game/ui/touch_effect.h"

#include "framework/app/surface_base.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/texture_sheet.h"
#include "game/world/player.h"
#include "resources/common.h"
#include "resources/rodovovi_digest.h"

namespace game {
namespace {

// Frame ends an effect at this age, so right after a Frame that keeps it the age is at most step 7
// (399 / 50).
constexpr int LIFE_MILLIS = 400;
constexpr int STEP_MILLIS = 50;

/// A brake stops the motion and does not reverse it.
float Accelerated(float velocity, float change) {
    // With a speed of 10, a change of -4 gives 6; with a speed of 3 it would give -1, whose sign
    // differs, so the result is 0.
    const float result = velocity + change;
    return (result < 0) == (velocity < 0) ? result : 0;
}

// The pack stays owned by AppData. An unknown id gives null, on which DrawImageButton draws
// nothing.
const ResourceManager* PackOf(int resourceId) {
    const AppData& apdat = AppData::GetInstance();
    switch (resourceId) {
        case TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI: return apdat.resRodovovi_.get();
        case TouchEffect::IMGTOUCHRESOURCEID_RODOVOVICOM: return apdat.resRodovoviCom_.get();
        case TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI_DIGEST: return apdat.resRodovoviDigest_.get();
        default: return nullptr;
    }
}

/// Draws one effect at its present age, in screen pixels. Every kind grows and fades with the age.
class EffectPainter {
public:
    EffectPainter(Graphics& g, const TouchEffect& effect)
        : g_(g),
          effect_(effect),
          age_(static_cast<int>((JSystem::CurrentTimeMillis() - effect.time_) / STEP_MILLIS)),
          scale_(Require(effect.surface_).GetScaleRatio() / 100),
          corner_{static_cast<float>(effect.surface_->GetX()), static_cast<float>(effect.surface_->GetY())},
          blend_(g) {}

    void DrawButton(const TouchEffect::ButtonImage& picture) {
        if (Fade(160, 18)) DrawGrown(picture, effect_.x_, effect_.y_, 2.5f);
    }

    void DrawBuildMark() {
        constexpr int SIZE = 34, SOURCE_X = 68;
        const AppData& apdat = AppData::GetInstance();
        if (!Fade(160, 18)) return;
        // The mark is placed in the zoomed form's units, so the zoom goes into scale_ itself and
        // acts on position, size and growth alike. It does not build up, because Draw makes a new
        // painter each time.
        scale_ *= Require(apdat.frmRodovovi_.get()).scale_ / 100.0f;
        DrawGrown(Part(Require(apdat.resCom_).GetImage(RESCOM_IMG_BUILD_SELECTMARK), SOURCE_X, 0, SIZE, SIZE),
                  effect_.x_ - SIZE / 2, effect_.y_ - SIZE / 2, 2.5f);
    }

    void DrawMatchButton(int value) {
        constexpr int GROWTH = 3, ICON_INSET = 4;
        // One number carries both: 31 would be type 3, variant 1.
        const int type = value / 10, variant = value % 10;
        const float x = effect_.x_, y = effect_.y_;
        if (!Fade(180, 20)) return;
        if (type == GameManager::MATCHINFO_TYPE_MENU_FROM_MATCH) {
            DrawGrown(Whole(MainImage(RESRODOVOVI_IMG_BUTTON_MENU)), x, y, GROWTH);
        } else if (type == GameManager::MATCHINFO_TYPE_MOVESCENE_MATCH) {
            const ResourceManager& digest = Require(AppData::GetInstance().resRodovoviDigest_);
            DrawGrown(Whole(digest.GetImage(RESRODOVOVIDIGEST_IMG_BUTTON_LIVE00 + variant)), x, y, GROWTH);
        } else if (type == GameManager::MATCHINFO_TYPE_CHANGEMODE ||
                   type == GameManager::MATCHINFO_TYPE_PLAYERINFO ||
                   type == GameManager::MATCHINFO_TYPE_FASTMODE) {
            const int back = variant == 0 ? RESRODOVOVI_IMG_CAMERA_BACK00 : RESRODOVOVI_IMG_CAMERA_BACK01;
            DrawGrown(Whole(MainImage(back)), x, y, GROWTH);
            // The type doubles as the frame number of the icon. Background and icon grow by the
            // same number of pixels, each about its own middle.
            const Sprite icon = Require(MainSeb(RESRODOVOVI_SEB_CAMERA_OBJ00)).GetSprite(type, 0).value();
            DrawGrown(Part(MainImage(RESRODOVOVI_IMG_CAMERA_OBJ00), icon), x + ICON_INSET, y + ICON_INSET,
                      GROWTH);
        }
    }

    void DrawImageButton(const Vector<int>& args) {
        // In the slots read through this, -1 stands for the usual value.
        const auto given = [&](int slot, int usual) { return args[slot] == -1 ? usual : args[slot]; };
        const ResourceManager* pack = PackOf(args[TouchEffect::IMGTOUCHIDX_RESOURCEID]);
        const int img = args[TouchEffect::IMGTOUCHIDX_IMGID], seb = args[TouchEffect::IMGTOUCHIDX_SEBID];
        // Fade comes last, so the render mode is left alone when there is no picture to draw.
        if (!pack || img == -1 || !Fade(180, given(TouchEffect::IMGTOUCHIDX_FADESPEED, 20))) return;

        // The place comes from the numbers, not from x_ and y_, so a speed given to the effect
        // does not move this kind.
        const int x = args[TouchEffect::IMGTOUCHIDX_DX], y = args[TouchEffect::IMGTOUCHIDX_DY];
        const int growth = given(TouchEffect::IMGTOUCHIDX_SCALE, 3);
        if (seb == -1) return DrawGrown(Whole(pack->GetImage(img)), x, y, growth);
        const Sprite sprite =
            Require(pack->GetSeb(seb)).GetSprite(args[TouchEffect::IMGTOUCHIDX_SEBF], 0).value();
        DrawGrown(Part(pack->GetImage(img), sprite), x + sprite[Seb::SP_TRANS_X], y + sprite[Seb::SP_TRANS_Y],
                  growth);
    }

    void DrawSelectButton(const Vector<int>& args) {
        // Reaches 0 at step 6, so this kind is gone after 300 ms, before its life ends.
        if (!Fade(180, 30)) return;
        const int width = args[TouchEffect::IMGTOUCHIDX_SW], height = args[TouchEffect::IMGTOUCHIDX_SH];
        // Added to the scale, not to the size in pixels. At step 2 it is 0.4, so a button 100 wide
        // gains 40 pixels, and moving it 20 to the left keeps its middle in place.
        const float growth = 0.2f * age_;
        const float k = scale_ + growth;
        const PointF at = ToScreen(args[TouchEffect::IMGTOUCHIDX_DX], args[TouchEffect::IMGTOUCHIDX_DY]);
        const MatrixScope enlarged(g_, Matrix::ScaleTemporary(k, k));
        UserData::Draw_selectButton_scale(
            g_, static_cast<int>(at.x - width * growth / 2), static_cast<int>(at.y - height * growth / 2),
            width, SubForm::SELECT_STR_DATA[args[TouchEffect::IMGTOUCHIDX_SELECTSTRID]], true, k);
    }

    void DrawFigure(Player& figure) {
        PlayerData* student = figure.GetPlayerData();
        const CharaAnimeData* pose = figure.GetCharaAnimeData();
        if (!student || !pose || !Fade(128, 15)) return;
        const Point feet{figure.paramI_[Player::PARAMI_EFFECT_POSX],
                         figure.paramI_[Player::PARAMI_EFFECT_POSY]};
        // Takes copies of the matrix and filter before they are changed below, and puts them back
        // however the function is left.
        const ScopeExit restore([this, matrix = g_.GetMatrix(), filter = g_.IsLinearFilter()] {
            g_.SetMatrix(matrix);
            g_.LinearFilter(filter);
        });
        const Matrix matrix = FigureMatrix(feet);
        g_.SetMatrix(matrix);
        g_.LinearFilter(true);

        // A local copy, so the extra flags do not stay on the figure.
        int flag = figure.paramI_[Player::PARAMI_FLAG] | Player::FLAG_DISP_CHARAONLY;
        if (student->paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE] ==
            PlayerData::CHANGEBODYIMG_TYPE_SCHOOL) {
            flag |= Player::FLAG_BODYIMG_TYPE_SEIFUKU;
        }
        // Draw_subWindow has no arguments for these two values, so they have to be set before it
        // is called.
        Player::Set_passerParam(figure.schoolParamI_[Player::SCHOOLPARAMI_PASSER_BODY_IMG],
                                figure.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID]);
        Player::Draw_subWindow(g_, feet.x, feet.y, *pose, figure.GetCharaAnimeFrame(), *student, flag);
    }

private:
    using Picture = TouchEffect::ButtonImage;

    static Picture Part(Image* image, float sx, float sy, float w, float h) {
        // The picture shares ownership of the image. The size goes in twice, as the drawn size and
        // the source size are equal before growth.
        return {image ? image->shared_from_this() : nullptr, w, h, sx, sy, w, h};
    }
    static Picture Part(Image* image, const Sprite& sp) {
        return Part(image, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    }
    static Picture Whole(Image* image) {
        // A null image has no size to ask for, so it gives an empty picture.
        return image ? Part(image, 0, 0, image->GetWidth(), image->GetHeight()) : Picture{};
    }

    /// Sets the opacity for this age; false once nothing of the effect is left.
    bool Fade(int start, int lossPerStep) {
        const int opacity = start - lossPerStep * age_;
        // The two weights add up to 255: a start of 160 losing 18 a step gives 106 and 149 at step
        // 3. On false the mode is not set, so callers must return without drawing.
        if (opacity >= 1) g_.SetRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
        return opacity >= 1;
    }

    PointF ToScreen(float x, float y) const { return corner_ + PointF{scale_ * x, scale_ * y}; }

    void DrawGrown(const Picture& picture, float x, float y, float growthPerStep) {
        // The same number of pixels is added to width and height, and half is taken off the
        // position to keep the middle still. At scale 2, with 2.5 per step, step 4 adds 20 pixels
        // and shifts by 10.
        const float growth = growthPerStep * age_ * scale_;
        const PointF at = ToScreen(x, y);
        DrawButtonImage(g_, picture, at.x - growth / 2, at.y - growth / 2, scale_ * picture.w + growth,
                        scale_ * picture.h + growth);
    }

    /// From the map to the screen, enlarged about the figure's middle.
    Matrix FigureMatrix(Point feet) const {
        constexpr int MIDDLE_HEIGHT = 10;
        const AppData& apdat = AppData::GetInstance();
        const bool inMatch = UserData::GetInstance().IsMatchForm();
        const float zoom = (inMatch ? Require(apdat.frmRodovoviMatch_.get()).scale_
                                    : Require(apdat.frmRodovovi_.get()).scale_) /
                           100.0f;
        const int viewY = inMatch ? RodovoviMatchForm::VIEW_Y : 0;
        const float k = 2 + 0.3f * age_;
        // The order matters: the enlargement turns about a point in surface pixels before the
        // zoom, so it must come after the scale and corner and ahead of the zoom.
        return Matrix::ScaleTemporary(scale_, scale_)
            .PostTranslate(corner_.x, corner_.y)
            .PostScale(k, k, corner_.x + static_cast<int>(scale_ * feet.x),
                       corner_.y + static_cast<int>(scale_ * (feet.y - MIDDLE_HEIGHT)))
            .PostScale(zoom, zoom, corner_.x, corner_.y)
            .PostTranslate(0, scale_ * viewY * (1 - zoom));
    }

    Graphics& g_;
    const TouchEffect& effect_;
    const int age_;  ///< In steps of STEP_MILLIS.
    float scale_;    ///< Screen pixels to one of the effect's.
    const PointF corner_;
    // Lives as long as the painter, around the render mode that Fade sets.
    const RenderModeScope blend_;
};

}  // namespace

void TouchEffect::Init(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component,
                       Arg arg) {
    *this = {};
    // Kept as a plain pointer, so the surface must outlive the effect.
    surface_ = &surface;
    id_ = id;
    key_ = component ? component->GetKey() : 0;
    arg_ = std::move(arg);
    x_ = x;
    y_ = y;
    time_ = lastFrameTime_ = JSystem::CurrentTimeMillis();
}

bool TouchEffect::Frame() {
    const int64_t now = JSystem::CurrentTimeMillis();
    // True tells the caller that the effect is over; it is not moved any more.
    if (now - time_ >= LIFE_MILLIS) return true;
    const float seconds = (now - lastFrameTime_) / 1000.0f;
    // Speeds are in units per second: 10 covers about 4 units in a whole life. The position uses
    // the speed from before this frame's acceleration.
    x_ += seconds * vx_;
    y_ += seconds * vy_;
    vx_ = Accelerated(vx_, seconds * ax_);
    vy_ = Accelerated(vy_, seconds * ay_);
    lastFrameTime_ = now;
    return false;
}

void TouchEffect::Draw(Graphics& g) const {
    EffectPainter painter(g, *this);
    // get_if gives null when the payload is of another type, so an id with the wrong payload draws
    // nothing.
    const auto* picture = std::get_if<ButtonImage>(&arg_);
    const auto* figure = std::get_if<std::shared_ptr<Player>>(&arg_);
    const auto* numbers = std::get_if<Vector<int>>(&arg_);
    if (id_ == ID_BUTTON && picture) painter.DrawButton(*picture);
    if (id_ == ID_HUMAN && figure && *figure) painter.DrawFigure(**figure);
    if (id_ == ID_MATCH_INFO && numbers) painter.DrawMatchButton((*numbers)[0]);
    if (id_ == ID_IMG_TOUCH && numbers) painter.DrawImageButton(*numbers);
    if (id_ == ID_IMG_TOUCH2 && numbers) painter.DrawSelectButton(*numbers);
    if (id_ == ID_BUILD_SELECTMARK) painter.DrawBuildMark();
}

}  // namespace game
