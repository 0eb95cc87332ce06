// The manager and the coach read out the final score, row by row.

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/clear_points.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "game/world/player.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace window_kit;

// INIT leads to NAME, CPOINT and SCORE for the first row, then NEXT goes back to NAME for each
// further row. After the last row comes HIGHSCORE if the record is beaten, then RESULT and END.
// The values index CLEARPOINT_ANIMETIME, so the order of both must stay the same.
enum State {
    CLEARPOINT_STATE_INIT,
    CLEARPOINT_STATE_NAME,
    CLEARPOINT_STATE_CPOINT,
    CLEARPOINT_STATE_SCORE,
    CLEARPOINT_STATE_HIGHSCORE,
    CLEARPOINT_STATE_NEXT,
    CLEARPOINT_STATE_RESULT,
    CLEARPOINT_STATE_END,
};

/// Frames, by state.
constexpr Array<int, 8> CLEARPOINT_ANIMETIME = {75, 75, 45, 45, 65, 45, 65, 9999};
/// The breath before a state's first line.
constexpr int PAUSE_TIME = 14;
// Steps per update while select is held: the 75 frames of NAME then pass in 25 updates.
constexpr int HELD_SPEED = 3;
constexpr int SINGLE_LINE_Y = 117;

void DrawLine(Graphics& g, const std::string& text, int y, int color = AppData::COLOR_BLACK) {
    g.SetColor(color);
    g.DrawString(SubForm::LT(text), CENTER_X, y, Graphics::ANCHOR_CENTER);
}

// Update moves the state, the frame count and the score through Step, while Draw only reads them.
// The scores are therefore unaffected by how often the screen is drawn.
class ClearPointScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        apdat_.PlayBgm(RESSOUND_SND_BGM_TITLE_USHIRO);
        // The old record is kept for comparison until the end, while the shown one may be replaced
        // on the way.
        shownHighScore_ = oldHighScore_ = apdat_.GetHighScore();
    }

    void Update() override {
        const int steps = canvas_.CheckKeyState(Canvas::KEY_SELECT) ? HELD_SPEED : 1;
        // Read once and handed to every step of this update. One press still cannot answer two
        // states, because a change of state resets the count and the shortest state lasts 45
        // frames against at most 3 steps.
        const bool pressed = DecidePressed();
        for (int i = 0; i < steps; ++i) Step(pressed);
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 222, 155, 0, SubForm::LT("ｸﾘｱﾎﾟｲﾝﾄ発表"));
        apdat_.DrawBox(g, 17, 93, 224, 189);
        DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK00, 30, 105);
        apdat_.DrawBox(g, 21, 97, 218, 149);
        DrawStaff(g);
        // The new record's line skips the pause and shows at once.
        if (stateCnt_ > PAUSE_TIME || state_ == CLEARPOINT_STATE_HIGHSCORE) DrawMessage(g);
        DrawScores(g);

        // Until the state has played out, a touch stands for the select key, whose holding speeds
        // up the steps. After that it decides.
        if (!IsPlayedOut()) {
            GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY | GameView::KEYID_SELECT);
            return;
        }
        if (state_ == CLEARPOINT_STATE_INIT || state_ == CLEARPOINT_STATE_SCORE ||
            state_ == CLEARPOINT_STATE_RESULT) {
            form_.Draw_btmCursor(g, 213, 179);
        }
        AddTapToDecide();
    }

private:
    bool IsPlayedOut() const { return stateCnt_ >= CLEARPOINT_ANIMETIME[state_]; }
    bool IsHighScore() const { return score_ > oldHighScore_; }

    void Change_clearPointState(State nextState) {
        state_ = nextState;
        stateCnt_ = 0;
    }

    // Counts the frame first, then adds points, then changes state. A press that comes before the
    // state has played out is dropped; after that, INIT and SCORE wait for one, and the other
    // states move on by themselves.
    void Step(bool pressed) {
        ++stateCnt_;
        // The test is for equality because SCORE keeps counting while it waits for a press: the
        // points go in on frame 45 and not again on frame 46. It comes before NextRow, which moves
        // `index_` to another row.
        if (state_ == CLEARPOINT_STATE_SCORE && stateCnt_ == CLEARPOINT_ANIMETIME[state_])
            score_ += rows_[index_].points;
        if (!IsPlayedOut()) return;
        switch (state_) {
            case CLEARPOINT_STATE_INIT:
                if (pressed) Change_clearPointState(CLEARPOINT_STATE_NAME);
                return;
            case CLEARPOINT_STATE_NAME: return Change_clearPointState(CLEARPOINT_STATE_CPOINT);
            case CLEARPOINT_STATE_CPOINT: return Change_clearPointState(CLEARPOINT_STATE_SCORE);
            case CLEARPOINT_STATE_SCORE:
                if (pressed) NextRow();
                return;
            case CLEARPOINT_STATE_HIGHSCORE: return Change_clearPointState(CLEARPOINT_STATE_RESULT);
            case CLEARPOINT_STATE_NEXT: return Change_clearPointState(CLEARPOINT_STATE_NAME);
            case CLEARPOINT_STATE_RESULT: return Conclude();
            case CLEARPOINT_STATE_END: return;
        }
    }

    // After the last row `index_` stays equal to rows_.Size(), so it no longer names a row that
    // was read out.
    void NextRow() {
        if (++index_ < rows_.Size()) return Change_clearPointState(CLEARPOINT_STATE_NEXT);
        if (!IsHighScore()) return Change_clearPointState(CLEARPOINT_STATE_RESULT);
        // Only the displayed record changes here. `oldHighScore_` must stay as it was, since
        // Conclude still compares against it.
        shownHighScore_ = score_;
        Change_clearPointState(CLEARPOINT_STATE_HIGHSCORE);
    }

    // Members are still used after form_.Pop(), so the screen has to outlive that call. The record
    // and the name beside it are set before SaveSystem, so that they are part of what is saved.
    void Conclude() {
        form_.Pop();
        udat_.Play_schoolBgm();
        apdat_.ExecEvent(AppData::EVENT_ED_2);
        // A score that misses the record, or only ties it, hears which record a new game has to beat.
        apdat_.ExecEvent(IsHighScore() ? AppData::EVENT_ED_HIGHSCORE_1 : AppData::EVENT_ED_HIGHSCORE_2,
                         AppData::CommaSeparate(score_) + "\t" + AppData::CommaSeparate(oldHighScore_));
        if (IsHighScore()) {
            apdat_.SetHighScore(score_);
            apdat_.sysSave_.strs[AppData::SYSSAVES_HIGHSCORE_NAME] = apdat_.Save().strs[AppData::SAVES_NAME];
        }
        // With select held, Update may call Step again at once; END makes those steps do nothing,
        // where RESULT would conclude a second time.
        Change_clearPointState(CLEARPOINT_STATE_END);
        apdat_.SaveSystem();
    }

    void DrawStaff(Graphics& g) const {
        const bool cheering = (state_ == CLEARPOINT_STATE_SCORE && stateCnt_ > PAUSE_TIME) ||
                              state_ == CLEARPOINT_STATE_HIGHSCORE;
        // The bound is needed because `index_` can reach CPOINT_MAX after the last row. A row
        // worth nothing gets no applause.
        const bool applauding = cheering && index_ < ClearPoints::CPOINT_MAX && rows_[index_].points != 0;
        const int pose = applauding ? Player::SEB_CHARA_APPLAUSE : Player::SEB_CHARA_WALK;
        const int cnt = applauding ? form_.frame_ : 0;
        const int face = applauding ? Player::FLAG_FACE_GLAD : 0;
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, pose, 0, cnt, 51, 181, face);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, pose, 1, cnt, 190, 181, face);
    }

    void DrawMessage(Graphics& g) const {
        switch (state_) {
            case CLEARPOINT_STATE_INIT:
                return DrawTwoLines(g, "それではさっそく", "ｸﾘｱﾎﾟｲﾝﾄの計算に入ります。", 45);
            case CLEARPOINT_STATE_NAME: return DrawTwoLines(g, rows_[index_].name, ValueText(), 45);
            case CLEARPOINT_STATE_CPOINT: return DrawLine(g, "ｸﾘｱﾎﾟｲﾝﾄに…", SINGLE_LINE_Y);
            case CLEARPOINT_STATE_SCORE: return DrawPointsAdded(g);
            case CLEARPOINT_STATE_HIGHSCORE:
                return DrawLine(g, "ハイスコア更新！", SINGLE_LINE_Y, AppData::COLOR_BLUE);
            case CLEARPOINT_STATE_NEXT: return DrawLine(g, "つづきまして…", SINGLE_LINE_Y);
            case CLEARPOINT_STATE_RESULT: return DrawTwoLines(g, "ｸﾘｱﾎﾟｲﾝﾄの計算は", "以上となります。", 40);
            case CLEARPOINT_STATE_END: return;
        }
    }

    // `secondFrom` is counted from the start of the state, not from the first line: with 45, the
    // first line shows from frame 15 and the second 30 frames later.
    void DrawTwoLines(Graphics& g, const std::string& first, const std::string& second,
                      int secondFrom) const {
        DrawLine(g, first, 105);
        if (stateCnt_ >= secondFrom) DrawLine(g, second, 127);
    }

    std::string ValueText() const {
        const std::string text =
            AppData::CommaSeparate(rows_[index_].value) + SubForm::LT(rows_[index_].unit);
        // The bonus row also tells its rate: a value of 3 is followed by (+40%).
        if (index_ != ClearPoints::CPOINT_P08_ROUND_PLAY) return text;
        return text + SubForm::LT("(+<0>%)", rows_.GetRoundPlayBonusRate());
    }

    void DrawPointsAdded(Graphics& g) const {
        const std::string points = AppData::CommaSeparate(rows_[index_].points);
        const int width = g.font_.StringWidth(points);
        // The two parts differ in colour and are drawn separately, so they are centred as one,
        // with 48 pixels allowed for the second. Points 30 wide start 39 left of the centre, or 26
        // when the language is not Japanese.
        const int x = CENTER_X - (width + 48) / 2 + (SubForm::Jp() ? 0 : 13);
        g.SetColor(AppData::COLOR_BLUE);
        g.DrawString(points, x, SINGLE_LINE_Y);
        g.SetColor(AppData::COLOR_BLACK);
        g.DrawString(SubForm::LT("点追加!!"), x + width, SINGLE_LINE_Y);
    }

    void DrawScores(Graphics& g) const {
        const bool japanese = SubForm::Jp();
        const FontScope font(g, japanese ? 12 : 11);
        const auto drawValue = [&g](int64_t value, int y) {
            // Anchored on the right, so a growing number extends to the left and its unit stays in
            // place.
            g.DrawString(SubForm::LT("<0>点", AppData::CommaSeparate(value)), 213, y, Graphics::ANCHOR_RIGHT);
        };
        // Black, for these lines stand on the window's light page, where white would not show.
        g.SetColor(AppData::COLOR_BLACK);
        g.DrawString(SubForm::LT("現在ﾎﾟｲﾝﾄ:"), japanese ? 93 : 24, 78,
                     japanese ? Graphics::ANCHOR_RIGHT : Graphics::ANCHOR_LEFT);
        drawValue(score_, 78);
        g.DrawString(SubForm::LT("ﾊｲｽｺｱ  :"), 93, 192, Graphics::ANCHOR_RIGHT);
        drawValue(shownHighScore_, 192);
    }

    // Measured once, when the screen is made, so the rows and their number stay fixed during the
    // reading.
    const ClearPoints rows_{ClearPoints::Measure()};
    State state_ = CLEARPOINT_STATE_INIT;
    int stateCnt_ = 0;
    int index_ = 0;
    // Running total of the rows whose points have been announced so far.
    int64_t score_ = 0;
    int64_t oldHighScore_ = 0;
    int64_t shownHighScore_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeClearPointScreen(SubForm& form) {
    return std::make_unique<ClearPointScreen>(form);
}

}  // namespace game
