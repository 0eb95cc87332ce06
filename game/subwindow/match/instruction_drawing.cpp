// What the coach's instruction window shows. `c` is the middle of its sliding panel.
#include <algorithm>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "game/match/base_runners.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/match/instruction_screen.h"
#include "game/subwindow/match/match_day.h"
#include "game/ui/loop_frame.h"
#include "game/ui/touch_effect.h"
#include "resources/rodovovi_digest.h"

namespace game {
namespace {

using namespace match_kit;

using Lines = Array<std::string, 2>;

/// By instruction. The pitcher's second names a pitch instead.
constexpr Array<Array<const char*, 2>, 3> BATTER_STR = {
    {"つないで", "いこう!"}, {"ホームランを", "狙おう！"}, {"パワー全開!!", ""}};
constexpr Array<const char*, 3> PITCHER_STR = {"真っ向勝負!", "", "一球入魂!"};

// Serves as the touch area, and half its width gives the centre of the caption.
constexpr Point BUTTON_SIZE{80, 52};
/// The help bubble, from the button's corner.
constexpr Point HELP_AT{68, 79 - 84};
constexpr Point HELP_SIZE{17, 17};
constexpr int SMALLEST_BUTTON_FONT = 7;
constexpr int JUMPHEIGHT = 2;
/// Updates for which the player looks at a newly selected button.
constexpr int GLANCE_TIME = 70;

/// The text is "<tag>first line<br>second line".
Lines LinesOf(const ThrowBallData& pitch) {
    const std::string& text = pitch.sceneMoveStr_;
    const std::string lineBreak = "<br>";
    // Without a line break this is npos: substr then returns the whole text as the first line, and
    // the second is left empty.
    const size_t split = text.find(lineBreak);
    const std::string first = text.substr(0, split);
    // "<b>Slow<br>ball" gives "Slow" and "ball". If the first line has no '>', npos + 1 wraps
    // round to 0 and the line is kept whole.
    return {first.substr(first.find('>') + 1),
            split == std::string::npos ? "" : text.substr(split + lineBreak.size())};
}

// The entry is packed into the button's value beside VALUE_SELECT, so it must be one of the
// numbers that Decide switches on. The current origin goes along because x and y are relative to
// it.
void AddButton(Graphics& g, int x, int y, Point size, int img, int entry) {
    UserData::Draw_touchButton(g, x, y, size.x, size.y, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI_DIGEST, img,
                               -1, -1, GameView::ID_TOUCH_BUTTON, GameView::VALUE_SELECT | entry,
                               g.GetOriginX(), g.GetOriginY());
}

void DrawSituationFlag(Graphics& g, bool chance, int c) {
    constexpr int SIDE = 25;
    /// The word of the picture, pinch then chance, in Japanese and in English.
    constexpr Array<Array<const char*, 2>, 2> WORDS = {{{"ピンチ", "DANGER"}, {"チャンス", "CHANCE"}}};
    const Point at{c - 128, 54};
    g.SetColor(chance ? OpaqueColor(255, 148, 0) : OpaqueColor(255, 28, 0));
    // Each row is a pixel shorter than the one above, from 25 down to 1, which makes a triangle
    // filling the panel's upper left corner.
    for (int row = 0; row < SIDE; ++row) g.FillRect(c - 131, 52 + row, SIDE - row, 1);
    DigestPack().DrawSeb(g, at.x, at.y, RESRODOVOVIDIGEST_SEB_SUBWINDOW_DIGEST_STR, chance);
    // The word is part of the picture, so its place is taken from the bounds of the frame drawn,
    // which differ between pinch and chance.
    const Seb::Bounds word =
        Require(DigestPack().GetSeb(RESRODOVOVIDIGEST_SEB_SUBWINDOW_DIGEST_STR)).GetBoundingRect(chance);
    framework::DrawnTexts::AddFigure(g, WORDS[chance][SubForm::En()], at.x + word.x, at.y + word.y, word.w,
                                     word.h);
}

void DrawBatterNumbers(Graphics& g, const Player& batter, const PlayerData& data, int c) {
    const int atBats = data.todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM];
    const int hits = data.todayRecord_[PlayerData::MATCHRECORD_HITNUM];
    // The stored batting order counts from 0, the one shown from 1.
    SubForm::Draw_battingOrder(g, c + 42, 145, batter.paramI_[Player::PARAMI_BATTINGORDER] + 1);
    SubForm::Draw_icon(g, c + 69, 144, SubForm::ICON_PLAYER_DEFFENCE_LONG, data.Get_deffenceId());
    // The records stand 6 pixels right of the layout's columns, clear of the plate behind the name.
    PlayerData::Draw_batterInfo_str(g, c + 41, 161, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE);
    // Before the first at-bat the average is shown as 0 instead of dividing by zero. The cast
    // keeps the fraction: 1 hit in 3 gives 0.333, where whole numbers would give 0.
    PlayerData::Draw_batter_battingRate(g, c + 89, 163, atBats > 0 ? static_cast<float>(hits) / atBats : 0,
                                        RIGHT);
    // Every other average in the game is the season's; this one is today's alone, and says so.
    DrawText(g, SubForm::LT("今日"), c + 101, 163,
             {.color = OpaqueColor(255, 223, 8),
              .shadow = OpaqueColor(1, 73, 176),
              .size = 8,
              .fit = 20,
              .anchor = CENTER});
    PlayerData::Draw_batterInfo_str(g, c + 41, 175, PlayerData::BATTERINFO_STR_HOMERUN_BLUE);
    // Home runs and runs batted in come from the full record, unlike the average above them.
    DrawNumber(g, DIGITS_WHITE, data.Get_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM), c + 82, 177,
               RIGHT);
    PlayerData::Draw_batterInfo_str(g, c + 84, 175, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE);
    DrawNumber(g, DIGITS_WHITE, data.Get_allRecord(PlayerData::ALLRECORD_BATTER_GETSCORE), c + 129, 177,
               RIGHT);
    UserData::Draw_meter(g, c + 111, 143, UserData::METERTYPE_PITCHERPHYSICAL, data.Get_physicalRate(true));
}

void DrawPitcherNumbers(Graphics& g, const PlayerData& data, int c) {
    const int pitches = data.todayRecord_[PlayerData::MATCHRECORD_PITCHER_THROWNUM];
    SubForm::Draw_icon(g, c + 93, 144, SubForm::ICON_PLAYER_DEFFENCE_LONG, data.Get_deffenceId());
    PlayerData::Draw_pitcherInfo_str(g, c + 41, 161, PlayerData::PITCHERINFO_STR_THROWNUM_BLUE);
    DrawNumber(g, DIGITS_WHITE, pitches, c + 71, 163);
    // The unit follows the number, 7 pixels for each figure: for 85 pitches it starts at c + 86.
    PlayerData::Draw_pitcherInfo_str(g, c + 72 + 7 * AppData::GetFig(pitches), 162,
                                     PlayerData::PITCHERINFO_STR_THROWNUM);
    PlayerData::Draw_pitcherInfo_str(g, c + 41, 175, PlayerData::PITCHERINFO_STR_3STRIKEOUTNUM);
    DrawNumber(g, DIGITS_WHITE, data.todayRecord_[PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM], c + 56,
               177);
    PlayerData::Draw_pitcherInfo_str(g, c + 79, 175, PlayerData::PITCHERINFO_STR_4BALLNUM);
    DrawNumber(g, DIGITS_WHITE, data.todayRecord_[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM], c + 94, 177);
    UserData::Draw_meter(g, c + 112, 161, UserData::METERTYPE_PITCHERPHYSICAL, data.Get_physicalRate(true));
}

}  // namespace

void InstructionScreen::Draw(Graphics& g) {
    // By END the window has already been popped in NextState, and PanelCenter would put the panel
    // back in the middle.
    if (phase_.state == END) return;
    const int c = PanelCenter();
    const Pose cheer = CheerPose();
    const int staffPose = phase_.state == DECIDED ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK;
    // The dimming stays at HALF_DIM through all the earlier states and falls to 0 over FADE_OUT,
    // when the panel is already out of view.
    DimView(g, HALF_DIM - (phase_.state == FADE_OUT ? HALF_DIM * phase_.count / STDM_ANIME[FADE_OUT] : 0));

    DrawWide(g, DigestPack().GetImage(RESRODOVOVIDIGEST_IMG_INSTRUCTION_PANEL), c - 133, 50, 266, 5);
    framework::DrawnTexts::AddFrame(g, c - 133, 50, 266, 142);
    DrawHeader(g, c);
    udat_.Draw_manager(g, c - 72, 75, Player::DIRECT_DOWN_RIGHT, staffPose, cheer.frame, cheer.flag);
    DrawFocusPlayer(g, c);

    apdat_.DrawBox_talkPlain(g, c - 128, 78, c + 128, 139);
    DrawArt(g, RESRODOVOVI_IMG_INSTRUCTION_POINTER, c - 53, 137);
    // The buttons start at c - 125, c - 40 and c + 45. Being 80 wide, they leave gaps of 5 and end
    // at c + 125, level with the margin on the left.
    for (int i = 0; i < INSTRUCTION_NUM; ++i) DrawInstruction(g, i, c - 125 + 85 * i);
    udat_.Draw_teacher(g, c - 61, 163, Player::DIRECT_DOWN_RIGHT, staffPose, cheer.frame, cheer.flag);
    DrawCountBoard(g, c - 131, 148);

    Image& button = Require(DigestPack().GetImage(RESRODOVOVIDIGEST_IMG_BUTTON_LINEUP));
    // Placed from the edge of the view and not from c, so this button stays put while the panel
    // slides. It is added in every state drawn, but Update acts on a press only in CHOOSE.
    g.DrawImage(button, ViewWidth() - 31, 2);
    AddButton(g, ViewWidth() - 31, 2, {button.GetWidth(), button.GetHeight()},
              RESRODOVOVIDIGEST_IMG_BUTTON_LINEUP, STDM_SELECT_04_TIME);
}

void InstructionScreen::DrawCountBoard(Graphics& g, int x, int y) {
    // The most lamps each kind of count can light; the loop cuts a higher count down to this, so
    // none is drawn beyond its row on the board.
    constexpr Array<int, GameManager::COUNTIDX_MAX> LAMPS = {3, 2, 3};
    /// By base: a runner stands a little off it.
    constexpr Array<Point, GameManager::BASE_MAX> LEAD = {{0, 0}, {-1, 0}, {0, 1}, {1, 0}};
    const GameManager& match = GameManager::GetInstance();
    DrawArt(g, RESRODOVOVI_IMG_COUNT_BOARD, x, y);
    for (int kind = 0; kind < LAMPS.Size(); ++kind) {
        for (int lamp = 0; lamp < std::min(match.GetCount(kind), LAMPS[kind]); ++lamp) {
            DrawFrame(g, RESRODOVOVI_SEB_COUNT_OBJ00, kind, x + 11 + 7 * lamp, y + 6 + 8 * kind);
        }
    }
    // The side's runners of this half-inning, as the situation line above reads them.
    const BaseRunners runners(match.GetOffenceTeam());
    // Starts at first base, so the entry of LEAD at index 0 is only there to keep the indices
    // equal to the base numbers.
    for (int base = GameManager::BASE_1; base <= GameManager::BASE_3; ++base) {
        if (!runners.occupied[base]) continue;
        const Point at = GameManager::COUNTINFO_OFFPOS[base];
        DrawFrame(g, RESRODOVOVI_SEB_COUNT_OBJ01, 0, x + at.x + LEAD[base].x, y + at.y + LEAD[base].y);
    }
}

int InstructionScreen::PanelCenter() const {
    // Both slides cover one view width and both are timed by STDM_ANIME[SLIDE_IN], so SLIDE_OUT
    // has to last as long for the panel to get fully out. Halfway through in a view 320 wide, the
    // panel is 160 left of the centre coming in and 160 right of it going out.
    const int slid = phase_.count * ViewWidth() / STDM_ANIME[SLIDE_IN];
    switch (phase_.state) {
        case SLIDE_IN: return ViewCenter() - ViewWidth() + slid;
        case SLIDE_OUT: return ViewCenter() + slid;
        // Holds the panel one view width to the right, where SLIDE_OUT left it, while the dimming
        // fades.
        case FADE_OUT: return ViewCenter() + ViewWidth();
        default: return ViewCenter();
    }
}

Pose InstructionScreen::CheerPose() const {
    if (phase_.state != DECIDED) return {.flag = 0};
    // DECIDED lasts AURA_TIME longer when an aura was bought. The time table does not cover those
    // extra updates, so the arms simply stay up.
    const bool over = phase_.count >= STDM_ANIME[DECIDED];
    // The even steps of the time table raise the arms and the odd ones lower them.
    const bool armsUp = over || PhaseAt(STDMSTATE_DECIDE_TIME, phase_.count).state % 2 == 0;
    return {.frame = armsUp, .flag = Player::FLAG_FACE_GLAD};
}

void InstructionScreen::DrawHeader(Graphics& g, int c) const {
    const GameManager& match = GameManager::GetInstance();
    // Chance is tested first and pinch is only the other case: DrawSituationFlag gets false for a
    // pinch, and false picks the pinch picture, word and colour.
    const bool chance = match.IsUserChance();
    constexpr Point PLATE_AT{38, 41};
    const int side = ClubBats() ? 0 : 1;
    DigestPack().DrawSeb(g, c + PLATE_AT.x, PLATE_AT.y, RESRODOVOVIDIGEST_SEB_SITUATION, side);
    if (chance || match.IsUserPinch()) DrawSituationFlag(g, chance, c);

    // The bar stands under the side plate's left corner, whose picture comes down to the bar's top edge: a
    // long situation shrinks to end short of the plate, not only within the 137 pixels of the line.
    constexpr int BAR_LEFT = -65, TEXT_LEFT = -57, BAR_ROOM = 16, GAP = 2;
    const Seb* plate = DigestPack().GetSeb(RESRODOVOVIDIGEST_SEB_SITUATION);
    // The plate's picture need not begin at its drawing point, so the left edge of its bounds is
    // added; it differs by side. Without the picture the drawing point itself is used.
    const int plateLeft = PLATE_AT.x + (plate ? plate->GetBoundingRect(side).x : 0);
    // With the plate's edge at 38, the text gets 38 - 2 + 65 - 16 = 85 pixels instead of 137.
    const TextStyle style = SpeechStyle(9, std::min(137, plateLeft - GAP - BAR_LEFT - BAR_ROOM));
    // The tab parts the values for <0> and <1>. The second is "!" for a chance and otherwise
    // empty, but the tab is sent either way.
    const std::string situation = FillPlaceholders(
        SubForm::LT("<0>です<1>"), match.Get_situation_outBaseInfo(false) + (chance ? "\t!" : "\t"));
    // Measured in the same style that draws the text, so a shrunken line gets a shorter bar.
    DrawSpeechBar(g, c + BAR_LEFT, 60, TextWidth(g, situation, style) + BAR_ROOM);
    DrawText(g, situation, c + TEXT_LEFT, 63, style);

    DrawAssist(g, ShownAssist(), c + 89, 63);
}

// BuyAura takes the points at once, so while the meter runs the display goes by its own start and
// end. From 10 to 4 it shows 7 at half time, then hands over to the real value.
int InstructionScreen::ShownAssist() const {
    if (meterCnt_ <= 0) return Assist();
    return meterStart_ + (meterEnd_ - meterStart_) * (METERANIME_TIME - meterCnt_) / METERANIME_TIME;
}

void InstructionScreen::DrawFocusPlayer(Graphics& g, int c) const {
    PlayerData& data = FocusData();
    const bool choosing = phase_.state == CHOOSE;
    // hopCnt_ counts down, so the time since the hop began is JUMPTIME - hopCnt_. After the choice
    // the figure stays on the ground, whatever is left of the hop.
    const int hop = choosing ? HopOffset(JUMPHEIGHT, JUMPTIME, JUMPTIME - hopCnt_) : 0;
    Pose pose = CheerPose();
    pose.family = CHEER;
    // selection_.count restarts with each new selection, so the glance does too; after it the
    // player turns back to down left.
    pose.direct = choosing && selection_.count < GLANCE_TIME ? facing_ : Player::DIRECT_DOWN_LEFT;

    DrawArt(g, RESRODOVOVI_IMG_SUBWINDOW_CHARA_DEFFENCEBACK, c - 49, 140);
    // Drawn before the figure so that it lies behind. The aura, the captain's mark and the sweat
    // add the hop to their own position, while DrawOnGround gets the ground line and the hop
    // separately.
    Player::Draw_aura(g, c - 2, 163 + hop, form_.frame_, false, data.Get_matchAuraId());
    DrawOnGround(g, data, c - 2, 163, pose, hop);
    if (data.Is_captainData()) DrawArt(g, RESRODOVOVI_IMG_CAPTAIN_MARK, c - 11, 142 + hop);
    DrawSweat(g, data, {c - 2, 163 + hop}, form_.frame_, pose.direct);

    constexpr TextStyle NAME{WHITE, NAME_SHADOW, 11, 79, CENTER};
    const int nameLeft = c - 1 - TextWidth(g, data.GetFullName(), NAME) / 2;
    // The plate grows with the name. A name 60 wide starts at c - 31; the plate then runs from c -
    // 56 to c + 32, with the room on the left for the school year.
    DrawWide(g, RESRODOVOVI_IMG_EDIT_CATEGORYBACK00, nameLeft - 25, 174, 2 * (c - nameLeft) + 26, 5);
    SubForm::Draw_schoolYear(g, nameLeft - 22, 176, data.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
    DrawText(g, data.GetFullName(), c - 1, 175, NAME);
    ClubBats() ? DrawBatterNumbers(g, FocusPlayer(), data, c) : DrawPitcherNumbers(g, data, c);
}

// Decides looks only. A purchase is checked against IsAvailable in BuyAura, so keeping a button
// lit here does not let it be bought again.
bool InstructionScreen::LooksAvailable(int instruction) const {
    // The order given has paid for its aura, and so could not be bought again; it stays lit all the same
    // while the window cheers it and slides away.
    const bool given = phase_.state > CHOOSE && form_.select_ == instruction;
    return given || IsAvailable(instruction);
}

int InstructionScreen::ButtonPicture(int instruction) const {
    // Comes before the selection test: a button that cannot be used looks switched off even under
    // the cursor.
    if (!LooksAvailable(instruction)) return RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON_OFF;
    return form_.select_ == instruction ? RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON_LIT
                                        : RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON;
}

bool InstructionScreen::ShowsHelp(int instruction) const {
    // The first instruction is left out because it has no explanation; ExplanationOf would return
    // an ID before the first of its range.
    return phase_.state == CHOOSE && LooksAvailable(instruction) && instruction != STDM_SELECT_00_MATCH1 &&
           !apdat_.CheckAlreadyEvent(ExplanationOf(instruction));
}

void InstructionScreen::DrawInstruction(Graphics& g, int instruction, int x) const {
    constexpr int Y = 84;
    const bool choosing = phase_.state == CHOOSE;
    const bool selected = form_.select_ == instruction;
    const bool available = LooksAvailable(instruction);
    const int img = ButtonPicture(instruction);

    // A selected button is raised by a pixel, but only if it can be used.
    DrawPicture(g, DigestPack(), img, x, selected && available ? Y - 1 : Y);
    if (choosing) AddButton(g, x, Y, BUTTON_SIZE, img, instruction);
    DrawInstructionText(g, instruction, x + BUTTON_SIZE.x / 2);
    DrawInstructionMarks(g, instruction, x);

    if (ShowsHelp(instruction)) {
        const int frame = LoopFrame(form_.frame_, 20, 10);
        DrawFrame(g, RESRODOVOVI_SEB_INSTRUCTION_HELP, frame, x + HELP_AT.x, Y + HELP_AT.y);
        // The help bubble is a button of its own. Its value maps instruction 1 to
        // STDM_SELECT_06_MATCH2_EXPLAIN and instruction 2 to the number after it, which Decide
        // answers with the explanation instead of the order.
        UserData::Draw_touchButton(
            g, x + HELP_AT.x, Y + HELP_AT.y, HELP_SIZE.x, HELP_SIZE.y,
            TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, RESRODOVOVI_IMG_INSTRUCTION_HELP,
            RESRODOVOVI_SEB_INSTRUCTION_HELP, frame, GameView::ID_TOUCH_BUTTON,
            GameView::VALUE_SELECT | (STDM_SELECT_06_MATCH2_EXPLAIN + instruction - STDM_SELECT_01_MATCH2),
            g.GetOriginX(), g.GetOriginY());
    }
    // The cursor stops moving once the choice is made.
    if (selected) SubForm::Draw_cursor(g, x, 93, choosing ? form_.frame_ : 0);
}

void InstructionScreen::DrawInstructionText(Graphics& g, int instruction, int centerX) const {
    constexpr TextStyle STYLE{WHITE, BUTTON_SHADOW, 11, 76, CENTER};
    Lines lines = {BATTER_STR[instruction][0], BATTER_STR[instruction][1]};
    if (!ClubBats()) {
        // pitch_ must be set whenever the club is in the field; Init and Update see to that
        // through OfferPitch.
        lines = instruction == STDM_SELECT_01_MATCH2 ? LinesOf(Require(pitch_))
                                                     : Lines{PITCHER_STR[instruction], ""};
    }
    if (!ClubBats() && instruction == STDM_SELECT_00_MATCH1 && SubForm::En()) {
        const FontScope font(g, STYLE.size);
        // This English caption is wrapped inside a box of 78 by 40 instead of being shrunk to one
        // line.
        TextLayout::Draw(g, SubForm::LT(lines[0]), centerX - 39, 91, 78, 40, WHITE, 4, CENTER);
    } else if (lines[1].empty()) {
        DrawText(g, lines[0], centerX, 99, STYLE);
    } else {
        // The two lines are one caption, so both take the size at which the wider of them fits. The first
        // line keeps left of the help bubble while it stands on the button's corner.
        const int firstRoom = ShowsHelp(instruction) ? 2 * (HELP_AT.x - BUTTON_SIZE.x / 2) : STYLE.fit;
        const auto fitted = [&](const std::string& line, int room) {
            return SubForm::Get_strFitLen_fontSize(g, line, STYLE.size, room, SMALLEST_BUTTON_FONT);
        };
        const int size = std::min(fitted(lines[0], firstRoom), fitted(lines[1], STYLE.fit));
        const TextStyle both{STYLE.color, STYLE.shadow, size, 0, STYLE.anchor};
        // Moves smaller text down to keep it centred in its line: 2 pixels at size 7, none at size
        // 11.
        const int drop = (STYLE.size - size) / 2;
        DrawText(g, lines[0], centerX, 91 + drop, both);
        DrawText(g, lines[1], centerX, 106 + drop, both);
    }
}

void InstructionScreen::DrawInstructionMarks(Graphics& g, int instruction, int x) const {
    const bool selected = form_.select_ == instruction;
    if (instruction == STDM_SELECT_00_MATCH1) {
        // The first instruction costs nothing and may show a bonus instead. After the choice it
        // stays only on the button that was chosen.
        if (LowAssistBonus() == 0 || !(phase_.state == CHOOSE || selected)) return;
        SubForm::Draw_icon(g, x + 24, 123, SubForm::ICON_ASSIST_MEGAPHONE, 0);
        return apdat_.Draw_plusValue(g, x + 35, 123, LowAssistBonus(), DIGITS_NORMAL, LEFT);
    }

    const bool strongest = instruction == STDM_SELECT_02_MATCH3;
    if (strongest || ClubBats()) {
        PlayerData::Draw_paramStatusIcon(
            g, x + 3, 119, strongest ? PlayerData::PARAM_STATUS_ALL : PlayerData::PARAM_STATUS_02_POWER);
    } else {
        // A pitcher's second instruction is a particular pitch, so it carries the icon of the
        // pitch offered.
        SubForm::Draw_icon(g, x + 3, 119, SubForm::ICON_BREAKBALL, Require(pitch_).throwBallSeb_);
    }
    // The arrow bobs by a pixel, 12 updates down and 12 up, and only on a selected button that
    // looks available.
    const bool raised = selected && LooksAvailable(instruction) && selection_.count % 24 >= 12;
    DrawArt(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, x + 19, raised ? 120 : 121);
    // The marks and the cost stand a little left and up of the layout's places, so that the third mark
    // keeps clear of the cost's minus sign.
    for (int mark = 0; mark < 3; ++mark) {
        // The strongest instruction shows three marks of frame 0; the middle one shows a single
        // one and two of frame 1.
        DrawFrame(g, RESRODOVOVI_SEB_INSTRUCTION_COST, strongest || mark == 0 ? 0 : 1, x + 33 + 9 * mark,
                  125);
    }
    apdat_.Draw_minusValue(g, x + 78, 126, ASSIST_COST[instruction], DIGITS_TINY, RIGHT,
                           AppData::NUMFRAME_MINUS, 0);
}

}  // namespace game
