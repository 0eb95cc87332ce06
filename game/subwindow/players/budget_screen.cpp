// The review of next semester's budget. It cannot be left without the money being paid.
#include <cstdlib>

#include "game/state/club/sponsor_data.h"
#include "game/state/facilities/tenant.h"
#include "game/subwindow/players/budget_report.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{320, 192};
constexpr ListLayout LIST{.x = 9, .y = 39, .width = 294};
constexpr int CHANGE_LEFT = 192;
constexpr int MONEY_LEFT = 238;
constexpr int MONEY_RIGHT = 300;
constexpr int GOLD_TROPHY = 4;

/// What the money column shows.
enum class Money { CHANGE, NOTHING, SLIDING_IN, AMOUNT };

struct Phase {
    Money shows;
    int frames;
};

// The changes blink three times, then the amounts slide in and rest, 93 frames in total. phase_
// indexes this table and ends equal to its size, so it must be checked with IsSettled before being
// used as an index.
constexpr Array<Phase, 8> SEMESTERREPORT_ANIME = {
    {Money::CHANGE, 12}, {Money::NOTHING, 8}, {Money::CHANGE, 10},     {Money::NOTHING, 8},
    {Money::CHANGE, 20}, {Money::NOTHING, 4}, {Money::SLIDING_IN, 16}, {Money::AMOUNT, 15}};

int DigitsFor(int number) {
    return number < 0 ? DIGITS_WARNING : DIGITS_NORMAL;
}

std::string MoneyText(int amount) {
    return SubForm::YEN(UserData::STR_UNITS_OF_MONEY, amount);
}

// People and points have their own drawing calls; levels, facilities and sponsors fall to the
// plain number. The quantity ends at `right`, and its top lies 5 pixels above the row's middle.
void DrawQuantity(Graphics& g, BudgetReport::Source source, int quantity, int right, int mid, int digits) {
    AppData& apdat = AppData::GetInstance();
    switch (source) {
        case BudgetReport::PLAYERNUM:
        case BudgetReport::FAN: return apdat.Draw_humanNum(g, right, mid - 5, quantity, digits, RIGHT);
        case BudgetReport::NAMEVALUE: return apdat.Draw_ptValue(g, right, mid - 5, quantity, digits, RIGHT);
        default: return apdat.DrawNumImage(g, digits, quantity, right, mid - 5, 0, RIGHT);
    }
}

// Draws the quantity to the left of CHANGE_LEFT and its change to the right. A change of zero
// becomes a dash at (192 + 238) / 2 = 215, and nothing more is drawn.
void DrawValueAndChange(Graphics& g, const BudgetReport::Row& row, int mid) {
    const bool isLevel = row.source == BudgetReport::SCHOOLPOINT;
    // The label gives way to longer numbers: when GetFig returns 2 it stands at 192 - 18 - 16 =
    // 158, when it returns 1 at 166.
    if (isLevel)
        DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, CHANGE_LEFT - 18 - 8 * AppData::GetFig(row.value), mid);
    DrawQuantity(g, row.source, row.value, CHANGE_LEFT - 3, mid, DIGITS_NORMAL);
    if (row.valueChange == 0) return DrawDash(g, (CHANGE_LEFT + MONEY_LEFT) / 2, mid);
    // The number is drawn without a sign, as the arrow beside it shows the direction. A level
    // keeps the normal digits even when it has fallen.
    DrawQuantity(g, row.source, std::abs(row.valueChange), MONEY_LEFT - 10, mid,
                 isLevel ? DIGITS_NORMAL : DigitsFor(row.valueChange));
    DrawMark(g, row.valueChange > 0 ? RESRODOVOVI_IMG_SUBWINDOW_UPARROW : RESRODOVOVI_IMG_SUBWINDOW_UPARROW01,
             MONEY_LEFT - 9, mid);
}

class BudgetScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Input is ignored until the animation has run out, so the money cannot be paid before the
    // amounts have been shown. Deciding takes precedence over switching the column.
    void Update() override {
        if (!IsSettled()) {
            Animate();
        } else if (DecidePressed()) {
            Pay();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
            showsChanges_ = !showsChanges_;
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "次学期部費の審査");
        window.DrawSemesterIcon(g);
        DrawCategory(g, "内訳", LIST.x, 28, CHANGE_LEFT - LIST.x - 1);
        DrawCategory(g, "前学期比", CHANGE_LEFT, 28, MONEY_LEFT - CHANGE_LEFT);
        DrawCategory(g, "小計", MONEY_LEFT + 1, 28, 64);
        DrawBox(g, {6, 36, 300, 131});
        LIST.DrawGrid(g, {CHANGE_LEFT, MONEY_LEFT});
        LIST.DrawRows(form_, report_.rows.Size(),
                      [&](int index, int mid) { DrawRow(g, report_.rows[index], mid); });
        LIST.DrawScrollBar(g, report_.rows.Size(), GameView::VALUE_VALUE2);
        DrawFooter(g);
        AddTapToDecide();
    }

private:
    bool IsSettled() const { return phase_ == SEMESTERREPORT_ANIME.Size(); }

    // The previous total. Pay measures the increase against it, and the footer shows it while the
    // animation runs.
    int LastBudget() const {
        return udat_
            .semesterReportP_[UserData::SEMESTERREPORTPIDX_PRI_VALUE][UserData::SEMESTERREPORTPIDX2_TOTAL];
    }

    // Moves the animation on by one frame. A phase of 12 frames ends on the twelfth call, when the
    // counter restarts for the next one.
    void Animate() {
        if (form_.frame_ == 1) apdat_.PlayBgm(RESSOUND_SND_BGM_FANFARE_USHIRO);
        if (++phaseCnt_ < SEMESTERREPORT_ANIME[phase_].frames) return;
        ++phase_;
        phaseCnt_ = 0;
        // The label appears at the moment Update begins to accept it.
        if (IsSettled()) {
            form_.SetSoftLabel(AppData::softLabels_[AppData::SOFT_CHANGE],
                               AppData::softLabels_[AppData::SOFT_NONE]);
        } else if (MoneyShown() == Money::SLIDING_IN) {
            // Reached only on the frame in which a phase begins, so the sound plays once and not
            // throughout the slide.
            apdat_.PlaySe(RESSOUND_SND_SE_PURIN_A);
        }
    }

    // The windows come up in the order in which they are pushed.
    void Pay() {
        // Read once, so that the comparison, the payment and the messages all use the same figure.
        const int budget = udat_.Get_clubIncome();
        // The event is raised for a rise alone. With 500 last time and 800 now, its arguments are
        // 300 and 800, separated by a tab; an equal or smaller budget is paid without it.
        if (const int increase = budget - LastBudget(); increase > 0) {
            apdat_.ExecEvent(AppData::EVENT_SEMESTERREPORT_ADD_CLUBINCOME,
                             MoneyText(increase) + "\t" + MoneyText(budget));
        }
        apdat_.AddMoney(budget, UserData::RECORD_ID_CLUBINCOME);
        apdat_.AddPopupMessage(UserData::POPUPID_GET_CLUBINCOME, MoneyText(budget));
        // Must follow the comparison above, which still needs the figures from before this update.
        udat_.Update_semesterReportValue();
        apdat_.ExecEvent(AppData::EVENT_SEMESTERREPORT_BATTINGRATE_ORDER);
        // The batting ranking comes next, and this form is popped only after everything has been
        // queued and settled.
        apdat_.Push(std::make_shared<SubForm>(SubForm::TYPE_SEMESTER_REPORT_BATTINGRATE_ORDER));
        Tenant::Proc_getBonusItem_collectAll();
        udat_.Set_semesterReport_sponsor(nullptr);
        form_.Pop();
    }

    // What the column shows now: the current phase while animating, afterwards the player's
    // choice. The early return also keeps phase_ from indexing past the end of the table.
    Money MoneyShown() const {
        if (!IsSettled()) return SEMESTERREPORT_ANIME[phase_].shows;
        return showsChanges_ ? Money::CHANGE : Money::AMOUNT;
    }

    void DrawRow(Graphics& g, const BudgetReport::Row& row, int mid) const {
        // The basic budget and a tournament win have no quantity, so their names may run on into
        // the empty columns: 157 pixels of room instead of 117.
        const bool hasValue = row.source != BudgetReport::BASE && row.source != BudgetReport::WIN_TOURNAMENT;
        DrawSourceIcon(g, row, 11, mid);
        Write(g, row.name, 32, mid, {.room = hasValue ? 117 : 157});
        if (hasValue) DrawValueAndChange(g, row, mid);
        DrawMoney(g, row, mid - 5);
    }

    // Growth shows in the picture too: the secretary cheers with the running frame, otherwise she
    // gets the walking pose at count 0. The captain's face can also be downcast, when members have
    // left.
    void DrawSourceIcon(Graphics& g, const BudgetReport::Row& row, int x, int mid) const {
        const auto drawCharacter = [&](int who, int pose, int count) {
            DrawHead(g, x, mid, [&](int feetX, int feetY) {
                SubForm::Draw_windowChara(g, who, pose, 0, count, feetX, feetY);
            });
        };
        const bool grew = row.valueChange > 0;
        switch (row.source) {
            case BudgetReport::BASE:
                return drawCharacter(SubForm::WINDOWCHARA_ASSOCIATION, SubForm::WINDOWCHARA_SEB_TATI, 0);
            case BudgetReport::FAN:
            case BudgetReport::NAMEVALUE:
                return drawCharacter(SubForm::WINDOWCHARA_SECRETARY,
                                     grew ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK,
                                     grew ? form_.frame_ : 0);
            case BudgetReport::PLAYERNUM:
                return DrawFace(g, udat_.Get_captainData(), x, mid,
                                grew                  ? Mood::PLEASED
                                : row.valueChange < 0 ? Mood::DOWNCAST
                                                      : Mood::NORMAL,
                                form_.frame_);
            case BudgetReport::TENANTNUM: return DrawIcon(g, SubForm::ICON_TENANTDATA, 0, x + 1, mid);
            case BudgetReport::SCHOOLPOINT:
                return DrawIcon(g, SubForm::ICON_RESEARCH_EXISTBACK, UserData::RESEARCHP_STUDY, x + 1, mid);
            case BudgetReport::SPONSOR:
                // The id serves as an index here, which relies on sponsorData_ being held in the
                // order of its ids. The same goes for the 0 that stands for no sponsor, although
                // no sponsor row is listed then.
                return DrawIcon(g, SubForm::ICON_SPONSOR, apdat_.sponsorData_[report_.sponsorId].charaIndex_,
                                x + 1, mid);
            case BudgetReport::WIN_TOURNAMENT:
                return DrawIcon(g, SubForm::ICON_TROPHY, GOLD_TROPHY, x + 2, mid);
        }
    }

    // Draws whatever MoneyShown calls for, aligned to MONEY_RIGHT. Amounts lose their sign and
    // rely on the warning digits to mark a negative one.
    void DrawMoney(Graphics& g, const BudgetReport::Row& row, int y) const {
        constexpr int SLIDE = 12;
        const auto drawAmount = [&](int top) {
            apdat_.Draw_money(g, MONEY_RIGHT, top, std::abs(row.amount), DigitsFor(row.amount), RIGHT);
        };
        switch (MoneyShown()) {
            case Money::NOTHING: return;
            case Money::AMOUNT: return drawAmount(y);
            case Money::CHANGE:
                // No change counts as plus zero. A fall is negated first, so the minus call
                // receives a positive number.
                if (row.amountChange >= 0)
                    return apdat_.Draw_plusMoney(g, MONEY_RIGHT, y, row.amountChange, DIGITS_NORMAL, RIGHT);
                return apdat_.Draw_minusMoney(g, MONEY_RIGHT, y, -row.amountChange, DIGITS_WARNING, RIGHT);
            case Money::SLIDING_IN:
                // Clips to a band 10 pixels high, so the amount emerges from the row's lower edge
                // instead of crossing the row below. This case has to stay last: it declares a
                // variable without braces, and a later label would jump past its initialisation.
                const ClipScope band(g, MONEY_LEFT, y, SIZE.x - MONEY_LEFT, 10);
                // At count 0 the amount lies 12 pixels down, outside the band and thus hidden; at
                // 8 of 16 frames it is 6 down, at 15 it is 1 down, and the next phase draws it in
                // place.
                return drawAmount(y + SLIDE - SLIDE * phaseCnt_ / SEMESTERREPORT_ANIME[phase_].frames);
        }
    }

    void DrawFooter(Graphics& g) const {
        constexpr int MID = 178;
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_ASSOCIATION, report_.comment.pose, 0, form_.frame_,
                                  15, 188);
        DrawSpeech(g, report_.comment.text, 24, MID, 143);
        DrawBand(g, {181, MID - 9, 85, 19});
        Write(g, "合計", 185, MID, {.color = YELLOW});
        // The old total stands until the animation ends and then jumps to the new one, together
        // with the button that shows deciding is possible.
        apdat_.Draw_money(g, 263, MID - 5, IsSettled() ? udat_.Get_clubIncome() : LastBudget(), DIGITS_GOLD,
                          RIGHT);
        if (IsSettled()) DrawButton(g, form_, SubForm::SELECT_STRID_ROGER, 0, 276, 169, 39);
    }

    // Compiled once, when the screen is built, and kept. Compile clears the tournaments' marks, so
    // repeating it while drawing would lose the rows of the wins.
    const BudgetReport report_ = BudgetReport::Compile();
    int phase_ = 0;
    int phaseCnt_ = 0;
    // False matches the last phase, which already shows amounts, so the column does not change
    // when the animation settles.
    bool showsChanges_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeBudgetScreen(SubForm& form) {
    return std::make_unique<BudgetScreen>(form);
}

}  // namespace game
