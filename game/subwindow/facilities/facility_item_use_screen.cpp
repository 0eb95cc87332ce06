// The captain throws one kind of item at a facility, whose figures then count up.
#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/facilities/facility_header.h"
#include "game/subwindow/facilities/item_use_sequence.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace facility_kit;

// The values index the multipliers and the remarks below, so the order here and in both tables
// must agree.
enum Result {
    TENANT_ITEMUSE_RESULT_BAD,
    TENANT_ITEMUSE_RESULT_NORMAL,
    TENANT_ITEMUSE_RESULT_GOOD,
    TENANT_ITEMUSE_RESULT_GREAT,
};

constexpr Array<float, 4> TENANT_ITEMANIME_RESULT_MULTI = {0.5f, 1.0f, 1.3f, 2.0f};
constexpr Array<Array<const char*, 2>, 4> TENANT_ITEMANIME_RESULT_FUKIDASHI = {
    {"いまいち", "うーん"}, {"まいるど", "まあまあ"}, {"いいね!", "やった!"}, {"大成功!", "すばらしい!"}};

constexpr int FLIGHT_TIME = 20;
constexpr int FLIGHT_HEIGHT = 30;
constexpr Point THROW_START{191, 128};
constexpr Point THROW_END{112, 109};
constexpr Point HIT{120, 115};
constexpr Point RISE{120, 113};
constexpr Point CAPTAIN{208, 147};

// Items named by the type itself go first, and the good list wins over the bad one. Only an item
// in neither is judged by its kind, where a value other than DISLIKED or LIKED counts as normal.
Result ResultOf(const TenantData& type, const ItemData& item) {
    constexpr int DISLIKED = 0, LIKED = 2;
    if (type.itemCombi_data_good_.Contains(item.id_)) return TENANT_ITEMUSE_RESULT_GREAT;
    if (type.itemCombi_data_bad_.Contains(item.id_)) return TENANT_ITEMUSE_RESULT_BAD;
    switch (type.itemCombi_[item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE]]) {
        case DISLIKED: return TENANT_ITEMUSE_RESULT_BAD;
        case LIKED: return TENANT_ITEMUSE_RESULT_GOOD;
        default: return TENANT_ITEMUSE_RESULT_NORMAL;
    }
}

// Init works out the whole gain beforehand, the sequence then plays the throw and the count, and
// Apply writes the points to the facility at the end. Until then the rows hold the figures on
// show. The one exception is the club's enthusiasm, which already grows during the count.
class FacilityItemUseScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        Result result = ResultOf(type_, item_);
        for (int point = 0; point < rows_.Size(); ++point)
            rows_[point].shown = rows_[point].before = tenant_.Get_param(TenantData::TP_STUDY + point, true);
        // Each unit is asked for its raises with its own number, so later units may give other
        // amounts than the first. The cast cuts the fraction for every raise separately: three
        // units worth 1 each at 0.5 give 0 + 0 + 0, not 1.
        for (int drop = 0; drop < units_; ++drop) {
            for (const ParamUp& raise : item_.Get_paramUpList_tenant(&tenant_, &item_, drop))
                rows_[raise.paramId].gain +=
                    static_cast<int>(raise.value * TENANT_ITEMANIME_RESULT_MULTI[result]);
        }
        // If no figure would rise, the remark must not praise the item. The gains were computed
        // with the earlier result and stay as they are; only the remark and the captain's mood
        // follow the new one.
        if (std::ranges::none_of(rows_, [](const Row& row) { return row.gain >= 1; }))
            result = TENANT_ITEMUSE_RESULT_BAD;

        const auto& remarks = TENANT_ITEMANIME_RESULT_FUKIDASHI[result];
        remark_ = remarks[GameUtil::Random(remarks.Size())];
        pleased_ = result >= TENANT_ITEMUSE_RESULT_GOOD;
        // The starting point for CountUp, which books only what goes beyond it. Without it the
        // whole effect would count as a rise on the first frame.
        practiceEffect_ = tenant_.Get_practiceEffValue(udat_.Get_practice_amountLv());
    }

    void Update() override {
        if (sequence_.Update([this](bool skip) { Step(skip); })) Apply();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 191, 0, SubForm::LT("アイテム使用中"));
        DrawFacilityHeader(g, type_, 8, 57, 224);
        DrawPracticeEffect(g, type_, practiceEffect_, 232, 57);
        DrawStage(g);
        apdat_.DrawBox(g, 8, 153, 232, 224);
        for (int point = 0; point < rows_.Size(); ++point) DrawRow(g, point, 157 + 16 * point);
        sequence_.DrawPrompt(g, 219, 213);
    }

private:
    struct Row {
        int before = 0;
        int gain = 0;
        int shown = 0;
    };

    void Step(bool skip) {
        // Throw queues the effects for all units in one go, so it must run on a single frame of
        // the phase.
        if (sequence_.GetPhase() == ItemUseSequence::THROW && sequence_.Frame() == 1) Throw();
        if (sequence_.GetPhase() == ItemUseSequence::COUNT)
            CountUp(skip ? sequence_.Length() : sequence_.Frame());
    }

    void Throw() const {
        for (int unit = 0; unit < units_; ++unit) {
            // The units leave one after another, and each flash waits for its own unit to land.
            // With an interval of 5, the third unit starts after 10 frames and flashes after 30.
            const int wait = unit * interval_;
            SubForm::AddEffectIconMove(AppData::EFID_SUBWINDOW_ICON_MOVE_PARABOLA, THROW_START.x,
                                       THROW_START.y, THROW_END.x, THROW_END.y, SubForm::ICON_ITEMDATA,
                                       item_.id_, wait, FLIGHT_TIME, FLIGHT_HEIGHT);
            SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, HIT.x, HIT.y, wait + FLIGHT_TIME, 0);
        }
    }

    void CountUp(int frame) {
        // Computed from `before` each time, so rounding does not add up, and multiplied before
        // dividing to keep the steps. From 40 with a gain of 7 over 30 frames, frame 15 shows 40 +
        // 105 / 30 = 43 and frame 30 shows exactly 47.
        for (Row& row : rows_) row.shown = row.before + row.gain * frame / sequence_.Length();
        // The facility still has its old points at this stage, so the figures on show are passed
        // in to get the effect they would have.
        const int effect =
            Tenant::Get_practiceEffValue(tenant_, udat_.Get_practice_amountLv(), rows_[0].shown,
                                         rows_[1].shown, rows_[2].shown, rows_[3].shown);
        if (const int rise = effect - practiceEffect_; rise > 0) {
            ShowRise(rise);
            // Only the difference from the previous call is added, so the small steps sum up to
            // the total rise, and a repeated frame adds nothing. A practice ground's effect is
            // better practice, so it leaves the club's enthusiasm alone.
            if (!type_.IsData_practiceGround()) udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, rise);
        }
        practiceEffect_ = effect;
    }

    void ShowRise(int points) const {
        const Icon icon = PracticeEffectIcon(type_);
        // One icon and one sound for every point. The wait grows by a random step of at least 1,
        // so no two start on the same frame.
        for (int wait = 0; points > 0; --points, wait += GameUtil::Random(3) + 1) {
            SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_ICON, RISE.x, RISE.y, wait, icon.kind,
                                    icon.index);
            SubForm::AddEffectAnime(AppData::EFID_SOUND_SE, 0, 0, wait, RESSOUND_SND_SE_KIRAN1);
        }
    }

    void Apply() {
        for (int point = 0; point < rows_.Size(); ++point)
            tenant_.Add_param_itemUp(TenantData::TP_STUDY + point, rows_[point].gain);
        udat_.Update_researchSchoolPoint_tenantFix(UserData::RESEARCHSCHOOLPOINT_UPDATETYPE_VALUE);
        tenant_.Record_itemDropNum(item_, units_);
        // Clears the number chosen for use. units_ is a copy made at construction, so the record
        // above and the drawing do not depend on this field any more.
        item_.value1_ = 0;
        type_.Regist_actItem(item_);
        // Comes after the points have been added, so that the update of all facilities already
        // works with them.
        Tenant::Update_tenantParamAll(true, nullptr);
        form_.Pop();
    }

    Pose CaptainPose() const {
        if (sequence_.GetPhase() == ItemUseSequence::READY)
            return {CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, 1};
        // The throwing pose lasts as long as the first unit's flight; for the rest of the phase
        // the captain stands in the default pose.
        if (sequence_.GetPhase() == ItemUseSequence::THROW && sequence_.Frame() < FLIGHT_TIME)
            return {CharaAnimeData::CHARAANIME_OFFSETID_06_YO, 1};
        return sequence_.IsFinished() && pleased_ ? Cheering(sequence_.FramesFinished()) : Pose{};
    }

    void DrawStage(Graphics& g) const {
        constexpr int X = 9, Y = 75, W = 222, H = 76;
        {
            // The clip ends with this block. The frame drawn next lies one pixel outside the area
            // and would otherwise be cut off.
            const ClipScope clip(g, X, Y, W, H);
            DrawImage(g, RESRODOVOVI_IMG_FACILITY_FIELD, X, Y);
            TenantData::DrawMapchip2(g, CENTER_X, 115, type_.id_, 0, false);
        }
        apdat_.DrawRect(g, X - 1, Y - 1, W + 1, H + 1, NAVY);
        DrawFigureWithShadow(g, udat_.Get_captainData(), CAPTAIN, CaptainPose());
        // The item lies at the starting point of the throw until the first unit leaves from the
        // same spot as an effect.
        if (sequence_.GetPhase() == ItemUseSequence::READY)
            SubForm::Draw_icon(g, THROW_START.x, THROW_START.y, SubForm::ICON_ITEMDATA, item_.id_);
        if (sequence_.IsFinished())
            SubForm::DrawFukidashi(g, SubForm::LT(remark_), CAPTAIN.x - 8, CAPTAIN.y - 40);
    }

    void DrawRow(Graphics& g, int point, int y) const {
        Fill(g, 50, y + 1, 148, 13, PALE_BLUE);
        SubForm::Draw_icon(g, 42, y, SubForm::ICON_RESEARCH_EXISTBACK, point);
        DrawLabel(g, UserData::RESEARCHP_NAME_SHORT[point], 62, y + 2, {NAVY});
        DrawNumber(g, DIGITS_NORMAL, rows_[point].shown, 148, y + 3);
        sequence_.DrawGain(g, rows_[point].gain, 195, y + 3);
    }

    Tenant& tenant_ = Require(form_.tenant_);
    TenantData& type_ = tenant_.GetType();
    ItemData& item_ = Require(form_.itemData_);
    // Members are initialised in the order of declaration: item_ must precede this line, and
    // interval_ and sequence_ below are computed from it.
    const int units_ = item_.value1_;
    const int interval_ = ItemUseSequence::ThrowInterval(units_);
    // The second length depends on the units: the last one starts after (units - 1) intervals, and
    // 32 more frames cover its flight of 20 and the flash. Three units at an interval of 5 give 2
    // * 5 + 32 = 42, with the last landing at 30.
    ItemUseSequence sequence_{{15, (units_ - 1) * interval_ + 32, 10, 6, 6, 30, 5}};
    /// By school point.
    Array<Row, UserData::RESEARCHP_MAX> rows_{};
    const char* remark_ = "";
    bool pleased_ = false;
    int practiceEffect_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeFacilityItemUseScreen(SubForm& form) {
    return std::make_unique<FacilityItemUseScreen>(form);
}

}  // namespace game
