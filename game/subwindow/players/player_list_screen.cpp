// The list of club members. Its type says who is listed and what picking one of them does.
#include <algorithm>
#include <utility>

#include "game/state/club/event_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant.h"
#include "game/subwindow/match/line_up_editor.h"
#include "game/subwindow/players/player_list_pages.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/screen_kit.h"
#include "game/subwindow/players/training_ground.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace player_kit;

using namespace training_ground;

// Must equal the number of FirstColumn values in player_list_pages.cpp, where 0, 1 and 2 are
// school year, line-up and stamina.
constexpr int FIRST_COLUMN_KINDS = 3;
// Both ends count, hence the + 1. MoveIn adds a random offset to the first id, so the ids in
// between must be consecutive.
constexpr int DORMITORY_REMARKS =
    AppData::EVENT_IN_DORMITORY_COMMENT04 - AppData::EVENT_IN_DORMITORY_COMMENT00 + 1;

bool IsTraining(const PlayerData* member) {
    return std::ranges::any_of(ActiveSlots(), [&](int slot) { return SlotMember(slot) == member; });
}

// One screen for several list types. Init narrows and orders members_ by type, Update moves
// through it, and Pick acts on the chosen member by the same type. A new type that needs its own
// behaviour therefore needs a case in both switches.
class PlayerListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        switch (form_.type_) {
            // Returns instead of breaking, so this list keeps the form's own page rather than the
            // remembered one, and the order it was given.
            case SubForm::TYPE_PLAYER_INFOALL_JOINCLUB: return InitNewMembers();
            case SubForm::TYPE_PLAYER_INFOALL_BENCH: InitBench(); break;
            case SubForm::TYPE_PLAYER_INFOALL_DORMITORY: InitResidents(); break;
            case SubForm::TYPE_TRAINING_SELECT_PLAYER: InitPartners(); break;
            case SubForm::TYPE_ITEM_PLAYER_LIST: InitReceivers(); break;
            default: Sort();
        }
        form_.page_ = SubForm::PLAYERINFOALL_NEWVER_PAGE_SAVE;
    }

    void Update() override {
        // The flag was set when the sort screen was pushed. The next update here applies the
        // chosen order once and handles no keys in that round.
        if (std::exchange(isSorting_, false)) return Sort();
        TurnPageByKeys(form_, SubForm::PLAYERINFOALL_NEWVER_PAGE_MAX);
        MoveCursorByKeys(form_, members_.Size(), PLAYER_LIST_ROWS,
                         form_.type_ == SubForm::TYPE_PLAYER_INFOALL_JOINCLUB);
        // Stored on each regular update, after the page keys, so the next list opens on the tab
        // last seen.
        SubForm::PLAYERINFOALL_NEWVER_PAGE_SAVE = form_.page_;
        if (DecidePressed()) {
            // Indexes below the size are members. In the list of new members anything beyond is
            // the button, which closes it; in other lists, such as an empty one, deciding there
            // does nothing.
            if (form_.select_ < members_.Size()) return Pick(*members_[form_.select_]);
            if (form_.type_ == SubForm::TYPE_PLAYER_INFOALL_JOINCLUB) Close();
        } else if (BackPressed()) {
            Close();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
            int& shown = udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_INFOCHANGEID];
            shown = (shown + 1) % FIRST_COLUMN_KINDS;
        } else if (canvas_.CheckKeyPulse(Canvas::KEY_SOFT3)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SORT));
            isSorting_ = true;
        }
    }

    void Draw(Graphics& g) override { DrawPlayerList(g, form_, members_, IsMatchBench()); }

private:
    // Only the order of members_ changes. select_ is not adjusted, so after a new sort the cursor
    // stays on its row, whoever now stands there.
    void Sort() { SubForm::Sort_playerList(members_, udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]); }

    // Takes the members from the form instead of the club, resets the first column to the school
    // year and starts on the button.
    void InitNewMembers() {
        members_ = form_.playerDataList_;
        udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_INFOCHANGEID] = 0;
        form_.select_ = SELECT_ROGER;
    }

    void InitBench() {
        // A defence id of -1 means no place in the field, so those who stay are the bench.
        members_.RemoveIf([](const PlayerData* member) { return member->Get_deffenceId() != -1; });
        if (members_.IsEmpty()) return Refuse(AppData::EVENT_NOT_BENCHMEMBER);
        Sort();
    }

    void InitResidents() {
        Sort();
        // Done after sorting, which would move the student away from the top again. Removal comes
        // first so that nobody is listed twice, and a student who is not in the list is not added.
        if (members_.RemoveElement(form_.playerData_)) members_.InsertElementAt(form_.playerData_, 0);
        form_.btmStr_ = SubForm::LT("誰を入寮させますか");
    }

    void InitPartners() {
        // The slot's present student would also be dropped by IsTraining, so the filter takes them
        // out in either case and the next line puts them back exactly once.
        members_.RemoveIf(
            [this](const PlayerData* member) { return member == form_.playerData_ || IsTraining(member); });
        if (form_.playerData_) members_.InsertElementAt(form_.playerData_, 0);
        Sort();
        form_.select_ = std::max(members_.IndexOf(form_.playerData_), 0);
        // Places the selected student on the last visible row: index 9 scrolls by 3 and shows 3 to
        // 9. Indexes up to 6 need no scrolling.
        form_.scrollValue_ = std::max(form_.select_ - (PLAYER_LIST_ROWS - 1), 0);
        form_.btmStr_ = SubForm::LT("特別練習する選手を選びましょう!");
    }

    void InitReceivers() {
        if (!ItemData::IsExist_haveItem()) return Refuse(AppData::EVENT_NOT_HAVEITEM);
        Sort();
        form_.btmStr_ = SubForm::LT("誰にアイテムを使いますか");
    }

    void Refuse(int event) {
        apdat_.ExecEvent(event);
        form_.Pop();
    }

    // True only while the opener still exists and is the line-up editor of a match. The greyed
    // names and the refusal in Substitute both rest on this, so they agree.
    bool IsMatchBench() const {
        const auto editor = form_.opener_.lock();
        return form_.type_ == SubForm::TYPE_PLAYER_INFOALL_BENCH && editor &&
               editor->type_ == SubForm::TYPE_PLAYER_EDIT_FROM_MATCH;
    }

    void Pick(PlayerData& member) {
        switch (form_.type_) {
            case SubForm::TYPE_PLAYER_INFOALL_BENCH: return Substitute(member);
            case SubForm::TYPE_PLAYER_INFOALL_DORMITORY: return MoveIn(member);
            case SubForm::TYPE_TRAINING_SELECT_PLAYER: return TakeSlot(member);
            case SubForm::TYPE_PLAYER_INFOALL: return Open(SubForm::TYPE_PLAYER_INFO, member);
            case SubForm::TYPE_PLAYER_INFOALL_CAPTAIN: return Open(SubForm::TYPE_PLAYER_INFO_CAPTAIN, member);
            case SubForm::TYPE_PLAYER_INFOALL_JOINCLUB:
                return Open(SubForm::TYPE_PLAYER_INFO_JOINCLUB, member);
            case SubForm::TYPE_ITEM_PLAYER_LIST: return Open(SubForm::TYPE_ITEM_SELECT, member);
        }
    }

    void Open(int type, PlayerData& member) {
        const auto window = WindowAbout(type, &member);
        // Set before the push, so the new screen has the list, in its current order, from the
        // start.
        if (type == SubForm::TYPE_PLAYER_INFO_JOINCLUB) window->playerDataList_ = members_;
        form_.Push(window);
    }

    void Substitute(PlayerData& member) {
        // During a match, someone who has already taken part is refused, and the list stays open
        // for another choice.
        if (IsMatchBench() && member.Is_matchJoin()) {
            apdat_.ExecEvent(AppData::EVENT_EDIT_MATCH_NOT_CHANGE);
            return;
        }
        const auto opener = form_.opener_.lock();
        // Requires that the opener is alive and shows a LineUpEditor, since the change is made
        // directly on that screen.
        LineUpEditor& editor = Require(dynamic_cast<LineUpEditor*>(Require(opener).GetScreen()));
        const int state = editor.GetEditState();
        if (state != LineUpEditor::EDITSTATE_MOVE)
            editor.Proc_edit_memberChange(state, editor.GetFirstChoice(), member);
        // Runs after the exchange, so the defence choice is set on a line-up that already holds
        // the new member.
        if (state == LineUpEditor::EDITSTATE_DEFFENCE) editor.SetDeffenceChoice(editor.GetFirstChoice());
        Close();
    }

    void MoveIn(PlayerData& member) {
        Require(form_.tenant_).Regist_dormitoryPlayerData(member, form_.value1_);
        const int remark = AppData::EVENT_IN_DORMITORY_COMMENT00 + GameUtil::Random(DORMITORY_REMARKS);
        apdat_.ExecuteScript(apdat_.eventData_[remark].execsScript_, true, {}, {}, 0,
                             SubForm::TALK_CHARATYPE_PLAYER, member.id_,
                             SubForm::SPPROCTYPE_CHEER | SubForm::SPPROCTYPE_FACE_GLAD);
        // Pops directly instead of through Close, so the new marks are left as they are.
        form_.Pop();
    }

    void TakeSlot(const PlayerData& member) {
        // Frees any slot the student already holds before taking the new one, so nobody trains
        // twice. Moving from slot 2 to slot 0 empties 2 and then overwrites 0; in the reverse
        // order the loop would clear the new slot too.
        for (int slot = 0; slot < SLOT_NUM; ++slot) {
            if (SlotId(slot) == member.id_) SlotId(slot) = EMPTY_SLOT;
        }
        SlotId(form_.value1_) = member.id_;
        Close();
    }

    // Leaving the list counts as having seen it, so the new marks go. New members keep theirs and
    // the school music starts instead. The item list also clears the marks on items.
    void Close() {
        if (form_.type_ == SubForm::TYPE_PLAYER_INFOALL_JOINCLUB) {
            udat_.Play_schoolBgm();
        } else {
            PlayerData::Remove_newMark();
        }
        if (form_.type_ == SubForm::TYPE_ITEM_PLAYER_LIST) {
            ItemData::Remove_newMark();
            ItemData::Remove_getMark();
        }
        form_.Pop();
    }

    // Starts with the whole club before Init narrows it. It holds pointers, so the students
    // themselves are shared with the user data, while removing or sorting entries concerns this
    // list.
    Vector<PlayerData*> members_ = udat_.playerDataList_;
    /// The sort screen lies over the list.
    bool isSorting_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakePlayerListScreen(SubForm& form) {
    return std::make_unique<PlayerListScreen>(form);
}

}  // namespace game
