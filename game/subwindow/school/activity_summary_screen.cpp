// What a club activity has brought. The items or the members' gains are handed over when it closes.
#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace school_kit;

constexpr int SHOWN_ROWS = 8;
constexpr int ROW_HEIGHT = 16;
/// A press meant for the run must not close the summary unseen.
constexpr int FIRST_INPUT_FRAME = 5;

/// An entry of a member's workList_.
enum { GAIN_PARAM, GAIN_AMOUNT };

// One row of the list: an item and how many of its icons were collected.
struct FoundItem {
    int id;
    int count;
};

// Init tallies the rewards, Draw lists them, and Update credits them on the closing press. Until
// that press nothing has been added to the items or the members.
class ActivitySummaryScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Item icons 7, 7 and 3 become two rows, 7 with a count of 2 and 3 with a count of 1.
        // Megaphones are counted apart and get no row.
        for (const SubForm::ActivityIcon& icon : form_.schoolActivity_anime_getIconObj) {
            if (icon.kind == SubForm::ICON_ASSIST_MEGAPHONE) ++megaphones_;
            if (icon.kind == SubForm::ICON_ITEMDATA) CountItem(icon.data);
        }
        const bool trains = activity_.bonus_type_ == ClubActivityData::BONUSITEM_TYPE_PARAMUP;
        if (trains) ListGainers();
        // Stored before the early close below, so the count reaches the activity even if the
        // summary isn't shown.
        activity_.paramI_[ClubActivityData::PARAMI_ADD_ASSISTVALUE] = megaphones_;
        // Needs both tallies finished, as RowNum() reads them. An activity with another bonus type
        // stays open without rows and waits for the press.
        if ((trains || activity_.bonus_type_ == ClubActivityData::BONUSITEM_TYPE_ITEM) && RowNum() == 0)
            Close();
    }

    void Update() override {
        ScrollByKeys(form_, RowNum(), SHOWN_ROWS);
        // Scrolling comes before this test, so the list can already be moved while closing presses
        // are ignored.
        if (form_.frame_ < FIRST_INPUT_FRAME || !(DecidePressed() || BackRepeated())) return;
        // The rewards are credited here and nowhere else in this class, directly before Close(),
        // so one press can't add them twice.
        for (const FoundItem& item : items_) apdat_.itemData_[item.id].AddItem(item.count);
        for (PlayerData* member : gainers_) {
            for (const Vector<int>& gain : member->workList_)
                member->Add_paramStatus(gain[GAIN_PARAM], gain[GAIN_AMOUNT]);
        }
        Close();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 250, 191, 0, activity_.name_);
        apdat_.DrawBox(g, 1, 73, 232, 207);
        DrawHeader(g);
        for (int i = form_.scrollValue_; i < VisibleEnd(form_, RowNum(), SHOWN_ROWS); ++i) {
            // Rows are placed relative to the scroll position: with scrollValue_ 3, row 5 is drawn
            // at 76 + 16 * 2 = 108.
            const int y = 76 + ROW_HEIGHT * (i - form_.scrollValue_);
            AddRowTouch(g, 4, y, 225, ROW_HEIGHT, i, RowNum() > SHOWN_ROWS);
            // The same test as in RowNum(), so that i is an index into the list that was counted.
            if (items_.IsEmpty()) {
                DrawGainer(g, *gainers_[i], y);
            } else {
                DrawItem(g, items_[i], y);
            }
        }
        DrawScrollBar(g, form_, 235, 74, 134, RowNum(), SHOWN_ROWS);
        AddTapToDecide();
    }

private:
    int RowNum() const { return items_.IsEmpty() ? gainers_.Size() : items_.Size(); }

    // A linear search keeps the rows in the order in which each item first appeared.
    void CountItem(int id) {
        const auto known = std::ranges::find(items_, id, &FoundItem::id);
        if (known == items_.end()) return items_.Add({id, 1});
        ++known->count;
    }

    // Sorts each member's own workList_ in place by parameter, so the icons follow one order in
    // all rows. Members without gains are left out.
    void ListGainers() {
        for (PlayerData* member : form_.playerDataList_) {
            std::ranges::sort(member->workList_, {},
                              [](const Vector<int>& gain) { return gain[GAIN_PARAM]; });
            if (!member->workList_.IsEmpty()) gainers_.Add(member);
        }
    }

    // Both ways out, the empty summary and the player's press, pass through here, so the school
    // music is started again in either case.
    void Close() {
        udat_.Play_schoolBgm();
        form_.Pop();
    }

    void DrawHeader(Graphics& g) const {
        {
            const ClipScope portrait(g, -3, 53, 30, 20);
            SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_CHEER, FACING_RIGHT, form_.frame_, 12, 79,
                                      Player::FLAG_FACE_GLAD);
        }
        DrawRemark(g, activity_.finishComment_, 23, 58, 16);
        // The count of megaphones starts 8 pixels before the plate's right end, but our tiny plus and digits
        // take 5 pixels each: the assist points and the count move left together by what the count needs
        // beyond that room, so that both stay on the plate.
        constexpr int PLATE_X = 177, PLATE_WIDTH = 54, RIM = 1, COUNT_X = 223;
        // The room is 177 + 54 - 1 - 223 = 7 pixels. A gain 17 pixels wide shifts both by 10, and
        // one of 7 or less leaves them in place.
        const int shift =
            std::max(0, COUNT_X + TinyGainWidth(g, megaphones_) - (PLATE_X + PLATE_WIDTH - RIM));
        SubForm::Draw_editCategory(g, PLATE_X, 57, "", PLATE_WIDTH);
        DrawAssistPoints(g, COUNT_X - shift, 59, RIGHT);
        DrawTinyGain(g, megaphones_, COUNT_X - shift, 65, LEFT);
    }

    void DrawItem(Graphics& g, const FoundItem& item, int y) const {
        SubForm::Draw_icon(g, 8, y + 2, SubForm::ICON_ITEMDATA, item.id);
        DrawText(g, apdat_.itemData_[item.id].name_, 28, y + 4);
        apdat_.Draw_multiValue(g, 205, y + 5, item.count, DIGITS_NORMAL, RIGHT);
        SubForm::Draw_getMark(g, 206, y + 7);
    }

    void DrawGainer(Graphics& g, PlayerData& member, int y) const {
        SubForm::Draw_schoolYear(g, 7, y + 2, member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        {
            const ClipScope face(g, 26, y - 1, 18, 15);
            DrawFigure(g, member, 35, y + 21, {.facing = FACING_RIGHT});
        }

        constexpr int GAP = 6;
        int x = 225 + GAP;
        // Laid out from the right, last gain first, so the lowest parameter ends up leftmost. The
        // extra GAP in the start value cancels the first one subtracted: a two-digit gain puts its
        // icon at 200 minus two digit widths.
        for (int i = member.workList_.Size() - 1; i >= 0; --i) {
            const Vector<int>& gain = member.workList_[i];
            x -= DIGIT_WIDTH * AppData::GetFig(gain[GAIN_AMOUNT]) + 25 + GAP;
            PlayerData::Draw_paramStatusIcon(g, x, y, gain[GAIN_PARAM]);
            apdat_.Draw_plusValue(g, x + 17, y + 2, gain[GAIN_AMOUNT], DIGITS_NORMAL, LEFT);
        }
        // The name gets what the gains leave: 56 pixels if the leftmost icon is at 100, at most
        // 74, and at least 1 when the icons reach back over the name's start.
        DrawText(g, member.GetFullName(), 44, y + 2, {.room = std::clamp(x - 44, 1, 74)});
    }

    ClubActivityData& activity_ = Require(form_.clubActivityData_);
    // An activity yields items or gains, never both.
    Vector<FoundItem> items_;
    // Points at the members themselves: Draw and Update read their workList_ again, so it must
    // stay unchanged until the summary closes.
    Vector<PlayerData*> gainers_;
    int megaphones_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeActivitySummaryScreen(SubForm& form) {
    return std::make_unique<ActivitySummaryScreen>(form);
}

}  // namespace game
