// The digest screen, and the button by which live play offers it.
#include <algorithm>
#include <optional>

#include "framework/app/touch_option.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/kept_area.h"
#include "game/match/ball.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/digest_notice.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/ui/game_view.h"
#include "game/ui/loop_frame.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_effect.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"

namespace game {
namespace {

using namespace hud_kit;
using window_kit::FigureAnimation;

// Every x of the layout counts from the scoreboard's left edge.
constexpr int SCOREBOARD_Y = 25;
// FIELD_Y and the y values below count from the top of the view. Only the x values are relative,
// so a narrower or wider view moves the layout sideways and leaves its heights alone.
constexpr int FIELD_Y = 77;
constexpr int FIELD_BORDER = 2;
constexpr Point HOME_PLATE{25, 120};
constexpr Point PANEL_CENTER{230, 85};
constexpr Point FEED_TOP{230, 96};
constexpr Point GAMESET_CURSOR{278, 154};
constexpr int TEAM_PLATE_Y = 159;
constexpr int CARD_Y = 181;
constexpr int BATTER_CARD_WIDTH = 110;
constexpr int RIGHT_PITCHER_CARD_X = 190;
/// Beside first, second and third base.
constexpr Array<Point, 3> RUNNER_TAG_ANCHORS = {{85, 142}, {146, 110}, {85, 79}};

/// Steps of the game set before the decide key is invited.
constexpr int GAMESET_CURSOR_WAIT = 10;

int BoardWidth() {
    return LiveBoardWidth();
}

// The view and the board are halved separately, each rounding down. A 480 wide view and a 301 wide
// board give 240 - 150 = 90. The draw functions below take this value as `left`, so the parts
// shift together.
int BoardLeft() {
    return ViewWidth() / 2 - BoardWidth() / 2;
}

// A batter on the right is aligned by the card's right edge, so the card ends exactly where the
// board does.
int BatterCardX(bool batterOnLeft) {
    return BoardLeft() + (batterOnLeft ? 0 : BoardWidth() - BATTER_CARD_WIDTH);
}

// The flag names the batter's side here too, so the pitcher lands on the opposite one. Passing the
// pitcher's own side would put both cards on top of each other.
int PitcherCardX(bool batterOnLeft) {
    return BoardLeft() + (batterOnLeft ? RIGHT_PITCHER_CARD_X : 0);
}

// The range test relies on the finish-match window types being declared in one unbroken run from
// 00 to 07. A type inserted between them would also count as a result window. With no window open
// the answer is false.
bool IsResultWindowOnTop() {
    const auto window = window_kit::TopWindow();
    return window && window->type_ >= SubForm::TYPE_FINISHMATCH_00_VICTORY &&
           window->type_ <= SubForm::TYPE_FINISHMATCH_07_ELSEINFO;
}

void DrawBackground(Graphics& g, KeptArea& kept) {
    // The image id is the key under which the painted backdrop is kept. The painting code is
    // handed over as a lambda and depends on nothing but the view size and this tile.
    const int key[] = {RESRODOVOVIDIGEST_IMG_BACK};
    kept.Draw(g, 0, 0, ViewWidth(), ViewHeight(), key, [&] {
        const BatchScope batch(g);
        Image& tile = DigestImage(RESRODOVOVIDIGEST_IMG_BACK);
        // The tiles start at the top left corner and step by their own size, so the last row and
        // column may run past the view. With a 64 wide tile and a 480 wide view, the last column
        // starts at 448 and reaches 512.
        for (int y = 0; y <= ViewHeight(); y += tile.GetHeight()) {
            for (int x = 0; x <= ViewWidth(); x += tile.GetWidth()) g.DrawImage(tile, x, y);
        }
    });
}

// Draws the players, and at times the ball, on the small field. They go through the shared z-sort
// list rather than straight to the screen, so that they overlap by depth and not by team or
// batting order.
void DrawFigures(Graphics& g, GameManager& match, int left) {
    const Point home = GameCamera::ConvertGlobalToCamera_digest(Map::GetPosFromBase(GameManager::BASE_HOME));
    // The offset moves the projected home plate onto its place in the picture. If home projects to
    // (10, 200) and left is 100, it becomes (115, -80). It is static state shared by the digest's
    // figures, so it is set before the first of them is inserted.
    GameManager::DIGEST_OFFPOS = {left + HOME_PLATE.x - home.x, HOME_PLATE.y - home.y};

    AppData& apdat = *match.apdat_;
    // The order matters: clear, insert, sort, draw. Without the clearing, entries left from
    // earlier use of the list would be drawn again among the figures.
    apdat.ClearZSortObjects();
    for (const auto& team : match.teams_) {
        for (const auto& player : team->battingOrderPlayerAry_) {
            // Empty slots in the batting order are skipped, and so are players whose digest
            // display parameter is zero.
            if (player && player->paramI_[Player::PARAMI_DIGEST_DISP]) player->Draw_insert(g, true);
        }
    }
    const auto ball = match.GetBall();
    // The ball joins the list in this one digest state, and before the sort, so that it takes its
    // place in depth among the players.
    if (ball && match.IsDigestState(GameManager::DIGESTSTATE_P21_LOAD_RESULTMATCH))
        ball->Draw_insert(g, true);
    apdat.zsort(AppData::ZLIST_TMP);
    apdat.DrawZSortObjects(g, AppData::ZLIST_TMP);
}

void DrawOuts(Graphics& g, int outs, int left) {
    // The bottom row of the count board.
    g.DrawImage(HudImage(RESRODOVOVI_IMG_COUNT_BOARD), left + 1, FIELD_Y + 2, 0, 20, 31, 9);
    // The count is capped at three marks, set 7 apart: two outs give marks at left + 12 and left +
    // 19. Zero or less draws none.
    for (int out = 0; out < std::min(outs, 3); ++out) {
        DrawHudSprite(g, RESRODOVOVI_SEB_COUNT_OBJ00, RESRODOVOVI_IMG_COUNT_OBJ00, GameManager::COUNTIDX_OUT,
                      left + 12 + 7 * out, FIELD_Y + 4);
    }
}

// Shows the field picture at half its size, then puts the figures and the outs on it. A 200 by 160
// picture takes 100 by 80 on screen.
void DrawField(Graphics& g, GameManager& match, int left) {
    Image& field = DigestImage(RESRODOVOVIDIGEST_IMG_FIELD);
    const int width = field.GetWidth() / 2, height = field.GetHeight() / 2;
    g.DrawScaledImage(field, left, FIELD_Y, width, height, 0, 0, field.GetWidth(), field.GetHeight());
    // The clip keeps figures from spilling over the frame, whose border is 2 thick. It lasts to
    // the end of the function, so it holds for the outs as well. A 100 by 80 field leaves 96 by 76
    // to draw in.
    const ClipScope clip(g, left + FIELD_BORDER, FIELD_Y + FIELD_BORDER, width - 2 * FIELD_BORDER,
                         height - 2 * FIELD_BORDER);
    DrawFigures(g, match, left);
    DrawOuts(g, match.GetDispCount(GameManager::COUNTIDX_OUT), left);
}

void DrawRunnerTags(Graphics& g, const Team& offence, int left) {
    constexpr int NAME_WIDTH = 28, NAME_COLOR = OpaqueColor(255, 230, 0);
    Image& tag = DigestImage(RESRODOVOVIDIGEST_IMG_RUNNER_TAG);
    // Entry 0 gets no tag, as the loop starts at 1. The entries after it are dereferenced
    // directly, so each must hold a player with player data.
    for (int i = 1; i < offence.offencePlayerList_save_.Size(); ++i) {
        const Player& runner = *offence.offencePlayerList_save_[i];
        const int base = runner.runP_[Player::RUNP_BASE_START];
        // This filter also guards the anchor lookup below, which has just three entries and is
        // indexed from first base.
        if (base < GameManager::BASE_1 || base > GameManager::BASE_3) continue;
        const Point anchor = RUNNER_TAG_ANCHORS[base - GameManager::BASE_1];
        // The tag's right edge stands 4 to the left of the anchor. For second base and a tag 30
        // wide, x is left + 146 - 4 - 30 = left + 112.
        const int x = left + anchor.x - 4 - tag.GetWidth();
        g.DrawImage(tag, x, anchor.y);
        DrawFitted(g, runner.GetPlayerData()->GetName1(), x + tag.GetWidth() / 2, anchor.y + 1, CAPTION_SIZE,
                   NAME_WIDTH, CENTER, NAME_COLOR);
    }
}

void DrawHitsInARow(Graphics& g, const Team& offence, int left) {
    const int hits = offence.paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM];
    // A single hit is no run of hits, so the number first appears at two.
    if (hits <= 1) return;
    const int hop = Hop(6, 8, offence.paramI_[Team::PARAMI_MATCH_CONTINUEHITNUM_DISPCNT]);
    // Only the digits hop, because the offset is taken from their y alone. Being aligned right,
    // they grow leftward and keep clear of the label beside them at two digits.
    DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER04, hits, left + 144, 80 - hop, RIGHT);
    g.DrawImage(DigestImage(RESRODOVOVIDIGEST_IMG_CONTINUEHIT), left + 145, 81);
}

void DrawNoticePanel(Graphics& g, const GameManager& match, int left) {
    // The chance picture wins if both flags are set, and the pinch picture stands for everything
    // else. The caller therefore comes here only when one of the flags is up.
    Image& panel = DigestImage(match.Is_chanceFlag() ? RESRODOVOVIDIGEST_IMG_SITUATION_CHANCE
                                                     : RESRODOVOVIDIGEST_IMG_SITUATION_PINCH);
    // The scale is a percentage. It follows the animation table by the state's counter during the
    // notice state, and stays at 100 in other states.
    const int scale = match.IsDigestState(GameManager::DIGESTSTATE_P11_NOTICE_OF_CHANCE)
                          ? SubForm::Get_scaleValue_animeAry(DIGEST_SITUATION_SCALE_ANIME,
                                                             match.digestP_[GameManager::DIGESTP_STATECNT])
                          : 100;
    const int width = panel.GetWidth() * scale / 100, height = panel.GetHeight() * scale / 100;
    // Half the scaled size is taken from the centre, so the panel grows from its middle. An 80
    // wide panel at 50 percent is 40 wide and starts 20 left of the centre.
    g.DrawScaledImage(panel, left + PANEL_CENTER.x - width / 2, PANEL_CENTER.y - height / 2, width, height, 0,
                      0, panel.GetWidth(), panel.GetHeight());
}

void DrawCaptain(Graphics& g, int x, int y, const CharaAnimeData& anime, int frame, int flag, bool active) {
    constexpr int IDLE_ALPHA = 127;
    // The optional lets the blend mode be set on one path only, while its scope still lasts until
    // the figure is drawn and then ends by itself. The two weights, 127 and 128, add up to 255.
    std::optional<RenderModeScope> faded;
    if (!active) faded.emplace(g, Graphics::OP_ADD, IDLE_ALPHA, 255 - IDLE_ALPHA);
    Player::Draw_subWindow(g, x, y, anime, frame, UserData::GetInstance().Get_captainData(), flag);
}

// Shows the captain twice, swinging on the left and fielding on the right. The figure that does
// not match what the club is doing now is faded, and the panel's frame is chosen by the same flag.
void DrawSidePanel(Graphics& g, bool clubBats, int left) {
    constexpr int FOLLOW_THROUGH = 3;
    const ResourceManager& pack = window_kit::DigestPack();
    const int frame = clubBats ? 0 : 1;
    const auto [width, height] = FrameSize(pack.GetSeb(RESRODOVOVIDIGEST_SEB_SITUATION), frame);
    // The panel is placed by its foot, which rests on the top of the message feed at 96. A frame
    // of another height grows upward and does not cover the messages.
    const int x = left + PANEL_CENTER.x - 2 - width / 2, y = FEED_TOP.y - height;
    window_kit::DrawSprite(g, pack, RESRODOVOVIDIGEST_SEB_SITUATION, RESRODOVOVIDIGEST_IMG_SITUATION, frame,
                           x, y);
    DrawCaptain(g, x + 4, y + 19, FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_13_SWING1),
                FOLLOW_THROUGH, Player::FLAG_NOTDISP_GLOVE, clubBats);
    DrawCaptain(g, x + width - 9, y + 19, FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_11_DEFFENCE, 1),
                0, 0, !clubBats);
}

void DrawGameSetCursor(Graphics& g, const GameManager& match, int left) {
    // The count starts at zero when the wait is over, so the cursor's animation begins at its
    // first frame. At step count 9 it is -1 and nothing shows, and at 12 it is 2. The cursor also
    // waits until the messages have finished appearing.
    const int cnt = match.paramI_[GameManager::PARAMI_STEPCNT] - GAMESET_CURSOR_WAIT;
    if (match.IsDigest() && match.IsStep(GameManager::STEP_MAIN_P50_GAMESET_PRIPARE) && cnt >= 0 &&
        match.digestMsgManager_->Is_msgAppearEnd()) {
        SubForm::Draw_btmCursor(g, left + GAMESET_CURSOR.x, GAMESET_CURSOR.y, cnt);
    }
}

void DrawTeamPlates(Graphics& g, const GameManager& match) {
    constexpr int WIDTH = 119, HEIGHT = 18, CAP = 5, MIDDLE = 75;
    // The offsets mirror each other about the centre: the first plate spans -145 to -26 and the
    // second 26 to 145. The table has one entry per side, so it must grow with TEAM_NUM.
    constexpr Array FROM_CENTER = {-145, 26};
    const int center = ViewWidth() / 2;
    for (int side = 0; side < GameManager::TEAM_NUM; ++side) {
        const int x = center + FROM_CENTER[side];
        // The plate is cut into two caps of 5 and a middle of 75, so that it can be widened from
        // 85 to 119 without distorting its ends.
        match.apdat_->Draw_extendImg_yoko(g, HudImage(RESRODOVOVI_IMG_TEAM_PLATE), x, TEAM_PLATE_Y, WIDTH,
                                          HEIGHT, {0, 0, CAP, HEIGHT}, {CAP, 0, MIDDLE, HEIGHT},
                                          {CAP + MIDDLE, 0, CAP, HEIGHT});
        DrawFitted(g, match.teams_[side]->GetTeamData()->Get_name(), x + WIDTH / 2, TEAM_PLATE_Y + 4,
                   CAPTION_SIZE, WIDTH - 2 * CAP, CENTER);
    }
    g.DrawImage(HudImage(RESRODOVOVI_IMG_VERSUS), center - 17, TEAM_PLATE_Y + 4);
}

void DrawBatterCard(Graphics& g, GameManager& match, int x) {
    const Team& offence = match.GetOffenceTeam();
    // The front of the digest's own batter list takes precedence over the team's current batter,
    // who is used once the list is empty. If neither gives a player, no batter card is drawn.
    const bool listed = !offence.digestBatterList_.IsEmpty();
    const auto batter = listed ? offence.digestBatterList_[0] : offence.GetBatter();
    if (!batter) return;
    std::optional<ClipScope> clip;
    // The clip is needed at the sides and the top; its height reaches past the foot of the view
    // and cuts nothing there. It is set for a listed batter alone and lasts until the card is
    // finished.
    if (listed) clip.emplace(g, x, CARD_Y, BATTER_CARD_WIDTH, ViewHeight());
    match.Draw_batterInfo_face(g, x, CARD_Y, *batter);
    match.Draw_playerInfo_back2(g, x, CARD_Y + 19, BATTER_CARD_WIDTH);
    match.Draw_batterInfo(g, x + 1, CARD_Y + 20, *batter->GetPlayerData(),
                          GameManager::DRAW_BATTERINFO_DISPAB_DIGEST);
}

void DrawCards(Graphics& g, GameManager& match, bool clubBats, int left) {
    // The backing picture lies on the batting side's corner and has a left and a right version. It
    // goes first, since the cards are drawn over it.
    Image& back =
        DigestImage(clubBats ? RESRODOVOVIDIGEST_IMG_OFFENCE_BACK_L : RESRODOVOVIDIGEST_IMG_OFFENCE_BACK_R);
    g.DrawImage(back, clubBats ? left : left + BoardWidth() - back.GetWidth(), CARD_Y);
    DrawBatterCard(g, match, BatterCardX(clubBats));
    if (const auto pitcher = match.GetDeffenceTeam().GetPitcher())
        match.Draw_pitcherInfo(g, PitcherCardX(clubBats), CARD_Y, *pitcher, true);
}

/// Each side's next batter runs on the spot at one end of the digest button.
void DrawNextBatters(Graphics& g, const GameManager& match, int halfWidth, int feetY, int cnt) {
    constexpr int INSET = 23;
    for (int side = 0; side < GameManager::TEAM_NUM; ++side) {
        // Both figures stand 23 inside the button's ends. With a half width of 80 they are 57 to
        // the left and 57 to the right of the view's centre.
        const int x = ViewWidth() / 2 + (side == 0 ? INSET - halfWidth : halfWidth - INSET);
        Player::Draw_shadow(g, x, feetY);
        Player::Draw_subWindow(g, x, feetY, FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_01_RUN, side),
                               LoopFrame(cnt, 16, 4),
                               *Require(match.teams_[side]->Get_batterCallPlayer()).GetPlayerData(), 0);
    }
}

/// The top of the watch-digest button, `height` high and centred, once it has slid in. It stands 53 above the
/// foot of the view, between the cards in the corners. A view as narrow as 4:3 has no room between them: the
/// button covered the batter's name and the pitcher's pitch count, so there it stands just above the cards,
/// and when the line-score board has come up, which leaves no room over the cards, above the board. Lifted
/// so far, it met the call of the change of sides in the middle of the view, which is drawn over it and hid
/// its label: then it stands above the call.
int DigestButtonTop(const GameManager& match, int width, int height, bool withBoard) {
    constexpr int REST_RISE = 53, GAP = 2;
    // Only the height of the button changes from here on, so these side edges stay valid for every
    // overlap test below.
    const int left = ViewWidth() / 2 - width / 2, right = left + width;
    const int batterRight = HudImage(RESRODOVOVI_IMG_INFO_BACK01).GetWidth() + LIVE_CARD_WIDTH;
    const struct {
        bool under;
        int top;
    } cards[] = {
        {left < batterRight,
         match.GetWindowInfoBaseLeftBtmY(GameManager::WINDOWINFO_LEFTBTM_ELEMENTID_PLAYER)},
        {left < HudImage(RESRODOVOVI_IMG_INFO_BACK02).GetWidth(),
         match.GetWindowInfoBaseLeftBtmY(GameManager::WINDOWINFO_LEFTBTM_ELEMENTID_RECORD)},
        {right > ViewWidth() - LIVE_CARD_WIDTH,
         match.GetWindowInfoBaseRightBtmY(GameManager::WINDOWINFO_RIGHTBTM_ELEMENTID_PLAYER)},
    };
    // Each card the button would overlap sideways can only raise it, so the highest one decides.
    // In a view 320 high the button rests at 267; with a height of 30 and a card top at 260 it
    // moves to 260 - 2 - 30 = 228.
    int top = ViewHeight() - REST_RISE;
    for (const auto& card : cards) {
        if (card.under) top = std::min(top, card.top - GAP - height);
    }
    const int boardTop = ViewHeight() - LIVE_BOARD_RISE, boardLeft = ViewWidth() / 2 - LiveBoardWidth() / 2;
    const int boardBottom = boardTop + DigestImage(RESRODOVOVIDIGEST_IMG_SCOREBOARD).GetHeight();
    // An ordinary rectangle overlap in both directions. The comparisons are strict, so edges that
    // merely touch do not count as a meeting.
    const bool meetsBoard = withBoard && top < boardBottom && boardTop < top + height &&
                            left < boardLeft + LiveBoardWidth() && boardLeft < right;
    if (!meetsBoard) return top;
    top = boardTop - GAP - height;
    // The call is tested only after the board has pushed the button up. FrameSize gives the width
    // in x and the height in y.
    const Point call = FrameSize(MainSeb(RESRODOVOVI_SEB_CALL_STR), GameManager::DISPLOGOIDX_CHANGE);
    const int callTop = ViewHeight() / 2 - call.y / 2, callLeft = ViewWidth() / 2 - call.x / 2;
    const bool meetsCall =
        top < callTop + call.y && callTop < top + height && left < callLeft + call.x && callLeft < right;
    return meetsCall ? callTop - GAP - height : top;
}

}  // namespace

// Paints the digest from back to front. The early return comes first because the code below looks
// up the batting side and indexes teams_ by side, and because a result window replaces this
// screen.
void GameManager::Draw_digest(Graphics& g, KeptArea& background) {
    if (teams_.IsEmpty() || IsResultWindowOnTop()) return;
    const int left = BoardLeft();
    const Team& offence = GetOffenceTeam();

    // The backdrop lies under everything, so it may go first, outside the batch, where it can be kept.
    DrawBackground(g, background);
    const BatchScope batch(g);
    Require(apdat_->frmRodovovi_).Draw_topBar(g, true);
    DrawMenuButton(g, MATCHINFO_TYPE_MENU_FROM_DIGEST, TouchOption::FLAG_TOP_PRIORITY);
    Draw_scoreBoard(g, left, SCOREBOARD_Y);

    DrawField(g, *this, left);
    DrawRunnerTags(g, offence, left);
    DrawHitsInARow(g, offence, left);

    // Both panels use the same place above the feed, so exactly one of them is drawn.
    if (Is_chanceFlag() || Is_pinchFlag()) {
        DrawNoticePanel(g, *this, left);
    } else {
        DrawSidePanel(g, offence.IsUserTeam(), left);
    }
    Draw_digestResultMsg(g, left + FEED_TOP.x, FEED_TOP.y);
    DrawGameSetCursor(g, *this, left);

    DrawTeamPlates(g, *this);
    DrawCards(g, *this, offence.IsUserTeam(), left);
    // The effects come last so that the flying numbers lie over the cards.
    Draw_digestEffect(g);
}

void GameManager::Draw_sceneTransition_mainToDigest(Graphics& g) {
    constexpr int SLIDE_DISTANCE = 60, SLIDE_SPEED = 6, LABEL_SIZE = 11;
    if (Is_watchModeFullOnly()) return;
    // The board and the button come up over the cards, whose texts would otherwise be drawn after them.
    const BatchScope batch(g);
    const bool changingSides = IsStep(STEP_MAIN_P41_TERNCHANGE);
    const int cnt = paramI_[PARAMI_STEPCNT];
    // While sides change, the foot line starts 60 below the view and rises 6 a step: 60 at count
    // 0, 30 at count 5, 0 from count 10 on. The clamp stops it there. At other times nothing
    // slides.
    const int bottom =
        ViewHeight() +
        (changingSides ? std::clamp(SLIDE_DISTANCE - SLIDE_SPEED * cnt, 0, SLIDE_DISTANCE) : 0);
    const bool withBoard = changingSides || CheckFlag(FLAG_DISP_SCOREBOARD);
    if (withBoard) Draw_scoreBoard(g, BoardLeft(), bottom - LIVE_BOARD_RISE);

    Image& button = HudImage(RESRODOVOVI_IMG_BUTTON_DIGEST);
    const int x = ViewWidth() / 2 - button.GetWidth() / 2;
    // DigestButtonTop gives the resting place, and the difference to the view's height adds what
    // is left of the slide. Button and board thus move together and keep their distance.
    const int y =
        bottom - ViewHeight() + DigestButtonTop(*this, button.GetWidth(), button.GetHeight(), withBoard);
    g.DrawImage(button, x, y);
    SubForm::DrawString2_shadow(g, MyFormBase::LT("ダイジェスト観戦"), ViewWidth() / 2, y + 5,
                                OpaqueColor(252, 255, 0), OpaqueColor(0, 43, 150), LABEL_SIZE, CENTER);
    // The touch area is the picture's own rectangle and follows it during the slide. The same type
    // appears in the button's value and in its option, so the two must change together.
    UserData::Draw_touchButton(g, x, y, button.GetWidth(), button.GetHeight(),
                               TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI,
                               RESRODOVOVI_IMG_BUTTON_DIGEST_PRESSED, -1, -1, GameView::ID_MATCH_INFO,
                               MATCHINFO_TYPE_MOVESCENE_DIGEST * BUTTON_VALUE_STEP, 0, 0,
                               ButtonOption(MATCHINFO_TYPE_MOVESCENE_DIGEST)
                                   ->ExtendValues(GameView::VALUE_KEY | GameView::KEYID_SOFT1));
    DrawNextBatters(g, *this, button.GetWidth() / 2, y + 21, cnt);
    SubForm::Draw_cursor(g, x, y + 11, cnt);
}

// Gives the ends of the ball charge's path in view coordinates. The first flag tells the batter's
// side even when the pitcher's point is asked for.
Point GameManager::Get_digest_btmInfoPos(bool isBatterInfoLeft, bool batterInfo) const {
    return batterInfo ? Point{BatterCardX(isBatterInfoLeft), 160}
                      : Point{PitcherCardX(isBatterInfoLeft) + 13, 155};
}

}  // namespace game
