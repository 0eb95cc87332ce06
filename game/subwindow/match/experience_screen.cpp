// Pays those who played: experience, and a lucky dip for each of their outs. The meters run on a copy in each
// student's workI_; the real gains are made a page at a time, when the player moves on.
#include <algorithm>

#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/skill_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace match_kit;

using Bonus = Vector<int>;

// The order matters: phase_.Next() walks these in turn, ANIME_FM_EXP is indexed by them, and the
// drawing code compares them with >= EFFADD and < METER_WAIT. CAMERAMOVE goes back to PAGE_WAIT,
// so FIRST_WAIT is not repeated for later pages.
enum State { FIRST_WAIT, PAGE_WAIT, EFFADD, GAIN_WAIT, METERANIME, METER_WAIT, BONTAI, CONFIRM, CAMERAMOVE };

constexpr int PAGE_ROWS = 6;
constexpr int ROW_WIDTH = 248;
constexpr int ROW_PITCH = 27;
constexpr int ROW_HEIGHT = 25;
/// The width of the row plate's frame.
constexpr int ROW_RIM = 2;
/// The room inside the frame left of the position icon.
constexpr int PORTRAIT_WIDTH = 19;
// Frames from one round of openings to the next. Rounds fall on counts 1, 13, 25, 37 and 49, which
// is why the BONTAI state is given five of these.
constexpr int ANIME_FM_EXP_BONTAI_WAIT = 12;
constexpr int ANIME_FM_EXP_CAMERAMOVE_TIME = 20;
// Each row starts this many frames after the one above. The sixth starts 15 frames late and moves
// for 20, hence the 35 frames of CAMERAMOVE.
constexpr int ANIME_FM_EXP_CAMERAMOVE_WAIT = 3;
constexpr int ANIME_FM_EXP_MOVEW = 870;
/// Frames of each State.
constexpr Array<int, 9> ANIME_FM_EXP = {
    5,
    10,
    8,
    10,
    40,
    10,
    5 * ANIME_FM_EXP_BONTAI_WAIT,
    10,
    ANIME_FM_EXP_CAMERAMOVE_TIME + (PAGE_ROWS - 1) * ANIME_FM_EXP_CAMERAMOVE_WAIT};
constexpr int TINY_PLUS_FRAME = 10;

// Cells of a student's workI_
constexpr int GAIN = PlayerData::WORKI_FMEXP_IDX_00_ADD_EXP;
// Runs down from GAIN to zero while the meter fills; GAIN itself stays whole because Pay reads it
// at the end.
constexpr int STILL_TO_ADD = PlayerData::WORKI_FMEXP_IDX_01_ADD_EXP_CAL;
constexpr int SHOWN_EXP = PlayerData::WORKI_FMEXP_IDX_02_EXP;
constexpr int SHOWN_LV = PlayerData::WORKI_FMEXP_IDX_03_LV;
constexpr int LEVELS_GAINED = PlayerData::WORKI_FMEXP_IDX_04_LVUPNUM;
// Set when a level is gained and counted down by FillMeter; DrawLevel derives the blink from it.
constexpr int BLINK = PlayerData::WORKI_FMEXP_IDX_05_LVUPCNT;

Point Get_fmExp_bontaiIconPos(int charaIndex, int bontaiIndex, int bontaiNum) {
    // Up to three icons stand 14 pixels apart, four stand 11 apart, and five or more 8 apart.
    // DrawRow and OpenBonus both take positions from here, so the sparkle lands on the icon it
    // belongs to.
    const int spacing = 14 - 3 * std::clamp(bontaiNum - 3, 0, 2);
    return {ViewCenter() + 76 + bontaiIndex * spacing, 53 + ROW_PITCH * charaIndex};
}

void Prepare(PlayerData& student) {
    int gain = student.Get_matchExp(MatchResult());
    if (student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_FULL_ENERGY)) {
        // The skill value is a percentage and the division drops the fraction: with a value of
        // 150, a gain of 33 becomes 49.
        gain = gain * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_FULL_ENERGY) / 100;
    }
    student.workI_ = Vector<int>::Filled(PlayerData::WORKI_FMEXP_IDX_99_MAX);
    student.workI_[GAIN] = student.workI_[STILL_TO_ADD] = gain;
    student.workI_[SHOWN_EXP] = student.Get_exp(PlayerData::LVPARAMIDX_BATTER);
    student.workI_[SHOWN_LV] = student.Get_lv(PlayerData::LVPARAMIDX_BATTER);
    student.Create_fmExpBonusList();
}

// Moves one update's share of the gain into the shown meter. With toTheEnd set it moves all that
// is left, so the meter ends exactly at the full gain even when the player cuts it short.
void FillMeter(PlayerData& student, bool toTheEnd) {
    Vector<int>& work = student.workI_;
    if (work[BLINK] > 0) --work[BLINK];
    // The + 1 keeps small gains moving and makes sure the total is reached within the 40 frames: a
    // gain of 100 goes in steps of 3, with a last step of 1 on the 34th. The min keeps the last
    // step from overshooting, and turns a gain of 0 into a step of 0.
    const int step = toTheEnd ? work[STILL_TO_ADD]
                              : std::min(work[GAIN] / ANIME_FM_EXP[METERANIME] + 1, work[STILL_TO_ADD]);
    if (student.AddExp_fmExp(step)) {
        ++work[LEVELS_GAINED];
        work[BLINK] = PlayerData::FMEXPLVUPEFF_TIME - 1;
    }
    work[STILL_TO_ADD] -= step;
}

/// False when the student has none left to open.
bool OpenBonus(PlayerData& student, int row) {
    for (int i = 0; i < student.workList_.Size(); ++i) {
        Bonus& bonus = student.workList_[i];
        if (bonus[PlayerData::FMEXPARY_IDX_STATE] != PlayerData::FMEXPSTATE_BONTAI) continue;
        // Changing the state makes DrawBonus show the contents instead of the closed icon, and
        // makes the next call pass on to the following bonus.
        bonus[PlayerData::FMEXPARY_IDX_STATE] = PlayerData::FMEXPSTATE_ITEM;
        const auto [x, y] = Get_fmExp_bontaiIconPos(row, i, student.workList_.Size());
        SubForm::AddEffectAnime(AppData::EFID_SUBWINDOW_KIRAN, x + 4, y + 4, 0, 0);
        if (bonus[PlayerData::FMEXPARY_IDX_ITEMID] == PlayerData::FMEXPITEMID_NONE) {
            const Image& blank = Require(CommonPack().GetImage(RESCOM_IMG_SUKA));
            SubForm::AddEffectAnime(AppData::EFID_SUBWINDOW_SUKA, x - blank.GetWidth() / 2 + 5,
                                    y - blank.GetHeight() / 2 + 5, 4, 0);
        }
        return true;
    }
    return false;
}

// An ID without a case, such as FMEXPITEMID_NONE, pays nothing. For items and research the value
// says which one, as it does for the icon in DrawBonus; the amount for assist and research is
// fixed at 1.
void PayBonus(const Bonus& bonus) {
    UserData& udat = UserData::GetInstance();
    const int value = bonus[PlayerData::FMEXPARY_IDX_ITEMVALUE];
    switch (bonus[PlayerData::FMEXPARY_IDX_ITEMID]) {
        case PlayerData::FMEXPITEMID_ASSIST: return udat.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
        case PlayerData::FMEXPITEMID_ITEM: return AppData::GetInstance().itemData_[value].AddItem();
        case PlayerData::FMEXPITEMID_RESEARCHP: return udat.AddResearchPoint(value, 1);
    }
}

void Pay(PlayerData& student) {
    const int gain = student.workI_[GAIN];
    student.Add_exp(PlayerData::LVPARAMIDX_BATTER, gain);
    // The fielding parameter gets the same gain in full, not a share of it; -1 means there is none
    // to raise.
    if (const int fielding = student.Get_lvParam_indexId(true); fielding != -1) {
        student.Add_exp(fielding, gain);
        student.Proc_deffenceExperience(fielding);
    }
    // Every bonus is paid whether or not its icon was opened, so skipping the openings costs the
    // player nothing.
    for (const Bonus& bonus : student.workList_) PayBonus(bonus);
    student.Proc_updateSchoolPhysical_matchPhysicalRate();
}

void DrawBonus(Graphics& g, const Bonus& bonus, int x, int y) {
    const int value = bonus[PlayerData::FMEXPARY_IDX_ITEMVALUE];
    if (bonus[PlayerData::FMEXPARY_IDX_STATE] == PlayerData::FMEXPSTATE_BONTAI) {
        return SubForm::Draw_icon(g, x, y, SubForm::ICON_BONTAI, 0);
    }
    switch (bonus[PlayerData::FMEXPARY_IDX_ITEMID]) {
        case PlayerData::FMEXPITEMID_RESEARCHP:
            return SubForm::Draw_icon(g, x - 2, y - 2, SubForm::ICON_RESEARCH_NOTFRAME, value);
        case PlayerData::FMEXPITEMID_ITEM:
            return SubForm::Draw_icon(g, x - 3, y - 2, SubForm::ICON_ITEMDATA, value);
        case PlayerData::FMEXPITEMID_ASSIST:
            return SubForm::Draw_icon(g, x, y, SubForm::ICON_ASSIST_MEGAPHONE, 0);
    }
}

class ExperienceScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        Test_setMatchResult();
        students_ = GameManager::GetInstance().Get_myTeam_joinPlayerDataList();
        for (PlayerData* student : students_) Prepare(*student);
    }

    void Update() override {
        // Once the last page is paid nothing may run again: another press would pay it twice, and
        // the camera would move to a page that does not exist.
        if (paidOff_) return;
        ContinueFanfare();
        ++phase_.count;
        const int length = ANIME_FM_EXP[phase_.state];
        const bool pressed = DecidePressed();
        // Taken before Skip, which may raise the count to the full length.
        const bool early = phase_.count < length;
        if (pressed && early) Skip();

        if (phase_.state == METERANIME) {
            // On the last frame, reached by time or by a press, the rest of the gain goes in at
            // once.
            for (int i = PageStart(); i < PageEnd(); ++i) FillMeter(*students_[i], phase_.count >= length);
        }
        // OpenBonuses is only called on an opening frame, thanks to the order of the conditions.
        // When it finds nothing the state ends early: if two bonuses is the most anyone has,
        // counts 1 and 13 open them and 25 finishes.
        if (phase_.state == BONTAI && phase_.count % ANIME_FM_EXP_BONTAI_WAIT == 1 && !OpenBonuses()) {
            phase_.count = length;
        }
        if (phase_.count < length) return;

        if (phase_.state == CAMERAMOVE) {
            // The page turns only when the slide is complete. The next page then stands at offset
            // 0 by both ways of reckoning in SlideOf, so nothing jumps.
            ++form_.page_;
            phase_.Enter(PAGE_WAIT);
        } else if (phase_.state != CONFIRM) {
            phase_.Next();
        } else if (pressed) {
            // The press that ended the wait pays the page too.
            PayPage();
        }
    }

    void Draw(Graphics& g) override {
        DrawResultBackdrop(g);
        // Rows of all pages are offered, since two pages are in view during the slide; DrawRow
        // drops those outside.
        for (int i = 0; i < students_.Size(); ++i) DrawRow(g, *students_[i], i / PAGE_ROWS, i % PAGE_ROWS);
        const int waited = phase_.count - ANIME_FM_EXP[CONFIRM];
        if (phase_.state == CONFIRM && waited >= 0)
            SubForm::Draw_btmCursor(g, ViewCenter() + 113, 205, waited);
        AddTapToDecide();
    }

private:
    int PageStart() const { return form_.page_ * PAGE_ROWS; }
    // The last page may be short: with 14 students, page 2 covers indices 12 and 13.
    int PageEnd() const { return std::min(PageStart() + PAGE_ROWS, students_.Size()); }

    void Skip() {
        if (phase_.state == BONTAI) {
            // On to the next opening, unless this very frame is one.
            const int sinceOpening = (phase_.count - 1) % ANIME_FM_EXP_BONTAI_WAIT;
            // At count 5 the last opening was 4 frames ago, so the count becomes 13 and the next
            // round opens in this same update.
            if (sinceOpening > 0) phase_.count += ANIME_FM_EXP_BONTAI_WAIT - sinceOpening;
        } else if (phase_.state != CAMERAMOVE) {
            phase_.count = ANIME_FM_EXP[phase_.state];
        }
    }

    bool OpenBonuses() {
        bool opened = false;
        // The |= calls OpenBonus for each student of the page; a short-circuiting || would stop
        // after the first success.
        for (int i = PageStart(); i < PageEnd(); ++i) opened |= OpenBonus(*students_[i], i - PageStart());
        if (opened) apdat_.PlaySe(RESSOUND_SND_SE_KIRAN2);
        return opened;
    }

    void PayPage() {
        for (int i = PageStart(); i < PageEnd(); ++i) Pay(*students_[i]);
        phase_.Enter(CAMERAMOVE);
        // Also true for an empty list, where both sides are 0.
        paidOff_ = PageEnd() == students_.Size();
        if (paidOff_) ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER);
    }

    /// How far a row is from its place in the middle of the view. Each leaves a little after the one above.
    int SlideOf(int page, int row) const {
        // The count is negative for a row whose turn has not come, and the clamp below holds it
        // still until then.
        const int count = phase_.state == CAMERAMOVE ? phase_.count - ANIME_FM_EXP_CAMERAMOVE_WAIT * row : 0;
        // Halfway through, at count 10, the top row of the current page is at -435 and that of the
        // next at 870 - 435 = 435.
        return ANIME_FM_EXP_MOVEW * (page - form_.page_) -
               ANIME_FM_EXP_MOVEW * std::clamp(count, 0, ANIME_FM_EXP_CAMERAMOVE_TIME) /
                   ANIME_FM_EXP_CAMERAMOVE_TIME;
    }

    void DrawRow(Graphics& g, PlayerData& student, int page, int row) const {
        const int slide = SlideOf(page, row);
        const int x = ViewCenter() - ROW_WIDTH / 2 + slide;
        const int y = 48 + ROW_PITCH * row;
        if (x + ROW_WIDTH < 0 || x > ViewWidth()) return;

        DrawArt(g, RESRODOVOVI_IMG_SUBWINDOW_EXP_BACK, x, y);
        DrawPortrait(g, student, x, y);
        SubForm::Draw_icon(g, x + 21, y + 3, SubForm::ICON_PLAYER_DEFFENCE, student.Get_deffenceId());
        DrawText(g, student.GetFullName(), x + 38, y + 7, {.color = WHITE, .size = 9, .fit = 63});
        DrawLevel(g, student.workI_, x, y);

        DrawArt(g, RESRODOVOVI_IMG_SUBWINDOW_EXP, x + 172, y + 3);
        // Limited to the current page, so that the page sliding in does not give its gains away
        // before its own EFFADD.
        if (page == form_.page_ && phase_.state >= EFFADD) {
            const int entering =
                phase_.state == EFFADD ? Graph::Easing(-12, 0, ANIME_FM_EXP[EFFADD], phase_.count, 80) : 0;
            apdat_.Draw_plusValue(g, x + 180 + entering, y + 12, student.workI_[GAIN], DIGITS_TINY, CENTER,
                                  TINY_PLUS_FRAME, 0);
        }
        for (int i = 0; i < student.workList_.Size(); ++i) {
            const Point at = Get_fmExp_bontaiIconPos(row, i, student.workList_.Size());
            DrawBonus(g, student.workList_[i], at.x + slide, at.y);
        }
    }

    /// A figure is taller than the row, so the student stands behind its lower rim, head inside the frame.
    static void DrawPortrait(Graphics& g, PlayerData& student, int x, int y) {
        // The clip ends at y + 23 while the figure's feet are at y + 26, which cuts them off.
        const ClipScope clip(g, x + ROW_RIM, y + ROW_RIM, PORTRAIT_WIDTH, ROW_HEIGHT - 2 * ROW_RIM);
        DrawFigure(g, student, x + 11, y + 26);
    }

    void DrawLevel(Graphics& g, const Vector<int>& work, int x, int y) const {
        constexpr int BLINKS = 4;
        // The max guards the division against a requirement of 0.
        const int percent = work[SHOWN_EXP] * 100 / std::max(PlayerData::Get_nextLvUpExp(work[SHOWN_LV]), 1);
        PlayerData::Draw_lvParamStr(g, x + 109, y + 3, PlayerData::LVPARAMIDX_BATTER);
        DrawArt(g, RESRODOVOVI_IMG_LEVEL_MARK, x + 134, y + 4);
        DrawNumber(g, DIGITS_NORMAL, work[SHOWN_LV], x + 162, y + 3, RIGHT);
        UserData::Draw_meter(g, x + 116, y + 15, UserData::METERTYPE_STATUSPOSITION_LV,
                             std::clamp(percent, 0, 100));
        if (work[LEVELS_GAINED] == 0) return;
        // BLINK starts one below FMEXPLVUPEFF_TIME, so this begins at 0 and grows by one every two
        // updates. The picture alternates up to 4, then rests on frame 0.
        const int blink = (PlayerData::FMEXPLVUPEFF_TIME - work[BLINK]) / 2;
        const int frame = blink <= BLINKS && phase_.state < METER_WAIT ? blink % 2 : 0;
        DrawFrame(g, RESRODOVOVI_SEB_EXP_LVUP, frame, x + 128, y + 14);
    }

    // Pointers into the game's own players: Prepare and Pay change those objects in place.
    Vector<PlayerData*> students_;
    Phase phase_;
    bool paidOff_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeExperienceScreen(SubForm& form) {
    return std::make_unique<ExperienceScreen>(form);
}

}  // namespace game
