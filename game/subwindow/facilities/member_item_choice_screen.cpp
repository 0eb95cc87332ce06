// Which items to give to a member, beside the card that shows what they would raise.
#include <algorithm>
#include <utility>

#include "game/subwindow/facilities/item_picker.h"

namespace game {
namespace {

using namespace facility_kit;

constexpr Point WINDOW{276, 188};
// In updates. Turning the page sets the count to 2, the following updates take it to 1 and 0, so
// the member cheers for two updates.
constexpr int ITEMSELECT_CHEERTIME = 2;

constexpr int CARD_X = -13;
constexpr int CARD_PITCH = 11;
// Listed from top to bottom as the card shows them. The levels follow below, so one more entry
// here moves them down by CARD_PITCH.
constexpr Array CARD_STATS = {PlayerData::PARAM_STATUS_00_STAMINA, PlayerData::PARAM_STATUS_07_CLEVER,
                              PlayerData::PARAM_STATUS_01_MEAT,    PlayerData::PARAM_STATUS_02_POWER,
                              PlayerData::PARAM_STATUS_03_SPEED,   PlayerData::PARAM_STATUS_04_BALLSPEED,
                              PlayerData::PARAM_STATUS_05_CONTROL, PlayerData::PARAM_STATUS_06_BREAKINGBALL};

// The summed raises that earn a bigger arrow
constexpr int MIDDLE_STAT_RAISE = 15;
// Experience comes in larger amounts than stats, so its middle arrow starts at ten times the
// stat's threshold. GREAT_RAISE serves both and has to stay above both middle values, since
// DrawArrow adds up the two comparisons.
constexpr int MIDDLE_EXP_RAISE = 150;
constexpr int GREAT_RAISE = 750;

/// Each chosen kind counts once, however many of it are chosen.
int Get_itemUse_paramUpSum(int paramUpType, int paramId, const Vector<ItemData*>& items) {
    int sum = 0;
    for (const ItemData* item : items) {
        // value1_ is the number chosen of this kind, and a kind with none chosen raises nothing.
        if (item->value1_ == 0) continue;
        for (const ParamUp& raise : item->Get_paramUpList_player(nullptr)) {
            // Raises of the same target add up across kinds: one kind giving 10 and another giving
            // 5 make 15, which just reaches MIDDLE_STAT_RAISE.
            if (raise.type == paramUpType && raise.paramId == paramId) sum += raise.value;
        }
    }
    return sum;
}

void DrawMarks(Graphics& g, const ItemData& item) {
    // The marker of the chosen cell is drawn over everything, and its frame reaches 2 px into the cell.
    constexpr Point MARK{3, 13};
    DrawMemberRaises(g, item, 0, 2, ItemPicker::CELL.x);
    // Both marks use the same spot, so at most one is drawn, and the new mark wins.
    if (item.new_) {
        SubForm::Draw_newMark(g, MARK.x, MARK.y);
    } else if (item.paramI_[ItemData::PARAMI_GETINFO] == 1) {
        SubForm::Draw_getMark(g, MARK.x, MARK.y);
    }
}

// The form's page_ is the index of the member on show. Drawing and item use both go through
// Member(), so turning the page changes the card, the pose and the receiver of the items together.
class MemberItemChoiceScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        members_ = udat_.playerDataList_;
        // Sorting has to come before the lookup below, because page_ counts in the sorted order.
        SubForm::Sort_playerList(members_, udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]);
        // A member who is not in the list gives -1, which becomes the first page. Setting
        // lastPage_ to the same value keeps the first update from taking the opening page for a
        // page turn and cheering.
        if (picker_.Init()) form_.page_ = lastPage_ = std::max(members_.IndexOf(form_.playerData_), 0);
    }

    void Update() override {
        // Pending uses come before any input. While the picker hands one out, the update ends
        // here, so keys, the cheer count and the picker's own step wait until none is left.
        if (const auto use = picker_.TakeNextUse(SubForm::TYPE_ITEM_ANIME)) {
            use->playerData_ = &Member();
            // Counted once for each form that is pushed, whatever number of pieces it uses.
            ++Member().paramI_[PlayerData::PARAMI_RECENT_ITEMUSENUM_MONTH1];
            form_.Push(use);
            return;
        }
        if (form_.frame_ == 1) RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_ITEM_SELECT);
        // Compares with the page of the previous update, so lastPage_ may be renewed only after
        // this line.
        cheerFrames_ = form_.page_ != lastPage_ ? ITEMSELECT_CHEERTIME : std::max(cheerFrames_ - 1, 0);
        lastPage_ = form_.page_;
        picker_.Step();

        // Read into a local first, because the next call uses up the press that this one looks at.
        const bool decide = DecideRepeated();
        // Used up here, so that the press does not reach the window that it opens.
        DecidePressed();
        if (decide) {
            picker_.Decide();
        } else if (BackPressed()) {
            // The marks are cleared on the way out, so they stay visible while the player goes on
            // choosing here.
            ItemData::Remove_newMark();
            ItemData::Remove_getMark();
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        // page_ counts from 0 and the title from 1. The tab separates the two values that fill <0>
        // and <1>: page_ 2 of 12 members reads 3/12.
        const std::string pages = std::to_string(form_.page_ + 1) + "\t" + std::to_string(members_.Size());
        apdat_.DrawWindow(g, WINDOW.x, WINDOW.y, 0, SubForm::LT("アイテムを使う <0>/<1>", pages));
        constexpr int SHORT_REACH = 1;
        SubForm::Draw_titleBarArrow(g, WINDOW.x, WINDOW.y, form_.page_, members_.Size(), false, form_.frame_,
                                    SHORT_REACH);
        DrawHeader(g, 57);
        apdat_.FillRect2(g, CARD_X - 2, 75, 75, 147, FOOTER_BLUE, WHITE);
        int y = 77;
        // Each stat is drawn at the old y while y moves on: 77, 88 and so on to 154. After the
        // eight stats y is 165, where the first level goes.
        for (const int stat : CARD_STATS) DrawStat(g, stat, std::exchange(y, y + CARD_PITCH));
        for (int level = 0; level < PlayerData::LVPARAMIDX_MAX; ++level)
            DrawLevel(g, level, y + CARD_PITCH * level);
        picker_.Draw(g);
    }

private:
    // Needs a page_ that lies inside a list with at least one member; the index is not checked
    // here.
    PlayerData& Member() const { return *members_[form_.page_]; }

    Pose MemberPose() const {
        // The greeting goes before the item's effect, so the happy face for a favorite item shows
        // once the cheer has run out.
        if (cheerFrames_ > 0)
            return {CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, 1, Player::FLAG_FACE_GLAD};
        const ItemData* item = picker_.Selected();
        return {.flags = item && item->id_ == Member().favor_itemDataId_ ? Player::FLAG_FACE_GLAD : 0};
    }

    void DrawHeader(Graphics& g, int y) const {
        PlayerData& member = Member();
        const Point feet{22, y + 22};
        DrawHeaderBar(g, CARD_X - 2, y, 268);
        SubForm::Draw_schoolYear(g, CARD_X + 2, y + 2, member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        {
            // Leaves 20 by 16 px around the head, so the body does not hang out of the header bar.
            // The block ends the clipping before the sweat is drawn, which may reach beyond it.
            const ClipScope head(g, feet.x - 10, feet.y - 22, 20, 16);
            DrawFigure(g, member, feet, MemberPose());
        }
        DrawSweat(g, member, feet, form_.frame_, Player::DIRECT_DOWN_LEFT);
        DrawHeading(g, member.GetFullName(), 36, y + 2, 112);
        UserData::Draw_meter(g, 154, y, UserData::METERTYPE_PHYSICAL_MINI, member.Get_physicalRate(false));
        SubForm::Draw_edit_order_arm(g, 170, y + 1, member.IsLeftHandPlayer());
        DrawPlaceInLineUp(g, member, 204, y + 1);
    }

    void DrawStat(Graphics& g, int stat, int y) const {
        constexpr int VALUE_RIGHT = CARD_X + 50;
        const int value = Member().Get_paramStatus(stat);
        PlayerData::Draw_paramStatusIcon_mini(g, CARD_X, y, stat);
        UserData::Draw_meter(g, CARD_X + 10, y + 1, UserData::METERTYPE_PLAYER_TRAINING_SHORT,
                             PlayerData::Get_barRate_param(value), PlayerData::Get_meterColorIndex(stat));
        DrawStatFigure(g, DIGITS_TINY, stat, value, VALUE_RIGHT, y + 1);
        SubForm::Draw_icon(g, CARD_X + 53, y, SubForm::ICON_RANK_MINI, PlayerData::Get_rank_param(value));
        DrawArrow(g, ItemData::PARAMUPTYPE_STATUSPARAM, stat, MIDDLE_STAT_RAISE, y);
    }

    void DrawLevel(Graphics& g, int level, int y) const {
        constexpr int BAR_X = CARD_X + 35, BAR_LENGTH = 22;
        const PlayerData& member = Member();
        PlayerData::Draw_lvParamStr(g, CARD_X, y, level);
        // The batter's level is no fielding position, so its line leaves the specialty's place
        // empty.
        if (level != PlayerData::LVPARAMIDX_BATTER) {
            SubForm::Draw_icon(g, CARD_X + 23, y, SubForm::ICON_DEFFENCE_SPECIALTY,
                               member.Get_deffence_specialInfo(level));
        }
        const int needed = PlayerData::Get_nextLvUpExp(member.Get_lv(level));
        // Multiplies before dividing to keep the fraction: 50 of 200 gives 50 * 22 / 200 = 5 px.
        // The test avoids a division by zero when no experience is needed, and the cap keeps a
        // surplus inside the bar.
        const int filled = needed > 0 ? std::min(member.Get_exp(level) * BAR_LENGTH / needed, BAR_LENGTH) : 0;
        Fill(g, BAR_X, y + 6, BAR_LENGTH + 2, 4, OpaqueColor(23, 34, 53));
        if (filled > 0) Fill(g, BAR_X + 1, y + 7, filled, 2, OpaqueColor(69, 255, 2));
        member.Draw_deffenceLv(g, BAR_X + BAR_LENGTH + 2, y, level, DIGITS_TINY, RIGHT, -1, -2);
        DrawArrow(g, ItemData::PARAMUPTYPE_LVPARAM, level, MIDDLE_EXP_RAISE, y);
    }

    void DrawArrow(Graphics& g, int paramUpType, int paramId, int middleRaise, int y) const {
        const int sum = Get_itemUse_paramUpSum(paramUpType, paramId, picker_.Items());
        if (sum == 0) return;
        // The two comparisons add up to the frame: for a stat, 10 gives 0, 20 gives 1 and 800
        // gives 2. The arrow stands 1 px higher for five of every ten frames.
        DrawFrame(g, RESRODOVOVI_SEB_RAISE_ARROW, (sum >= middleRaise) + (sum >= GREAT_RAISE), CARD_X + 62,
                  y - form_.frame_ / 5 % 2);
    }

    // The picker owns the choice of items. DrawMarks is handed to it so that the cells carry this
    // screen's raises and marks.
    ItemPicker picker_{form_, {{63, 75}, 3, DrawMarks}};
    Vector<PlayerData*> members_;
    int lastPage_ = 0;
    /// Left of the greeting with which a member comes up.
    int cheerFrames_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMemberItemChoiceScreen(SubForm& form) {
    return std::make_unique<MemberItemChoiceScreen>(form);
}

}  // namespace game
