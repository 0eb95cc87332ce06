#pragma once

// The line-up editor: an overview between the fielding panel on its left and the batting order on its right.
// Every change goes into the club's line-up at once. Each group names the file that holds its bodies.

#include "game/subwindow/match/line_up_editor.h"
#include "game/subwindow/match/match_kit.h"

namespace game {

class LineUpScreen : public SubScreen, public LineUpEditor {
public:
    static constexpr int PANEL_WIDTH = 290;

    enum TopChoice {
        EDITTOP_SELECT_00_TO_DEFFENCE,
        EDITTOP_SELECT_01_TO_ORDER,
        EDITTOP_SELECT_02_CHANGE_DISP,
        EDITTOP_SELECT_03_TO_PITCHER,
        EDITTOP_SELECT_04_CHANGE_FORMATION,
        EDITTOP_SELECT_05_ALLINFO
    };
    /// Of both editing panels; 0 to 8 are their rows and positions.
    enum PanelChoice {
        SELECT_DECIDE = 10,
        SELECT_DECIDE_TOPBAR,
        SELECT_BENCH,
        SELECT_RETURN,
        SELECT_CHANGE_DISP,
        SELECT_RECOMMEND,
        SELECT_FORMATION,
        SELECT_ALLINFO
    };

    /// Lets drawing leave the panels' column while it lives.
    class OutsideColumn : ClipScope {
    public:
        explicit OutsideColumn(Graphics& g) : ClipScope(g) {
            g.SetClip(0, 0, match_kit::ViewWidth(), match_kit::ViewHeight());
        }
    };

    // ---- States and changes: line_up_screen.cpp ----
    using SubScreen::SubScreen;
    void Init() override;
    void Update() override;
    int* TouchCell(int kind) override;
    int GetEditState() const override { return state_.state; }
    int GetFirstChoice() const override { return select1_; }
    void SetDeffenceChoice(int positionId) override { deffence_.select = positionId; }
    void Proc_edit_memberChange(int editState, int select1, PlayerData& bench_playerData) override;

    // ---- The frame round the panels: line_up_frame.cpp ----
    void Draw(Graphics& g) override;

private:
    static constexpr int EDITSTATEMOVE_TIME = 5;
    static constexpr int EDITORDERMOVETIME_LASTWAIT = 3;
    static constexpr int EDIT_FORMATION_JUMPTIME = 4;

    enum Step { CHOOSE_FIRST, CHOOSE_SECOND, EXCHANGE };
    /// What the plates over the fielders say.
    enum PlateInfo { NAME, SCHOOLYEAR, BATTERLV, DEFFENCELV, PHYSICAL, PLATEINFO_MAX };
    enum OrderColumns { RECORDS, ABILITIES, FIELDING_LEVELS, ORDERCOLUMNS_MAX };
    enum Side { LEFT_SIDE, RIGHT_SIDE };

    struct Panel {
        void NextDisplay() { disp = (disp + 1) % dispNum; }

        /// The GameView::VALUE_ kind of its regions.
        const int touchKind;
        const int dispNum;
        int select = 0;
        int disp = 0;
    };

    // line_up_screen.cpp
    bool InMatch() const { return form_.type_ == SubForm::TYPE_PLAYER_EDIT_FROM_MATCH; }
    static bool IsEdit_matchChangePlayerOk();
    bool CanChange() const { return !InMatch() || IsEdit_matchChangePlayerOk(); }
    /// The overview is about the batter due up, not the pitcher.
    bool FeaturesBatter() const;
    PlayerData* FeaturedMember() const;
    Panel& ShownPanel();
    /// What the arrow keys walk in the shown panel, in the lines that the panel draws them in.
    Vector<Vector<int>> ChoiceLines() const;
    PlayerData* MemberAt(int editState, int index) const;
    void Change_editState(int state, bool move);
    void RunTutorials();
    void DecideOnTop();
    void DecideOnPanel();
    void ChooseMember(int index);
    void GoBack();
    void Close();
    void OpenBench();
    void ChangeFormation();
    void Exchange();
    void FinishChange();
    int Get_editOrderMoveTime() const;

    // line_up_frame.cpp
    void DrawTitle(Graphics& g) const;
    void DrawPanel(Graphics& g, int editState, int baseX) const;
    void Draw_edit_top_cursor(Graphics& g) const;
    void DrawSideArrow(Graphics& g, Side side, int value) const;
    void DrawTab(Graphics& g, Side side, const std::string& caption, int value) const;
    void AddRegion(Graphics& g, int kind, int x, int y, int w, int h, int value,
                   TouchOption* option = nullptr) const;
    void DrawOption(Graphics& g, const Panel& panel, int optionType, int choice, int x, int y) const;
    void DrawPanelOptions(Graphics& g, const Panel& panel, int baseX) const;
    /// Draws a member in `pose`, or hopping after a change of formation, and answers with the hop's offset.
    int DrawMember(Graphics& g, PlayerData& member, Point at, match_kit::Pose pose) const;
    /// A member on the field under a name plate, which is a frame of EDIT_NAMEPLATE.
    void DrawFielder(Graphics& g, PlayerData& member, Point at, const match_kit::Pose& pose, int plate,
                     int info) const;
    void DrawPlateInfo(Graphics& g, const PlayerData& member, Point at, int info) const;
    std::string HelpText(const char* firstChoice, const char* secondChoice) const;
    bool IsExchanging(int index) const;
    /// The places 0 to 8, those of a running exchange last.
    Vector<int> DrawingOrder() const;
    int ExchangeTarget(int index) const { return index == select1_ ? select2_ : select1_; }
    /// One coordinate of a member who changes places within `moveTime`.
    int Exchanged(int from, int to, int moveTime) const;

    // line_up_overview.cpp
    void Draw_edit_top(Graphics& g, int baseX) const;
    void DrawSmallField(Graphics& g, int baseX) const;
    void DrawOrderList(Graphics& g, int baseX) const;
    /// Frames the field or the order while the keys have it chosen.
    void DrawTopChoiceFrame(Graphics& g, int choice, int x, int y, int w, int h) const;
    void DrawFeaturedMember(Graphics& g, PlayerData& member, int baseX) const;
    void DrawTopButtons(Graphics& g, int baseX) const;

    // line_up_batting_order.cpp
    void Draw_edit_order(Graphics& g, int baseX) const;
    void DrawOrderHeadings(Graphics& g, int baseX) const;
    void DrawOrderRow(Graphics& g, PlayerData& member, int slot, int baseX) const;
    void DrawOrderColumns(Graphics& g, const PlayerData& member, int x, int y) const;

    // line_up_fielding.cpp
    int Get_editDeffenceMoveTime() const;
    void Draw_edit_deffence(Graphics& g, int baseX) const;
    void DrawPosition(Graphics& g, PlayerData& member, int position, int baseX) const;
    void DrawCards(Graphics& g, int baseX) const;
    void DrawCard(Graphics& g, Side side, int position, int baseX) const;
    bool IsLevelInPlay(int lvParamIndex) const;

    Panel top_{GameView::VALUE_EDIT_SELECT_TOP, PLATEINFO_MAX};
    Panel order_{GameView::VALUE_EDIT_SELECT_ORDER, ORDERCOLUMNS_MAX};
    Panel deffence_{GameView::VALUE_EDIT_SELECT_DEFFENCE, PLATEINFO_MAX};
    /// An EDITSTATE_.
    match_kit::Phase state_;
    /// A Step.
    match_kit::Phase step_;
    // The two panels of a slide; outside one, the second is the panel shown.
    int priMoveState_ = EDITSTATE_TOP;
    int afterMoveState_ = EDITSTATE_TOP;
    int select1_ = 0;
    int select2_ = 0;
    /// Frames for which the manager goes on confirming a change.
    int helpMsgCnt_ = 0;
    int formationJumpCnt_ = 0;
};

}  // namespace game
