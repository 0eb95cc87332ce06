// UserData: the gauges.
#include <algorithm>

#include "framework/base/graph.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "game/state/club/user_data.h"
#include "game/ui/main_pack.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using Slice = AppData::Slice;

// The value that fills a gauge unless a caller of Share passes another; values are clamped to it
// there.
constexpr int FULL = 100;
/// At or below this, a stamina gauge turns orange.
constexpr int LOW_STAMINA = 35;
constexpr int LOW_STAMINA_COLOR = OpaqueColor(255, 160, 0);
// The fills in the parameter sheet lie one below another at this height, so row 2 starts at y 12.
constexpr int PARAM_ROW_HEIGHT = 6;

/// One gauge. Positions count from its top left corner.
class Meter {
public:
    // `row` picks a strip of the fill picture for the gauges whose sheets hold several; the others
    // ignore it.
    Meter(Graphics& g, Point origin, int value, int row)
        : apdat_(AppData::GetInstance()), g_(g), origin_(origin), value_(value), row_(row) {}
    /// The room that the gauge took is noted, for no text may run into it.
    ~Meter() {
        // A type that Draw has no case for covers nothing, and then no frame is noted.
        if (right_ > left_ && bottom_ > top_)
            framework::DrawnTexts::AddFrame(g_, origin_.x + left_, origin_.y + top_, right_ - left_,
                                            bottom_ - top_, framework::DrawnFrame::BAR);
    }
    // A copy would note the same room a second time when it is destroyed.
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    void Draw(int meterType);

private:
    /// Takes in a piece drawn at `at`, `w` by `h`.
    void Cover(Point at, int w, int h) {
        // An empty piece would otherwise pull the box out to its position although nothing is
        // drawn there.
        if (w <= 0 || h <= 0) return;
        // The first piece replaces the zeros instead of being merged with them, or the box would
        // take in the corner even when nothing is drawn there.
        const bool first = right_ <= left_;
        left_ = first ? at.x : std::min(left_, at.x);
        top_ = first ? at.y : std::min(top_, at.y);
        right_ = first ? at.x + w : std::max(right_, at.x + w);
        bottom_ = first ? at.y + h : std::max(bottom_, at.y + h);
    }

    /// The value's share of `length`.
    int Share(int length, int full = FULL) const { return std::clamp(value_, 0, full) * length / full; }

    void Whole(int img, Point at = {}) {
        // The picture's size is known only from the picture itself, so the room is noted only when
        // there is one.
        const auto image = MainImage(img);
        if (image) Cover(at, image->GetWidth(), image->GetHeight());
        g_.DrawImage(image, origin_.x + at.x, origin_.y + at.y);
    }
    void Cut(int img, Slice source, Point at = {}) {
        // A share of 0 ends here, so callers may pass a computed width or height without checking
        // it, and the empty frame stays as it is.
        if (source.sw <= 0 || source.sh <= 0) return;
        Cover(at, source.sw, source.sh);
        g_.DrawImage(MainImage(img), origin_.x + at.x, origin_.y + at.y, source.sx, source.sy, source.sw,
                     source.sh);
    }
    /// `source` made `width` wide, keeping `cap` pixels at each end.
    void Stretched(int img, Slice source, int cap, int width, Point at = {}) {
        // Too narrow to hold more than the left cap, the strip is cut from the source's left end
        // instead; a width of 0 then draws nothing.
        if (width <= cap) return Cut(img, {source.sx, source.sy, width, source.sh}, at);
        Cover(at, width, source.sh);
        const auto columns = [&](int from, int count) {
            return Slice{source.sx + from, source.sy, count, source.sh};
        };
        // The three slices are the left cap, the middle and the right cap. With a source 44 wide
        // and a cap of 4 they start at columns 0, 4 and 40 and are 4, 36 and 4 wide.
        apdat_.Draw_extendImg_yoko(g_, MainImage(img), origin_.x + at.x, origin_.y + at.y, width, source.sh,
                                   columns(0, cap), columns(cap, source.sw - 2 * cap),
                                   columns(source.sw - cap, cap));
    }
    void Block(Point at, int w, int h, int color) {
        Cover(at, w, h);
        if (w > 0 && h > 0) apdat_.FillRect(g_, origin_.x + at.x, origin_.y + at.y, w, h, color);
    }
    /// A frame at the picture's top left, and the value's share of `fill` set `rim` pixels in.
    void Framed(int img, Point size, Slice fill, int rim, int full = FULL) {
        Cut(img, {0, 0, size.x, size.y});
        // Only the width is cut, so the fill grows from the left. A fill 30 wide at value 50 shows
        // 30 * 50 / 100 = 15 columns; the division rounds down.
        fill.sw = Share(fill.sw, full);
        Cut(img, fill, {rim, rim});
    }

    void DrawParamFill(int length);
    void DrawTrainingFill(int width);
    void DrawStamina();
    void DrawMiniStamina();
    void DrawCells(int litFrame);
    void DrawPlain(int w, int h, int outline, int empty, int filled);
    void DrawAssistFill(int x, int max);
    void DrawSteps();

    AppData& apdat_;
    Graphics& g_;
    const Point origin_;
    const int value_;
    const int row_;
    /// What the gauge has covered so far, from its corner; nothing while right_ <= left_.
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// Each case draws the frame or empty gauge first and the value over it, as the later piece hides
// the earlier. Most sizes are pixels in the sheets, so they must change together with the
// pictures.
void Meter::Draw(int meterType) {
    constexpr Slice STUDY_FRAME = {0, 0, 29, 7};
    switch (meterType) {
        case UserData::METERTYPE_PLAYERSTATUS:
            return Framed(RESRODOVOVI_IMG_METER_STATUS, {34, 10}, {2, 10, 30, 6}, 2);
        case UserData::METERTYPE_PLAYERSTATUS2:
            Whole(RESRODOVOVI_IMG_METER_PARAM_FRAME);
            return DrawParamFill(37);
        case UserData::METERTYPE_PLAYERSTATUS2_SHORT:
            Stretched(RESRODOVOVI_IMG_METER_PARAM_FRAME, {0, 0, 44, 12}, 4, 35);
            return DrawParamFill(29);
        case UserData::METERTYPE_PITCHERPHYSICAL: return DrawStamina();
        case UserData::METERTYPE_PHYSICAL_MINI: return DrawMiniStamina();
        case UserData::METERTYPE_PLAYERPARAM_RED:
            return Framed(RESRODOVOVI_IMG_METER_PARAM_MINI, {23, 6}, {1, 6, 21, 4}, 1);
        case UserData::METERTYPE_PLAYERPARAM_BLUE:
            return Framed(RESRODOVOVI_IMG_METER_PARAM_MINI, {23, 6}, {1, 10, 21, 4}, 1);
        case UserData::METERTYPE_PLAYER_TRAINING:
            Whole(RESRODOVOVI_IMG_METER_TRAINING_FRAME);
            return DrawTrainingFill(Share(48));
        case UserData::METERTYPE_PLAYER_TRAINING_SHORT:
            Stretched(RESRODOVOVI_IMG_METER_TRAINING_FRAME, {0, 0, 50, 8}, 3, 41);
            // The added pixel makes the value 1 visible, where Share(38) alone gives 0. At 100 the
            // fill is 39 wide, which is the frame's 41 less a pixel at each side.
            return DrawTrainingFill(value_ > 0 ? Share(38) + 1 : 0);
        case UserData::METERTYPE_DORMITORY_BLUE: return DrawCells(1);
        case UserData::METERTYPE_DORMITORY_YELLOW: return DrawCells(2);
        case UserData::METERTYPE_ENERGY:
            return Framed(RESRODOVOVI_IMG_METER_ENERGY, {38, 7}, {1, 7, 35, 4}, 1);
        case UserData::METERTYPE_ASSISTBAR:
            // This gauge counts to 1000 and not to 100: 500 fills 82 of the 164 columns.
            return Framed(RESRODOVOVI_IMG_METER_ASSISTBAR, {166, 13}, {1, 13, 164, 11}, 1, 1000);
        case UserData::METERTYPE_STATUSPOSITION_LV:
            return DrawPlain(42, 2, OpaqueColor(66, 66, 66), OpaqueColor(2, 1, 2), OpaqueColor(92, 255, 7));
        case UserData::METERTYPE_ASSIST:
            Whole(RESRODOVOVI_IMG_METER_ASSIST_FRAME);
            return DrawAssistFill(12, UserData::GetInstance().Get_teamParamAssist_max());
        case UserData::METERTYPE_ASSIST_NONMEGAPHONE:
            Whole(RESRODOVOVI_IMG_METER_ASSIST_PLAIN_FRAME);
            DrawAssistFill(7, FULL);
            if (value_ == FULL) Whole(RESRODOVOVI_IMG_METER_ASSIST_MAX, {10, 6});
            return;
        case UserData::METERTYPE_TRAINING_LV:
            return DrawPlain(17, 1, Graphics::BLACK, OpaqueColor(172, 174, 179), Graphics::AQUA);
        case UserData::METERTYPE_TRAINING_UP: return DrawSteps();
        case UserData::METERTYPE_SCHOOLACTIVITY:
            return Framed(RESRODOVOVI_IMG_METER_ACTIVITY, {120, 9}, {0, 9, 116, 5}, 2);
        case UserData::METERTYPE_SPONSOR_LV:
            Block({}, 28, 2, Graphics::BLACK);
            // One row high over a block of two, so the lower row stays black along the whole
            // gauge.
            return Block({}, Share(28), 1, OpaqueColor(2, 120, 255));
        case UserData::METERTYPE_STUDY: return Framed(RESRODOVOVI_IMG_METER_STUDY, {29, 7}, {0, 7, 25, 3}, 2);
        case UserData::METERTYPE_STUDY_RED:
            Cut(RESRODOVOVI_IMG_METER_STUDY, STUDY_FRAME);
            // Two rows of one colour and a darker one below make up the same three rows that the
            // fill of METERTYPE_STUDY has.
            Block({2, 2}, Share(25), 2, OpaqueColor(255, 145, 2));
            return Block({2, 4}, Share(25), 1, OpaqueColor(193, 111, 2));
        case UserData::METERTYPE_STUDY_LONG:
            Stretched(RESRODOVOVI_IMG_METER_STUDY, STUDY_FRAME, 2, 54);
            return Stretched(RESRODOVOVI_IMG_METER_STUDY, {0, 7, 25, 3}, 1, Share(50), {2, 2});
        case UserData::METERTYPE_SCHOOL_GETEXP:
            Whole(RESRODOVOVI_IMG_METER_EXP_FRAME);
            return Cut(RESRODOVOVI_IMG_METER_EXP_FILL, {0, 3 * row_, Share(25), 3}, {2, 2});
        case UserData::METERTYPE_SCHOOL_POINT:
            // The fills start below the frame, which is 6 high, and are 2 high each: row 1 is at y
            // 8.
            return Framed(RESRODOVOVI_IMG_METER_SCHOOL_POINT, {21, 6}, {1, 2 * row_ + 6, 18, 2}, 2);
    }
}

void Meter::DrawParamFill(int length) {
    constexpr int EDGING = 20;
    // A value of 1 or more shows at least one column, even where the easing gives 0.
    const int width = std::max(Graph::Easing(0, length, FULL, value_, EDGING), value_ >= 1 ? 1 : 0);
    Cut(RESRODOVOVI_IMG_METER_PARAM_FILL, {0, PARAM_ROW_HEIGHT * row_, width, PARAM_ROW_HEIGHT}, {3, 3});
}

// The callers work out the width, since their frames leave different room; the fill comes from the
// same sheet as in DrawParamFill.
void Meter::DrawTrainingFill(int width) {
    Stretched(RESRODOVOVI_IMG_METER_PARAM_FILL, {0, PARAM_ROW_HEIGHT * row_, 37, PARAM_ROW_HEIGHT}, 1, width,
              {1, 1});
}

void Meter::DrawStamina() {
    Cut(RESRODOVOVI_IMG_METER_PHYSICAL, {0, 0, 14, 27});
    Cut(RESRODOVOVI_IMG_METER_PHYSICAL, {16, 4, 10, 21}, {2, 4});
    // The top row is kept for a full gauge: 99 gives 20 * 99 / 99 = 20 rows, and only 100 or more
    // gives 21.
    const int h = value_ >= FULL ? 21 : Share(20, FULL - 1);
    // The foot stays at y 25 and the fill grows upwards: at 50 it is 10 high and starts at y 15.
    const Point top = {2, 25 - h};
    if (value_ <= LOW_STAMINA) return Block(top, 10, h, LOW_STAMINA_COLOR);
    // The fill lies in the sheet at the same height as on the gauge, so top.y serves as the source
    // row too.
    Cut(RESRODOVOVI_IMG_METER_PHYSICAL, {30, top.y, 10, h}, top);
}

void Meter::DrawMiniStamina() {
    Cut(RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {0, 0, 10, 15});
    // Unlike in DrawStamina no row is kept for the maximum: 99 and 100 both give 10.
    const int h = Share(10, FULL - 1);
    const Point top = {2, 13 - h};
    if (value_ <= LOW_STAMINA) return Block(top, 6, h, LOW_STAMINA_COLOR);
    // The source starts at row 5 whatever the height, so the first `h` rows of the fill are the
    // ones shown.
    Cut(RESRODOVOVI_IMG_METER_PHYSICAL_MINI, {12, 5, 6, h}, top);
}

// Here the value is a number of cells and no percentage: 3 lights the first three of the five, and
// the others show frame 0.
void Meter::DrawCells(int litFrame) {
    constexpr int CELLS = 5, PITCH = 6;
    const auto seb = MainSeb(RESRODOVOVI_SEB_METER_DORMITORY);
    for (int i = 0; i < CELLS; ++i) {
        if (seb) {
            // The sprite's own bounds are noted, as a frame need not start at the cell's corner.
            const auto cell = seb->GetBoundingRect(i < value_ ? litFrame : 0);
            Cover({PITCH * i + cell.x, cell.y}, cell.w, cell.h);
        }
        apdat_.DrawSeb(g_, origin_.x + PITCH * i, origin_.y, MainSeb(RESRODOVOVI_SEB_METER_DORMITORY),
                       MainImage(RESRODOVOVI_IMG_METER_DORMITORY), i < value_ ? litFrame : 0);
    }
}

// `w` and `h` are the inside; the outline adds a pixel on every side.
void Meter::DrawPlain(int w, int h, int outline, int empty, int filled) {
    // FillRect2 is called directly and not through Block, so the room has to be noted here.
    Cover({}, w + 2, h + 2);
    apdat_.FillRect2(g_, origin_.x, origin_.y, w + 2, h + 2, outline, empty);
    Block({1, 1}, Share(w), h, filled);
}

/// The last pixel, and another colour, are kept for the maximum.
void Meter::DrawAssistFill(int x, int max) {
    // The sheet has the full picture in its upper five rows and the partial fill in the next five.
    // Values below `max` are converted from the range up to max - 1, so 21 columns stand for one
    // less than the maximum.
    const Slice fill = value_ == max ? Slice{0, 0, 22, 5}
                                     : Slice{0, 5, GameUtil::RateConvert(value_, 0, max - 1, 0, 21, true), 5};
    Cut(RESRODOVOVI_IMG_METER_ASSIST_FILL, fill, {x, 3});
}

void Meter::DrawSteps() {
    constexpr int STEPS = 5, PITCH = 4;
    Cut(RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 11, 19, 11});
    // Each step is 3 pixels and a gap, and the last gap is left off: 3 steps take 11 columns, 5
    // the whole 19. Any value outside 1 to 5 leaves the unlit steps.
    if (value_ >= 1 && value_ <= STEPS)
        Cut(RESRODOVOVI_IMG_METER_TRAINING_UP, {0, 0, PITCH * value_ - 1, 11});
}

}  // namespace

void UserData::Draw_meter(Graphics& g, int ox, int oy, int meterType, int value, int row) {
    // The gauge is a temporary, so its destructor notes the room as soon as Draw has returned and
    // every piece is counted.
    Meter(g, {ox, oy}, value, row).Draw(meterType);
}

}  // namespace game
