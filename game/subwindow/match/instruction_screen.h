#pragma once

// The coach's instruction to the batter or the pitcher, between two pitches. value1_ is the state of the
// match form to go back to when no instruction is given.

#include "game/subwindow/match/match_kit.h"

namespace game {

class InstructionScreen : public SubScreen {
public:
    /// The number of an instruction is also that of the aura that it buys.
    enum Entry {
        STDM_SELECT_00_MATCH1,
        STDM_SELECT_01_MATCH2,
        STDM_SELECT_02_MATCH3,
        INSTRUCTION_NUM,
        STDM_SELECT_04_TIME,
        STDM_SELECT_06_MATCH2_EXPLAIN = 6,
        STDM_SELECT_07_MATCH3_EXPLAIN
    };

    // ---- What it does: instruction_screen.cpp ----
    using SubScreen::SubScreen;
    void Init() override;
    void Update() override;

    // ---- What it shows: instruction_drawing.cpp ----
    void Draw(Graphics& g) override;
    /// The count and the bases taken in this half-inning, with the board's corner at (x, y).
    static void DrawCountBoard(Graphics& g, int x, int y);
    /// The picture of an instruction's button: lit for the one selected, or given, dimmed for one that the
    /// club cannot have.
    int ButtonPicture(int instruction) const;
    /// The club's assist points as the window shows them: after a purchase they count down to the new figure.
    int ShownAssist() const;

private:
    enum State { SLIDE_IN, CHOOSE, DECIDED, SLIDE_OUT, FADE_OUT, END };

    static constexpr Array<int, 4> STDMSTATE_DECIDE_TIME = {4, 6, 10, 25};
    /// Updates of each State; the choice waits for the player.
    static constexpr Array<int, 5> STDM_ANIME = {4, -1, STDMSTATE_DECIDE_TIME[3], 4, 10};
    /// By instruction.
    static constexpr Array<int, INSTRUCTION_NUM> ASSIST_COST = {0, 10, 30};
    static constexpr int JUMPTIME = 4;
    static constexpr int METERANIME_TIME = 20;

    // instruction_screen.cpp
    static bool ClubBats();
    static Player& FocusPlayer();
    static PlayerData& FocusData();
    static int ExplanationOf(int instruction);
    /// Chooses the pitch of the second instruction as the match would choose the pitcher's next one.
    void OfferPitch();
    int Assist() const { return udat_.Get_teamParam(UserData::TEAMPARAMID_ASSIST); }
    bool IsAvailable(int instruction) const;
    /// The points that the free instruction brings a club that has run low; 0 for none.
    int LowAssistBonus() const;
    void FollowSelection();
    void NextState();
    bool RunTutorials();
    void OpenCoachMessages();
    void Decide();
    bool BuyAura(int instruction);
    void Instruct(int instruction);
    void BackOut();

    // instruction_drawing.cpp
    int PanelCenter() const;
    bool LooksAvailable(int instruction) const;
    /// The help bubble stands on the button's corner until its explanation has been read.
    bool ShowsHelp(int instruction) const;
    /// Frame and flag of the figures, who cheer once the instruction is given.
    match_kit::Pose CheerPose() const;
    void DrawHeader(Graphics& g, int c) const;
    void DrawFocusPlayer(Graphics& g, int c) const;
    void DrawInstruction(Graphics& g, int instruction, int x) const;
    void DrawInstructionText(Graphics& g, int instruction, int centerX) const;
    void DrawInstructionMarks(Graphics& g, int instruction, int x) const;

    match_kit::Phase phase_;
    /// The selected entry, and the updates since it changed.
    match_kit::Phase selection_;
    int hopCnt_ = 0;
    int facing_ = Player::DIRECT_DOWN_LEFT;
    bool auraBought_ = false;
    // The assist meter counts down from the first to the second.
    int meterStart_ = 0;
    int meterEnd_ = 0;
    int meterCnt_ = 0;
    /// The pitch that the pitcher's second instruction calls for, and the pitcher it was chosen for.
    const ThrowBallData* pitch_ = nullptr;
    const PlayerData* pitcher_ = nullptr;
    std::shared_ptr<SubForm> editor_;
};

}  // namespace game
