// Shapes the captain of a new game: face, names, personality, position and starting points.
#include <algorithm>
#include <utility>

#include "game/shell/main_panel.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/school/new_game_choices.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace new_game;
using namespace school_kit;

enum {
    ROW_FACE,
    ROW_SURNAME,
    ROW_GIVEN_NAME,
    ROW_PERSONALITY,
    ROW_POSITION,
    ROW_FIRST_PARAM,
    ROW_CREATE = ROW_FIRST_PARAM + PlayerData::PARAM_STATUS_MAX,
    ROW_MAX
};

constexpr int NAME_LENGTH = 6;
constexpr PlayerData::Params PARAM_Y = {70, 87, 102, 117, 134, 149, 164, 181};
/// A new captain's values fill a meter over this range.
constexpr Array<int, 2> NEWGAME_CREATE_PARAM_BARRATE = {0, 50};
constexpr int COLUMN_X = 64;

/// The rows of a table that the player can cycle through; a choice slot holds the id of the current one.
template <class Row>
class Options {
public:
    Options(const Table<Row>& table, int slot) : slot_(slot) {
        for (const Row& row : table) {
            if (IsContinued() ? row.state_ != Row::STATE_UNFINDED : row.Check(Row::FLAG_NEWGAME_SELECTABLE))
                rows_.Add(&row);
        }
    }

    const Row& Current() const { return *rows_[Index()]; }

    const Row& Cycle(int step) {
        CaptainChoice(slot_) = rows_[(Index() + rows_.Size() + step) % rows_.Size()]->id_;
        return Current();
    }

private:
    int Index() const {
        for (int i = 0; i < rows_.Size(); ++i) {
            if (rows_[i]->id_ == CaptainChoice(slot_)) return i;
        }
        return 0;
    }

    Vector<const Row*> rows_;
    int slot_;
};

class CaptainCreationScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        KeepTitleMusicGoing();
        const auto answered = std::exchange(form_.dialog_, nullptr);
        if (answered && answered->result_ == DialogScreen::YES) {
            form_.Pop();
            return;
        }

        MoveCursorByKeys(form_, ROW_MAX, ROW_MAX);
        const int row = form_.select_;
        const bool left = canvas_.CheckKeyRepeat(Canvas::KEY_LEFT);
        const bool right = canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT);
        const bool decide = canvas_.CheckKeyRepeat(Canvas::KEY_SELECT);
        if (row >= ROW_FIRST_PARAM && row < ROW_CREATE) MovePoint(row - ROW_FIRST_PARAM, left, right);
        if (left != right) Change(row, right ? 1 : -1);
        if (decide) AskName(row);
        if ((decide && row == ROW_CREATE) || BackPressed()) Leave();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 187, 0, SubForm::LT("キャプテン作成"));
        apdat_.DrawBox(g, 11, 65, 229, 200);
        DrawFace(g);
        DrawName(g, ROW_SURNAME, 106, SubForm::Jp() ? "苗字" : "名前変更1", captain_.GetName1());
        DrawName(g, ROW_GIVEN_NAME, 123, SubForm::Jp() ? "名前" : "名前変更2", captain_.GetName2());
        DrawPersonality(g);
        DrawPosition(g);
        Fill(g, 114, 68, 112, 129, STRIPE);
        for (int param = 0; param < PlayerData::PARAM_STATUS_MAX; ++param) DrawParam(g, param);
        DrawPointsLeft(g);
        DrawButton(g, form_, LONE_BUTTON_X, 203, SubForm::SELECT_STRID_CREATE, ROW_CREATE);
    }

private:
    static void MovePoint(int param, bool take, bool give) {
        const bool canGive = PointsLeft() > 0;
        if (take && AddedPoints(param) > 0) --AddedPoints(param);
        if (give && canGive) ++AddedPoints(param);
    }

    void Change(int row, int step) {
        constexpr int POSITIONS = NEWGAME_CREATE_DEFFENCE_STR.Size();
        int& position = CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_DEFFENCE_INDEX);
        if (row == ROW_FACE) WearFace(faces_.Cycle(step));
        if (row == ROW_PERSONALITY) captain_.Set_playerPersonalityData(personalities_.Cycle(step).id_);
        if (row == ROW_POSITION) position = (position + POSITIONS + step) % POSITIONS;
    }

    void WearFace(const FaceImgData& face) {
        if (face.gender_ != captain_.GetGender() &&
            CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_CHANG_NAME2) == 0) {
            captain_.name2_ = SubForm::LT(face.gender_ == PlayerData::GENDER_MAN ? "球児" : "ゆきこ");
        }
        captain_.SetFaceImgDataId(face.id_);
        captain_.SetGender(face.gender_);
    }

    void AskName(int row) {
        if (row == ROW_SURNAME)
            AskName("主人公の苗字(全角3文字)", captain_.name1_, SubForm::WORKI_NEWGAME_CREATE_CHANG_NAME1);
        if (row == ROW_GIVEN_NAME)
            AskName("主人公の名前(全角3文字)", captain_.name2_, SubForm::WORKI_NEWGAME_CREATE_CHANG_NAME2);
    }

    void AskName(const char* label, std::string& name, int typedSlot) {
        panel_ = std::make_shared<game::MainPanel>(SubForm::LT(label), name, NAME_LENGTH);
        panel_->Show(canvas_, [this, &name, typedSlot](const std::optional<std::string>& text) {
            if (!AcceptName(form_, text, NAME_LENGTH)) return;
            name = *text;
            CaptainChoice(typedSlot) = 1;
        });
    }

    void Leave() {
        if (PointsLeft() <= 0) {
            form_.Pop();
            return;
        }
        form_.dialog_ =
            DialogScreen::MakeCarefulQuestion("主人公の振り分け値が<br>まだありますがよろしいですか");
        form_.Push(form_.dialog_);
    }

    void DrawCursor(Graphics& g, int row, int x, int y) const {
        if (form_.select_ == row) SubForm::Draw_cursor(g, x, y, form_.frame_);
    }

    static void DrawArrows(Graphics& g, int row, int leftX, int rightX, int y,
                           int kind = GameView::ID_TOUCH_BUTTON_KEY_UP) {
        SubForm::Draw_arrowButton(g, leftX, y, row * 100, true, row, 30, 10, 10, 10, false, kind);
        SubForm::Draw_arrowButton(g, rightX, y, row * 100 + 1, false, row, 10, 30, 10, 10, false, kind);
    }

    void DrawFace(Graphics& g) const {
        SubForm::Draw_editCategory(g, 15, 69, SubForm::LT("顔"), 36);
        apdat_.Draw_extendImg_yoko(g, GamePack().GetImage(RESRODOVOVI_IMG_NAME_PLATE), 77, 69, 36, 18,
                                   {0, 0, 5, 18}, {5, 0, 62, 18}, {67, 0, 5, 18});
        const bool boy = faces_.Current().gender_ == PlayerData::GENDER_MAN;
        DrawText(g, boy ? "男子" : "女子", 95, 72,
                 {boy ? AppData::COLOR_FUKIDASHI3 : AppData::COLOR_RED, FONT_SMALL, CENTER});
        DrawArrows(g, ROW_FACE, 37, 74, 87);
        DrawCursor(g, ROW_FACE, 31, 94);
        DrawFigureWithShadow(g, captain_, COLUMN_X, 102, {.flags = Player::FLAG_BODYIMG_MATCH_UNIFORM});
    }

    void DrawName(Graphics& g, int row, int y, const char* label, const std::string& name) const {
        constexpr int PLATE_X = 15, BOX_X = 58, MARK_REACH = 3;
        Fill(g, BOX_X, y, 53, 15, OpaqueColor(125, 243, 255));
        // The plate runs under the box, whose mark stands three pixels out from it: the label shrinks to
        // end short of that frame, whose line crossed the e of "Surname".
        SubForm::Draw_editCategory(g, PLATE_X, y, "", 46);
        constexpr int MIDDLE = PLATE_X + 46 / 2, ROOM = 2 * (BOX_X - MARK_REACH - 1 - MIDDLE);
        DrawText(g, label, MIDDLE, y + 3, {WHITE, FONT_SMALL, CENTER, ROOM});
        DrawText(g, name, SubForm::Jp() ? 71 : 85, y + 2,
                 {NAVY, FONT_NORMAL, SubForm::Jp() ? LEFT : CENTER, 48});
        // Only the box itself: a list's usual margins would reach over the parameters' arrows.
        GameView::AddTouch(g, GameView::ID_LIST, 58, y, 53, 15, GameView::VALUE_SELECT | row,
                           TouchOption::Create(TouchOption::FLAG_MARKER | TouchOption::FLAG_TOUCH_LIGHT)
                               ->Margin(0, 0, 0, 0));
        // Left of the plate: at its right end the hand covered the end of the label.
        DrawCursor(g, row, 14, y + 7);
    }

    void DrawPersonality(Graphics& g) const {
        // The block of icon and name may be 68 pixels wide, but our arrows, 15 pixels each, leave only the 61
        // between them: a longer English name would run under the right arrow. The name shrinks to that room.
        constexpr int ICON_ROOM = 17, LEFT_ARROW_X = 19, RIGHT_ARROW_X = 95, ARROW_WIDTH = 15, LEAST_SIZE = 6;
        constexpr int ROOM = RIGHT_ARROW_X - (LEFT_ARROW_X + ARROW_WIDTH);
        const PlayerPersonalityData& personality = personalities_.Current();
        const int size = SubForm::Get_strFitLen_fontSize(g, personality.name_, FONT_SMALL,
                                                         ROOM - ICON_ROOM + 1, LEAST_SIZE);
        const int width = TextWidth(g, personality.name_, size) + ICON_ROOM;
        const int left = COLUMN_X - width / 2;
        SubForm::Draw_icon(g, left, 142, SubForm::ICON_PERSONALITY, personality.icon_);
        DrawText(g, personality.name_, left + width, 145, {NAVY, size, RIGHT});
        DrawArrows(g, ROW_PERSONALITY, LEFT_ARROW_X, RIGHT_ARROW_X, 143);
        // Against the left arrow: further left our hand reached out of the window, as wide as it is.
        DrawCursor(g, ROW_PERSONALITY, 14, 151);
    }

    void DrawPosition(Graphics& g) const {
        SubForm::Draw_editCategory(g, 15, 161, "", 93);
        DrawText(g, "得意ポジション", 21, 164, {WHITE, FONT_SMALL});
        SubForm::Draw_icon(g, 93, 163, SubForm::ICON_DEFFENCE_SPECIALTY,
                           PlayerData::DEFFENCE_SPECIALINFO_00_GOOD);
        DrawText(g, NEWGAME_CREATE_DEFFENCE_STR[CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_DEFFENCE_INDEX)],
                 COLUMN_X, 180, {NAVY, FONT_NORMAL, CENTER});
        DrawArrows(g, ROW_POSITION, 19, 95, 179);
        DrawCursor(g, ROW_POSITION, 14, 187);
    }

    void DrawParam(Graphics& g, int param) const {
        const int y = PARAM_Y[param];
        const int value = IsContinued() ? captain_.Get_paramStatus(param) : StartingParam(param);
        const int rate = IsContinued() ? PlayerData::Get_barRate_param(value)
                                       : PlayerData::Get_barRate_param(value, NEWGAME_CREATE_PARAM_BARRATE);
        // The name shrinks to end before the left arrow, which a longer English name would run under.
        constexpr int NAME_X = 133, LEFT_ARROW_X = 159;
        PlayerData::Draw_paramStatusIcon(g, 116, y, param);
        PlayerData::Draw_paramStatusStr(g, NAME_X, y + 2, param, PlayerData::COLOR_PARAMSTATUS_STR_GRAY,
                                        LEFT_ARROW_X - NAME_X);
        constexpr int METER_X = 172;
        UserData::Draw_meter(g, METER_X, y + 1, UserData::METERTYPE_PLAYERSTATUS2, rate,
                             PlayerData::Get_meterColorIndex(param));

        // The figure stands on the meter's lower rim, as on the other pages with meters, and two pixels in:
        // from the meter's own left it lay over our meter's two-pixel frame, and a speed with its km/h ran
        // the width of the meter from frame to frame.
        constexpr int VALUE_X = METER_X + 2;
        const int added = AddedPoints(param);
        const int digits = added > 0 ? DIGITS_TINY : DIGITS_SMALL;
        if (param == PlayerData::PARAM_STATUS_04_BALLSPEED) {
            apdat_.Draw_speedValueOnRim(g, VALUE_X, y + 6, PlayerData::Get_ballSpeed_fromParam(value), digits,
                                        LEFT);
        } else {
            apdat_.DrawNumImageOnRim(g, digits, value, VALUE_X, y + 6, LEFT);
        }
        // Ending where the right arrow begins: two pixels further, "+10" stood under the arrow.
        constexpr int RIGHT_ARROW_X = 214;
        if (added > 0) DrawTinyGain(g, added, RIGHT_ARROW_X, y + 6 - GainLift(param), RIGHT);
        DrawArrows(g, ROW_FIRST_PARAM + param, LEFT_ARROW_X, RIGHT_ARROW_X, y + 1,
                   GameView::ID_TOUCH_BUTTON_KEY_ON);
        // Over the icon, pointing at the name: before the arrow it covered the name, which runs up to the
        // arrow.
        DrawCursor(g, ROW_FIRST_PARAM + param, NAME_X - 6, y + 8);
    }

    /// A ball speed and its unit take the whole meter, so the points added to it stand on the meter's upper
    /// rim, above the top of the km/h (two pixels above the figures' top) and below the meter of the row
    /// above, which ends four pixels above this row: raised five, "+10" stood over the h of the km/h.
    static int GainLift(int param) { return param == PlayerData::PARAM_STATUS_04_BALLSPEED ? 9 : 0; }

    void DrawPointsLeft(Graphics& g) const {
        Image* plate = GamePack().GetImage(RESRODOVOVI_IMG_POINTS_PLATE);
        apdat_.Draw_extendImg_yoko(g, plate, 165, 46, 60, 18, {0, 0, 7, 18}, {7, 0, 11, 18}, {18, 0, 7, 18});
        g.DrawImage(plate, 193, 46, 25, 0, 5, 18);
        constexpr int LABEL_X = 171, LABEL_GAP = 2;
        const int digits = PointsLeft() > 0 ? DIGITS_NORMAL : DIGITS_WARNING;
        const int countX = SubForm::Jp() ? 195 : 199;
        // A translated label is wider than its one kanji; it shrinks to end short of a two-figure count.
        const int room = countX - apdat_.NumImageWidth(g, digits, PointsLeft()) / 2 - LABEL_GAP - LABEL_X;
        DrawText(g, "残", LABEL_X, 49, {NAVY, FONT_SMALL, LEFT, room});
        DrawNumber(g, digits, PointsLeft(), countX, 48, CENTER);
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_POINTS_MARK, 209, 48);
    }

    PlayerData& captain_ = udat_.Get_heroData();
    Options<FaceImgData> faces_{apdat_.faceImgData_, SubForm::WORKI_NEWGAME_CREATE_FACEDATAID};
    Options<PlayerPersonalityData> personalities_{apdat_.playerPersonalityData_,
                                                  SubForm::WORKI_NEWGAME_CREATE_PERSONALITYDATAID};
    std::shared_ptr<game::MainPanel> panel_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeCaptainCreationScreen(SubForm& form) {
    return std::make_unique<CaptainCreationScreen>(form);
}

}  // namespace game
