// The principal's office, visited from the menu or at the end of a semester.
#include <algorithm>

#include "game/state/club/association_comment_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/facilities/facility_kit.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace facility_kit;

// These are the values of select_, and CycleSelection runs from the first to the last, so a new
// button belongs between them.
enum Button { WORD, REQUEST, LEAVE };
// Compared with Get_semesterIndex(), which is why they count from 0.
enum SemesterIndex { FIRST_SEMESTER, SECOND_SEMESTER, THIRD_SEMESTER };

// Serves two kinds of visit, told apart by the form's type. A summons at the end of a semester
// changes the greeting, skips the shop's notice on entry and adds the semester's closing steps on
// leaving.
class OfficeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        CycleSelection(form_, WORD, LEAVE);
        if (form_.frame_ == 1) Enter();
        if (DecidePressed()) {
            if (form_.select_ == WORD) AskForWord();
            if (form_.select_ == REQUEST) MakeRequest();
            // Leave pops the form, so it is tested last and nothing after it in this update uses
            // form_.
            if (form_.select_ == LEAVE) Leave();
        } else if (BackPressed()) {
            // Goes the same way as the OK button, so the closing steps of a summons are not
            // skipped by backing out.
            Leave();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_TROPHY)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SCHOOL_INFO_TROPHY));
        }
    }

    void Draw(Graphics& g) override {
        // The school's status panel stands at the view's bottom-right corner, beside the window in a wide
        // view. A view of 4:3 has no room beside it, and the panel would lie over the window's right side
        // and its OK button: it is drawn first, so that the window stands over it there.
        {
            // Lives in its own block so that the shifted origin is gone before the window and its
            // contents are drawn.
            const OriginScope wholeView(g, 0, 0, false);
            Require(apdat_.frmRodovovi_).Draw_rightBtmInfo(g, form_.frame_);
        }
        apdat_.DrawWindow(g, 230, 190, 0, std::nullopt);
        SubForm::Draw_icon(g, 12, 39, SubForm::ICON_SEMESTER, udat_.Get_semesterNumber() - 1);
        DrawLabel(g, "校長室", CENTER_X, 41, {NAVY, 12, CENTER});
        DrawRoom(g);
        DrawButton(g, form_, 60, 155, 120, SubForm::SELECT_STRID_ASSOCIATIONROOM00, WORD);
        // Until the shop opens, the same button carries another caption. It can still be pressed,
        // and MakeRequest answers with an event instead of the shop.
        DrawButton(g, form_, 60, 178, 120,
                   udat_.Is_associationShop_open() ? SubForm::SELECT_STRID_ASSOCIATIONROOM01
                                                   : SubForm::SELECT_STRID_PRIPARE,
                   REQUEST);
        if (SubForm::IsExistNew_shopAssociationList()) SubForm::Draw_newMark(g, 164, 175);
        DrawBudget(g, 10, 205);
        DrawButton(g, form_, 184, 203, 46, SubForm::SELECT_STRID_OK, LEAVE);
    }

private:
    bool IsSummoned() const { return form_.type_ == SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT; }

    void Enter() {
        apdat_.PlayBgm(RESSOUND_SND_BGM_FANFARE_USHIRO);
        // The notice belongs to a visit by the player's own choice, and runs once, on the first
        // such visit that finds the shop open.
        if (!IsSummoned() && udat_.Is_associationShop_open())
            RunEventOnce(AppData::EVENT_INIT_ASSOCIATION_SHOP_OPEN_NOTICE);
    }

    void AskForWord() {
        const AssociationCommentData* comment = AssociationCommentData::Get_associationCommentData();
        // Either there is no comment or it has no message; both leave text empty and the press
        // does nothing. Inside the branch comment is therefore not null.
        if (const auto text = comment ? comment->Get_msg() : std::nullopt) {
            form_.Push(SubForm::MakeTalkForm2(*text, {}, SubForm::TALK_CHARATYPE_ASSOCIATION, 0,
                                              comment->spProcType_));
        }
    }

    void MakeRequest() {
        if (!udat_.Is_associationShop_open()) {
            apdat_.ExecEvent(AppData::EVENT_ASSOCIATION_SHOP_PRIPARE);
            return;
        }
        // The first request runs the introduction. A sponsor in the list is announced on a later
        // request, since the two cases exclude each other, so one press does not start both
        // events.
        if (!apdat_.CheckAlreadyEvent(AppData::EVENT_INIT_ASSOCIATION_SHOP)) {
            apdat_.ExecEvent(AppData::EVENT_INIT_ASSOCIATION_SHOP);
        } else if (std::ranges::count(SubForm::Get_shopAssociationList(),
                                      SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR,
                                      &SubForm::ShopAssociationRow::objType) > 0) {
            RunEventOnce(AppData::EVENT_INIT_ASSOCIATION_SHOP_SPONSOR_ARRIVE);
        }
        // Reached in every case where the shop is open, whether or not an event was started above.
        form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT, SubForm::SHOPTYPE_ASSOCIATION));
    }

    void Leave() {
        // Ends the fanfare that Enter started, for both kinds of visit.
        udat_.Play_schoolBgm();
        if (IsSummoned()) {
            // Done only after a summons; an ordinary visit must not carry out the semester's
            // update.
            AssociationCommentData::Proc_update_semester();
            const int semester = apdat_.Get_semesterIndex();
            // The first semester has no closing event here, so after it the form simply closes.
            if (semester == SECOND_SEMESTER) RunEventOnce(AppData::EVENT_INIT_SEMESTER_REPORT_FINISH2);
            if (semester == THIRD_SEMESTER) RunEventOnce(AppData::EVENT_INIT_SEMESTER_REPORT_FINISH3);
        }
        form_.Pop();
    }

    void DrawRoom(Graphics& g) const {
        constexpr Point SIZE{216, 90};
        // Everything below is placed from the room's upper left corner. The scope ends with the
        // method.
        const OriginScope corner(g, 12, 59);
        DrawImage(g, RESRODOVOVI_IMG_OFFICE, 0, 0);
        // Two outlines of one pixel around the picture: the dark one 2 px outside, the white one
        // between it and the room.
        apdat_.DrawRect(g, -2, -2, SIZE.x + 3, SIZE.y + 3, OpaqueColor(0, 47, 92));
        apdat_.DrawRect(g, -1, -1, SIZE.x + 1, SIZE.y + 1, WHITE);
        // -1 stands for no victory yet and must not be used as an index into the tournaments.
        if (const int won = udat_.paramI_[UserData::PARAMI_TOURNAMENT_LASTVICTORY]; won != -1)
            SubForm::Draw_trophy(g, 194, 40, apdat_.tournamentData_[won].trophy_);

        const auto stand = [&](int winCharaId, int facing, int x, int y) {
            SubForm::Draw_windowChara(g, winCharaId, SubForm::WINDOWCHARA_SEB_TATI, facing, 0, x, y);
        };
        stand(SubForm::WINDOWCHARA_ASSOCIATION, Player::DIRECT_DOWN_RIGHT, 76, 60);
        // Drawn after the first figure and before the other two, so the desk covers the one behind
        // it and the others stand in front.
        DrawImage(g, RESRODOVOVI_IMG_OFFICE_DESK, 44, 52);
        stand(SubForm::WINDOWCHARA_PRESIDENT, Player::DIRECT_DOWN_LEFT, 142, 78);
        stand(SubForm::WINDOWCHARA_SECRETARY, Player::DIRECT_DOWN_LEFT, 162, 80);
        SubForm::DrawFukidashi(g, SubForm::LT(IsSummoned() ? "お茶でもどうぞ" : "こんにちは"), 76, 24);
    }

    void DrawBudget(Graphics& g, int x, int y) const {
        constexpr const char* CAPTION = "今学期の部費";
        const int budget = udat_.Get_clubIncome();
        const int captionWidth = LabelWidth(g, CAPTION, FONT_SMALL);
        // The plate grows with the caption's width and the number of digits; the fixed 34 px hold
        // the icon and the margins. The amount is set from the right edge, so a longer one needs
        // this width to stay clear of the icon.
        const int width = captionWidth + DIGIT_WIDTH * AppData::GetFig(budget) + 34;
        DrawPlate(g, x, y, width);
        DrawLabel(g, CAPTION, x + 5, y + 3, {WHITE, FONT_SMALL});
        SubForm::Draw_icon(g, x + captionWidth + 9, y + 3, SubForm::ICON_MONEY, 0);
        DrawMoney(g, budget, x + width - 4, y + 3);
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeOfficeScreen(SubForm& form) {
    return std::make_unique<OfficeScreen>(form);
}

}  // namespace game
