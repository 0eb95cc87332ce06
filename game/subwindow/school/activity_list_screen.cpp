// The club activities on offer this semester.
#include "framework/base/string_util.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/subwindow/school/activity_stage.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/ui/rodovovi_form.h"

namespace game {

// Builds the list in display order: one-time activities, those brought by the manager, yearly
// ones, then the semester's own grouped by icon. The entries point into the game's table, so
// changes made through them reach the shared data.
Vector<ClubActivityData*> SubForm::Create_clubActivityList() {
    using Activity = ClubActivityData;
    // Also decides what gets in: a repeatable semester activity whose icon2_ is not among these
    // numbers isn't picked up by the last loop.
    constexpr Array<int, 4> SEMESTER_ICON_ORDER = {7, 8, 9, 10};
    const Table<Activity>& table = AppData::GetInstance().clubActivityData_;
    const UserData& udat = UserData::GetInstance();

    Vector<Activity*> list;
    // Goes through the whole table once per call and keeps the rows that are found, in season and
    // of the wanted kind. A semester row with value 2 passes only in semester 2, while other rows
    // pass the season test at any time.
    const auto offer = [&](bool oneTime, const auto& accepts) {
        for (Activity& row : table) {
            const bool inSeason = row.listUpType_ != Activity::LISTUPTYPE_SEMESTER ||
                                  row.listUpTypeValue_ == udat.Get_semesterNumber();
            const bool isOneTime = row.procType_ == Activity::PROCTYPE_ONETIMEONLY;
            if (row.state_ != Activity::STATE_UNFINDED && inSeason && isOneTime == oneTime && accepts(row))
                list.Add(&row);
        }
    };
    offer(true, [](const Activity&) { return true; });
    // These are taken by id as they are, without the state and season tests of offer.
    for (const int id : udat.Get_managerData().clubActivityDatas_) list.Add(&table[id]);
    offer(false, [](const Activity& row) { return row.listUpType_ == Activity::LISTUPTYPE_YEAR; });
    for (const int icon : SEMESTER_ICON_ORDER) {
        offer(false, [icon](const Activity& row) {
            return row.listUpType_ == Activity::LISTUPTYPE_SEMESTER && row.icon2_ == icon;
        });
    }
    return list;
}

namespace {

using namespace school_kit;

constexpr int SHOWN_ROWS = 8;
constexpr int ROW_HEIGHT = 16;

class ActivityListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        activities_ = SubForm::Create_clubActivityList();
        // Paired with End_dispOnlyResearchPoint in Update. Another way out of this screen would
        // need that call as well.
        RodovoviForm::Start_dispOnlyResearchPoint();
    }

    void Update() override {
        MoveCursorByKeys(form_, activities_.Size(), SHOWN_ROWS);
        if (DecidePressed()) {
            // The empty list is checked inside the branch, because select_ has no row to point to
            // then.
            if (!activities_.IsEmpty()) Choose(*activities_[form_.select_]);
        } else if (BackRepeated()) {
            ClubActivityData::Remove_newMark();
            RodovoviForm::End_dispOnlyResearchPoint();
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 250, 191, 0, " ");
        apdat_.DrawBox(g, 1, 73, 232, 209);
        DrawHeader(g);
        for (int i = form_.scrollValue_; i < VisibleEnd(form_, activities_.Size(), SHOWN_ROWS); ++i) {
            // Rows are placed relative to the scroll position: with scrollValue_ 3, row 5 is drawn
            // at 76 + 16 * 2 = 108.
            DrawRow(g, i, 76 + ROW_HEIGHT * (i - form_.scrollValue_));
        }
        DrawScrollBar(g, form_, 235, 74, 134, activities_.Size(), SHOWN_ROWS);
    }

private:
    // An activity already held this semester leads to an event instead of a second run. Otherwise
    // the cost is checked here and again on the confirmation form, which is where PayOrExplain is
    // called. The new mark goes only when that form opens, so an activity the club can't afford
    // keeps it.
    void Choose(ClubActivityData& activity) {
        if (activity.Is_act_semeter()) {
            // The event gets its two values in one string, separated by a tab: the semester
            // number, then the activity's name.
            apdat_.ExecEvent(AppData::EVENT_CLUBACTIVITY_TERM_ACTNUM1,
                             std::to_string(udat_.Get_semesterNumber()) + "\t" + activity.name_);
        } else if (CanPayOrExplain(activity.costType_, activity.Get_cost())) {
            auto confirmation = std::make_shared<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_DECIDE);
            confirmation->clubActivityData_ = &activity;
            form_.Push(confirmation);
            activity.new_ = false;
        }
    }

    void DrawHeader(Graphics& g) const {
        constexpr int TITLE_SIZE = 12;
        // The title is centred, so the icon is moved left by half the title's width and keeps its
        // distance in any language. A width of 48 puts it at 76, a width of 80 at 60.
        SubForm::Draw_icon(g, 100 - TextWidth(g, "校内活動", TITLE_SIZE) / 2, 37, SubForm::ICON_SEMESTER,
                           udat_.Get_semesterNumber() - 1);
        DrawText(g, "校内活動", CENTER_X, 40, {NAVY, TITLE_SIZE, CENTER});
        {
            // Cuts the manager's figure down to a small portrait. The braces end the clipping
            // before the remark and the column heads are drawn, which would otherwise be cut too.
            const ClipScope portrait(g, -3, 53, 30, 20);
            SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_WALK, FACING_RIGHT, 0, 12, 78);
        }
        DrawRemark(g, "活動を選んでください", 21, 58, 13);
        SubForm::Draw_editCategory(g, 125, 57, SubForm::LT("希望者"), 47);
        SubForm::Draw_editCategory(g, 184, 57, "", 47);
        DrawText(g, StringUtil::Replace(SubForm::LT("<0>費用"), "<0>", activity_stage::DiscountMark()), 207,
                 60, {WHITE, FONT_SMALL, CENTER});
    }

    void DrawRow(Graphics& g, int index, int y) const {
        const ClubActivityData& activity = *activities_[index];
        const bool done = activity.Is_act_semeter();
        // The highlight goes first so that it lies under the row's icon and text. The cursor is
        // drawn last, on top of them.
        if (index == form_.select_) Fill(g, 4, y, 225, ROW_HEIGHT, AppData::COLOR_SELECT);
        AddRowTouch(g, 4, y, 225, ROW_HEIGHT, index, activities_.Size() > SHOWN_ROWS, true);
        SubForm::Draw_icon(g, 5, y + 1, SubForm::ICON_CLUBACTIVITY2_16_16, activity.id_);
        if (activity.IsNew()) SubForm::Draw_newMark(g, 5, y + 10);
        // Centred by its letters' ink: three pixels down, the tail of the y in "Welcome Party" hung into the
        // lower line of the row's mark.
        const int nameTop =
            SubForm::Get_strInkCentredTop(g, activity.name_, FONT_NORMAL, y + ROW_HEIGHT / 2 - 1);
        DrawText(g, activity.name_, 25, nameTop, {.color = done ? AppData::COLOR_GRAY : BLACK, .room = 102});
        // A finished activity shows the assist points it brought where the applicants would stand,
        // and a note in place of the cost.
        if (done) {
            DrawAssistWon(g, activity.paramI_[ClubActivityData::PARAMI_ADD_ASSISTVALUE], y);
            DrawText(g, "実行済み", 227, y + 3, {AppData::COLOR_GRAY, FONT_NORMAL, RIGHT});
        } else {
            DrawApplicants(g, activity.applicantList_, y);
            activity_stage::DrawCost(g, activity, 223, y + 4);
        }
        if (index == form_.select_) SubForm::Draw_cursor(g, -1, y + 8, form_.frame_);
    }

    void DrawAssistWon(Graphics& g, int points, int y) const {
        // The block grows by one digit width per digit and spreads evenly to both sides, with the
        // icon at its left end and the number at its right.
        const int width = DIGIT_WIDTH * AppData::GetFig(points) + 21;
        SubForm::Draw_icon(g, 145 - width / 2, y + 3, SubForm::ICON_ASSIST_MEGAPHONE, 0);
        apdat_.Draw_plusValue(g, 147 + width / 2, y + 4, points, DIGITS_NORMAL, RIGHT);
    }

    static void DrawApplicants(Graphics& g, const Vector<PlayerData*>& applicants, int y) {
        constexpr int PITCH = 15;
        // Keeps the faces centred around 149 for any number of applicants. One stands at 156 - 7 =
        // 149; three stand at 134, 149 and 164.
        int x = 156 - PITCH * applicants.Size() / 2;
        for (PlayerData* applicant : applicants) {
            // The feet are at y + 20 but the clip ends at y + 16, so the lower part of the figure
            // is cut off and stays out of the next row.
            const ClipScope face(g, x - 9, y - 2, 18, 18);
            DrawFigure(g, *applicant, x, y + 20, {CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN});
            x += PITCH;
        }
    }

    Vector<ClubActivityData*> activities_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeActivityListScreen(SubForm& form) {
    return std::make_unique<ActivityListScreen>(form);
}

}  // namespace game
