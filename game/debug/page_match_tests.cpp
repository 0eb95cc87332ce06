// Page 2 of the menu: the park's infield drawing, the match camera and modes, the school's light, the
// windows before and after a match, tournament scripts, the carry-over, and screen figures.
#include <algorithm>

#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "game/debug/debug_form.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_pad.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/map.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"

namespace game {

namespace {

// Pads of full-width spaces that Page2Rows puts in front of the value of a Bare row. SPLIT carries
// a tab between its two spaces and stands as the whole value of rows that have nothing to show.
constexpr const char* WIDE = "　　　　　";
constexpr const char* WIDER = "　　　　　　　　";
constexpr const char* SPLIT = "　\t　";
constexpr int ENTRY_YEAR = 1;
constexpr int ENTRY_MONTH = 4;
constexpr int ENTRY_HOUR = 10;
constexpr int LIGHT_STEP = 5;
constexpr int SCALE_STEP = 10;
// Bounds for the smallest scale of the match screen. With a step of 10 the row can reach 10, 20,
// 30, 40, 50 and 60.
constexpr int SCALE_LOW = 10;
constexpr int SCALE_HIGH = 60;
constexpr int FAN_STEP = 100;
constexpr int FAN_MAX = 120000;
constexpr int RATE_STEP = 10;
constexpr int RATE_MAX = 100000;
/// The play-time rate at normal speed; a form's own RATE_DEFAULT is its frame rate, so this is named apart.
constexpr int PLAY_RATE_NORMAL = 200;
constexpr int HOMEWORK = 80;
constexpr int EVENTID_PICTURE_TALK = 216;
// Goes into value1_ of the shop window before it is pushed, to choose which shop it opens as.
constexpr int SHOP_PRINCIPAL = 2;
constexpr int RETIRING_MEMBERS = 3;
constexpr int LAST_YEAR = 3;
// Length to which Page2Rows fills the page. The page row and the 56 rows of the enum make 57, so
// three filler rows follow. New rows use up the filler first, and a page longer than this is not
// cut.
constexpr int ROWS = 60;

// Row numbers as Page2Act receives them. They must follow the order of the Add calls in Page2Rows,
// because nothing else ties a label to its action: a row inserted in one place only shifts every
// later action onto the wrong label. Counting starts at 1 because row 0 is the page row.
enum : int {
    ROW_INFIELD = 1,
    ROW_INFIELD_GROUND,
    ROW_INFIELD_MOUND,
    ROW_INFIELD_BASES,
    ROW_BASE_CELLS,
    ROW_CAMERA,
    ROW_SCALE,
    ROW_SCALE_MIN,
    ROW_MINIGAME,
    ROW_FENCE,
    ROW_DIGEST,
    ROW_MAIN,
    ROW_LIGHT,
    ROW_LIGHT_RENDER,
    ROW_LIGHT_SRC,  // five rows: source, destination, red, green, blue
    // The five light rows take 15 to 19, so this one must be set to 20 by hand; without the offset
    // it would share a number with the second light row.
    ROW_LIGHT_ALPHA = ROW_LIGHT_SRC + 5,
    ROW_BUS,
    ROW_VERSUS,
    ROW_VICTORY,
    ROW_RESULT,
    ROW_BONUS,
    ROW_PITCHERS,
    ROW_DIGEST_TO_MAIN,
    ROW_TOURNAMENT_LIST,
    ROW_TOURNAMENT_INFO,
    ROW_EXTEND,
    ROW_TITLE,
    ROW_MAP02,
    ROW_NEWGAME,
    ROW_RETIREMENT,
    ROW_RETIREMENT_MANAGER,
    ROW_SHOP,
    ROW_APPEAR_MAX,
    ROW_SCRIPT_TOURNAMENT,
    ROW_SCRIPT_TYPE,
    ROW_SEMESTER_REPORT,
    ROW_HOMEWORK,
    ROW_METERS,
    ROW_PICTURE_TALK,
    ROW_CARRY_OVER,
    ROW_NO_STUDENTS,
    ROW_PLAY_RATE,
    ROW_PRACTICE_TIME,
    ROW_DEPTH_TEST,
    ROW_DEPTH_BITS,
    ROW_ZSCALE,
    ROW_ZSCALE_INSERT,
    ROW_STATUS_BAR,
    ROW_PAD_MODE,
    ROW_FULLSCREEN,
    ROW_FULLSCREEN_CHECK,
    ROW_LOAD_TIME,
};

// In the order of timeEffect_[1] to timeEffect_[5]. Entry 0 of that array is the render mode and
// entry 6 is the alpha, and both have rows of their own.
constexpr const char* LIGHT_NAMES[] = {"LIGHT_SRC_RATIO", "LIGHT_DST_RATIO", "LIGHT_R", "LIGHT_G", "LIGHT_B"};

std::string Num(int64_t value) {
    return std::to_string(value);
}

// Asks the school form to draw its static picture again by setting the flag and the count
// together. It does nothing while there is no school form, so callers need not check first.
void RedrawSchool() {
    if (RodovoviForm* school = AppData::GetInstance().frmRodovovi_.get()) {
        school->isUpdateStaticRender = true;
        school->updateStaticRenderNum = 2;
    }
}

}  // namespace

// Builds the page's labels and current values from scratch on each call, so a change made by
// Page2Act shows the next time the rows are built. It changes no game state itself. The order of
// the rows is the contract with the enum above.
DebugForm::Rows DebugForm::Page2Rows() {
    const RodovoviForm& school = Require(apdat_->frmRodovovi_);
    const RodovoviMatchForm& match = Require(apdat_->frmRodovoviMatch_);
    const int rate = MyConfig::DEBUG_CHECK_PLAYTIME_RATE;
    const int fans = ch_checkAppearMaxNum_fanNum_;
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("内野描画ﾊﾟﾀｰﾝ", Num(Map::infieldCircle_drawPattern_)));
    rows.Add(Entry("内野描画_地面ﾊﾟﾀｰﾝ", Num(Map::infieldCircle_drawGroundPattern_)));
    rows.Add(Bare("内野描画追加1_ﾋﾟｯﾁｬｰﾏｳﾝﾄﾞ", WIDE));
    rows.Add(Bare("内野描画追加2_ﾍﾞｰｽﾏｳﾝﾄﾞ", WIDE));
    rows.Add(Entry("ﾍﾞｰｽ間のﾏｯﾌﾟﾁｯﾌﾟ数", Num(Map::BASE_MAPCHIPNUM)));
    rows.Add(Entry("ｶﾒﾗ自動移動", OnOff(gameManager_->IsCameraMoveAuto())));
    rows.Add(Entry("試合画面scale", Num(match.scale_)));
    rows.Add(Entry("試合画面scaleMin", Num(MyConfig::RODOVOVIMATCHFORM_SCALE_MIN)));
    rows.Add(Entry("ﾐﾆｹﾞｰﾑ(ON+決定で移動)", OnOff(MyConfig::DEBUG_GAMEMODE_MINIGAME)));
    rows.Add(Entry("ﾁｪｯｸﾌｪﾝｽ(ON+決定で移動)", OnOff(MyConfig::DEBUG_GAMEMODE_CHECK_FENCE)));
    rows.Add(Entry("ﾀﾞｲｼﾞｪｽﾄ(ON+決定で移動)", OnOff(MyConfig::DEBUG_GAMEMODE_DIGEST)));
    rows.Add(Entry("ﾒｲﾝ画面(ON+決定で移動)", OnOff(ch_mainWindow)));
    rows.Add(Entry("LIGHT_ON/OFF", OnOff(MyConfig::DEBUG_CHMODE_SCHOOL_TEST_LIGHT)));
    rows.Add(Entry("LIGHT_RENDER", LT(RodovoviForm::TIMEEFFECT_RENDERNAME[school.timeEffect_[0]])));
    // Adds five rows in one go, which is why the enum leaves room for five after ROW_LIGHT_SRC.
    for (int i = 0; i < 5; ++i) rows.Add(Entry(LIGHT_NAMES[i], Num(school.timeEffect_[1 + i])));
    rows.Add(Entry("LIGHT_ALPHA", Num(school.timeEffect_[6])));
    rows.Add(Entry("試合前：バスに乗る画面~"));
    rows.Add(Entry("試合前：対戦構図"));
    rows.Add(Entry("試合後：優勝画面~"));
    rows.Add(Entry("試合後：試合結果画面~"));
    rows.Add(Entry("試合後：試合ﾎﾞｰﾅｽ画面~"));
    rows.Add(Entry("試合後：ﾋﾟｯﾁｬｰ成績画面~"));
    rows.Add(Entry("画面：シーン遷移、digest_main"));
    rows.Add(Entry("大会_一覧"));
    rows.Add(Entry("大会_情報"));
    // The name is read straight through extendIndex_, so the extension list must not be empty when
    // the page is built. The same holds for the two tournament script rows further down and their
    // own indexes.
    rows.Add(Bare("拡張", LT(apdat_->extendData_[extendIndex_].name_)));
    rows.Add(Bare("タイトル画面", SPLIT));
    rows.Add(Bare("施設ﾁｪｯｸ(mapMain02読み込み)", SPLIT));
    rows.Add(Entry("画面：NEWGAME"));
    rows.Add(Entry("画面：引退式"));
    rows.Add(Entry("画面：引退式_ﾏﾈｰｼﾞｬｰ"));
    rows.Add(Entry("画面：校長ｼｮｯﾌﾟ"));
    // Both numbers travel to LT in one string, parted by a tab, for the places <0> and <1>. The
    // second is worked out by the school manager for the fan count chosen on this row, not for the
    // club's real number of fans.
    rows.Add(Entry(LT("ｽｸｰﾙ：出現MAX数のﾁｪｯｸ(<0>人) = <1>",
                      Num(fans) + "\t" + Num(schoolManager_->Get_appearMaxNum(fans)))));
    rows.Add(Entry("大会優勝のｽｸﾘﾌﾟﾄ_大会",
                   LT(apdat_->tournamentData_[ch_tournament_script_dataId_].Get_name(false))));
    rows.Add(Entry("大会優勝のｽｸﾘﾌﾟﾄ_type",
                   LT(TournamentData::DEBUG_TOUNAMENT_SCRIPT_CHECK_STR[ch_tournament_script_type_])));
    rows.Add(Entry("画面：学期末評価"));
    rows.Add(Entry("赤点の宿題ﾌﾟﾗｽ(決定)"));
    rows.Add(
        Bare("試合中の体力ﾒｰﾀｰ情報確認", WIDE + OnOff(MyConfig::DEBUG_CHMODE_MATCH_DISP_PHYSICALMETER_ALL)));
    rows.Add(Bare("画像つきの会話文(決定)", WIDE));
    rows.Add(Bare("ch_引き継ぎ作成(決定)", WIDE));
    rows.Add(Bare("ch_12/9_生徒出現×", WIDE + OnOff(MyConfig::DEBUG_CHECK_STUDENT_NOTSHOW)));
    // The rate is shown raw and as a multiple of normal speed: 300 gives 1.5. The divisor is a
    // float because dividing two ints would drop the fraction and show 1.0 instead.
    rows.Add(Bare(
        "ch_12/9_ﾌﾟﾚｲ体感時間",
        WIDE + LT("<0>（<1>倍）", Num(rate) + "\t" + fmt::format("{:.1f}", rate / float{PLAY_RATE_NORMAL}))));
    rows.Add(
        Bare("ch_12/9_練習場へ可能TIME", WIDE + Num(MyConfig::DEBUG_CHECK_PRACTICEGROUND_SELECTABLE_TIME)));
    rows.Add(Bare("描画順テスト", WIDE + OnOff(MyConfig::DEBUG_CHECK_DEPTHTEST)));
    rows.Add(Bare("描画順テスト_g.GetDepthBits() = ", WIDER + Num(depthBitsValue)));
    rows.Add(Bare("描画順テスト_ZSCALE = ", WIDER + Num(AppData::ZSCALE)));
    rows.Add(Bare("描画順テストZSCALE_INSERT = ", WIDER + Num(AppData::ZSCALE_INSERT)));
    rows.Add(Bare("ﾌﾙｽｸﾘｰﾝ_ｽﾃｰﾀｽﾊﾞｰの高さ = ", WIDER + Num(canvas_->GetStatusBarHeight())));
    rows.Add(Bare("ﾌﾙｽｸﾘｰﾝ_gpad_.GetMode() = ", WIDER + Num(GamePad::GetInstance().GetMode())));
    rows.Add(
        Bare("ﾌﾙｽｸﾘｰﾝ_IsFullscreen() = ", WIDER + std::string(canvas_->IsFullscreen() ? "True" : "False")));
    rows.Add(Bare("ﾌﾙｽｸﾘｰﾝ_DEBUG_CHECK_FULLSCREEN = ", WIDER + OnOff(0)));
    rows.Add(Bare("起動のLoad時間計測 = ", WIDER + Num(BootForm::time_loadCal)));
    while (rows.Size() < ROWS) rows.Add(Bare("xxxxx", SPLIT));
    return rows;
}

// Handles one row for the current input. The helpers below capture the input and the two forms by
// reference, and the switch then picks what left, right and fire mean for that row. Flow::GoOn
// keeps the page running; the rows that return Flow::End do so only after fire.
DebugForm::Flow DebugForm::Page2Act(int row) {
    RodovoviForm& school = Require(apdat_->frmRodovovi_);
    RodovoviMatchForm& match = Require(apdat_->frmRodovoviMatch_);
    // The three inputs are read once, up front, so that every helper used for a row sees the same
    // press.
    const bool left = LeftRepeat();
    const bool right = RightRepeat();
    const bool fire = FireRepeat();
    // Flips once even if left and right arrive together, since either direction means the same for
    // a switch.
    const auto toggle = [&](bool& value) {
        if (left || right) value = !value;
    };
    // Steps and stops at the bounds instead of wrapping. For a light value of 253 and a step of 5,
    // right gives min(258, 255) = 255, and the next left gives 250.
    const auto clampStep = [&](int& value, int step, int low, int high) {
        if (left) value = std::max(value - step, low);
        if (right) value = std::min(value + step, high);
    };
    const auto toMatch = [&] { formMan_->ChangeCurrentForm(apdat_->frmRodovoviMatch_, false); };
    // Enters the club in the first tournament of the list at a fixed date. The match windows call
    // it before they are pushed, so the entry already exists when they open.
    const auto enter = [&] {
        udat_->Entry_tournament(apdat_->tournamentData_[0], ENTRY_YEAR, ENTRY_MONTH, ENTRY_HOUR, 0);
    };
    const auto push = [&](int type) {
        auto window = std::make_shared<SubForm>(type);
        Push(window);
        return window;
    };
    // Starts the match afresh, or returns false and leaves the game manager untouched when a match
    // cannot be set up. Callers that go on to the match form must check the result.
    const auto restartMatch = [&] {
        if (!CanSetUpMatch()) return false;
        gameManager_->Init();
        return true;
    };
    // Fire handler shared by the minigame, fence and digest rows. Switched on, it puts the manager
    // in managerState, or, with -1 for modes that have none, only checks that a match can be set
    // up. Switched off, it restarts an ordinary match. If the check or the restart fails, neither
    // form is changed.
    const auto matchMode = [&](bool on, int managerState, int formState) {
        if (!fire) return;
        if (on && managerState >= 0) {
            gameManager_->ChangeState(managerState);
        } else if (on ? !CanSetUpMatch() : !restartMatch()) {
            return;
        }
        // The match form gets its state before it becomes the current form, so it does not come up
        // in the state of the previous mode.
        match.ChangeState(on ? formState : RodovoviMatchForm::STATE_RODOVOVI);
        toMatch();
    };
    // Opens a window that belongs after a match without playing one: enter the tournament, force
    // the score, run the manager's start step, then push the window. Negative scores leave the
    // forced score as it was. When no match can be set up no window opens, but the entry and the
    // score stay changed.
    const auto afterMatch = [&](int type, int score1, int score2) {
        if (!fire) return;
        enter();
        if (score1 >= 0) {
            MyConfig::DEBUG_CHMODE_MATCH_CH_SCORE1 = score1;
            MyConfig::DEBUG_CHMODE_MATCH_CH_SCORE2 = score2;
        }
        if (!CanSetUpMatch()) return;
        gameManager_->Update_p00_start();
        // The pitcher window needs pitchers who took part, so players 1 to 5 of the player table
        // are listed. The list holds pointers into that table, which must have at least six
        // entries.
        if (type == SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER) {
            for (int i = 1; i <= 5; ++i)
                gameManager_->Get_userTeam().joinPitcherDataList_.Add(&apdat_->playerData_[i]);
        }
        push(type);
    };

    // Six neighbouring rows share one branch because row and array index run in step:
    // ROW_LIGHT_SRC gives timeEffect_[1] and ROW_LIGHT_ALPHA, five rows on, gives timeEffect_[6].
    if (row >= ROW_LIGHT_SRC && row <= ROW_LIGHT_ALPHA) {
        int& value = school.timeEffect_[1 + row - ROW_LIGHT_SRC];
        const int before = value;
        clampStep(value, LIGHT_STEP, 0, 255);
        // Of the six values only the alpha asks for a redraw, and only when it moved, so holding a
        // key at 0 or 255 does not redraw the school again and again.
        if (row == ROW_LIGHT_ALPHA && value != before) RedrawSchool();
        return Flow::GoOn;
    }
    switch (row) {
        case ROW_INFIELD: {
            int& pattern = Map::infieldCircle_drawPattern_;
            const int before = pattern;
            // Adding 3 modulo 4 steps back without going negative: 0 becomes 3, where 0 - 1 would
            // give -1 in C++. Adding 5 steps forward, so 3 becomes 0.
            if (left) pattern = (pattern + 3) % 4;
            if (right) pattern = (pattern + 5) % 4;
            if (pattern != before) Map::SetInfieldCircleDrawPattern(pattern);
            return Flow::GoOn;
        }
        case ROW_INFIELD_GROUND: {
            const int before = Map::infieldCircle_drawGroundPattern_;
            Wrap(Map::infieldCircle_drawGroundPattern_, Map::mapchipGroundDataList_.Size());
            // The ground pattern is applied by setting the unchanged circle pattern once more, and
            // only if the index really moved.
            if (Map::infieldCircle_drawGroundPattern_ != before)
                Map::SetInfieldCircleDrawPattern(Map::infieldCircle_drawPattern_);
            return Flow::GoOn;
        }
        case ROW_BASE_CELLS: {
            const int before = Map::BASE_MAPCHIPNUM;
            // Works on a copy so that the new distance reaches the map through SetBaseAddress,
            // along with the base point. The match is then restarted on the new field; if none can
            // be set up, only the map changes.
            int cells = before;
            clampStep(cells, 1, 1, 100);
            if (cells != before) {
                Map::SetBaseAddress(Map::COAT_BASEPOINT, cells);
                restartMatch();
            }
            return Flow::GoOn;
        }
        case ROW_CAMERA:
            // Left and right send the same change-mode request, and the manager holds the mode;
            // the page reads it back through IsCameraMoveAuto.
            if (left || right) gameManager_->Update_matchInfo(GameManager::MATCHINFO_TYPE_CHANGEMODE, 0);
            return Flow::GoOn;
        case ROW_SCALE_MIN: {
            const int before = MyConfig::RODOVOVIMATCHFORM_SCALE_MIN;
            clampStep(MyConfig::RODOVOVIMATCHFORM_SCALE_MIN, SCALE_STEP, SCALE_LOW, SCALE_HIGH);
            // The form is initialised again only when the limit changed, and before fire can
            // switch to it. Pressing right at 60 therefore costs nothing.
            if (MyConfig::RODOVOVIMATCHFORM_SCALE_MIN != before) match.Init();
            if (fire) toMatch();
            return Flow::GoOn;
        }
        case ROW_MINIGAME:
            toggle(MyConfig::DEBUG_GAMEMODE_MINIGAME);
            // The flag is passed after the toggle, so a fire in the same call acts on the new
            // setting.
            matchMode(MyConfig::DEBUG_GAMEMODE_MINIGAME, GameManager::STATE_P50_MINIGAME_INIT,
                      RodovoviMatchForm::STATE_MINIGAME);
            return Flow::GoOn;
        case ROW_FENCE:
            toggle(MyConfig::DEBUG_GAMEMODE_CHECK_FENCE);
            matchMode(MyConfig::DEBUG_GAMEMODE_CHECK_FENCE, GameManager::STATE_P60_CHFENCE_INIT,
                      RodovoviMatchForm::STATE_CHFENCE);
            return Flow::GoOn;
        case ROW_DIGEST:
            toggle(MyConfig::DEBUG_GAMEMODE_DIGEST);
            matchMode(MyConfig::DEBUG_GAMEMODE_DIGEST, -1, RodovoviMatchForm::STATE_DIGEST);
            return Flow::GoOn;
        case ROW_MAIN:
            // ch_mainWindow is an int used as 0 or 1. With 1, fire goes to the school; with 0 it
            // goes to the match, and stays on this page if the match cannot be restarted.
            if (left || right) ch_mainWindow = 1 - ch_mainWindow;
            if (!fire) return Flow::GoOn;
            if (ch_mainWindow == 1) {
                formMan_->ChangeCurrentForm(apdat_->frmRodovovi_, false);
            } else if (restartMatch()) {
                match.ChangeState(RodovoviMatchForm::STATE_RODOVOVI);
                toMatch();
            }
            return Flow::GoOn;
        case ROW_LIGHT: toggle(MyConfig::DEBUG_CHMODE_SCHOOL_TEST_LIGHT); return Flow::GoOn;
        case ROW_LIGHT_RENDER:
            if (left || right) school.timeEffect_[0] = 1 - school.timeEffect_[0];
            return Flow::GoOn;
        case ROW_BUS:
            if (fire) {
                enter();
                push(SubForm::TYPE_TOMATCH_00_BUS);
            }
            return Flow::GoOn;
        case ROW_VERSUS:
            if (fire) {
                enter();
                push(SubForm::TYPE_TOMATCH_02_MATCH);
            }
            return Flow::GoOn;
        case ROW_VICTORY: afterMatch(SubForm::TYPE_FINISHMATCH_00_VICTORY, -1, -1); return Flow::GoOn;
        case ROW_RESULT: afterMatch(SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH, 0, 5); return Flow::GoOn;
        case ROW_BONUS: afterMatch(SubForm::TYPE_FINISHMATCH_03_MATCHBONUS, 5, 0); return Flow::GoOn;
        case ROW_PITCHERS: afterMatch(SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER, 5, 0); return Flow::GoOn;
        case ROW_DIGEST_TO_MAIN:
            if (fire && CanSetUpMatch()) push(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
            return Flow::GoOn;
        case ROW_TOURNAMENT_LIST:
            if (fire) push(SubForm::TYPE_TOURNAMENT_LIST);
            return Flow::GoOn;
        case ROW_TOURNAMENT_INFO:
            if (fire) {
                // Built by hand instead of with push, because the window must know its tournament
                // before it is pushed. It keeps a pointer into the tournament table, not a copy.
                auto window = std::make_shared<SubForm>(SubForm::TYPE_TOURNAMENT_INFO);
                window->tournamentData_ = &apdat_->tournamentData_[0];
                Push(window);
            }
            return Flow::GoOn;
        case ROW_EXTEND:
            // The choice moves before fire is looked at, so the extension applied is the one
            // chosen after this call's input.
            Wrap(extendIndex_, apdat_->extendData_.Size());
            if (!fire) return Flow::GoOn;
            udat_->Proc_extend(apdat_->extendData_[extendIndex_]);
            Close();
            return Flow::End;
        case ROW_TITLE:
            if (!fire) return Flow::GoOn;
            formMan_->ChangeCurrentForm(apdat_->frmTitle_, false);
            return Flow::End;
        case ROW_MAP02:
            if (!fire) return Flow::GoOn;
            // CreateMap takes no argument, so the file name has to be in place before it runs. The
            // setting is not put back afterwards.
            MyConfig::DEBUG_MAPMAIN_FILENAME = "mapMain02";
            // The placed facilities and the walkers stand on the old map's tiles: the school starts afresh,
            // as for a new game, and the new map brings its own facilities.
            schoolManager_->Init();
            MapMain::CreateMap();
            formMan_->ChangeCurrentForm(apdat_->frmRodovovi_, false);
            RedrawSchool();
            MapMain::Update_mapchipBaseInfo(false, nullptr);
            udat_->Cancel_schoolPointLvUpEvent();
            return Flow::GoOn;
        case ROW_NEWGAME:
            if (!fire) return Flow::GoOn;
            push(SubForm::TYPE_NEWGAME_TOP);
            return Flow::End;
        case ROW_RETIREMENT: {
            if (!fire) return Flow::GoOn;
            auto window = std::make_shared<SubForm>(SubForm::TYPE_FORMULA_WITHDRAWALCLUB);
            // A club of fewer than three members sends off the members it has.
            for (int i = 0; i < std::min(RETIRING_MEMBERS, udat_->playerDataList_.Size()); ++i)
                udat_->playerDataList_[i]->paramI_[PlayerData::PARAMI_SCHOOLYEAR] = LAST_YEAR;
            udat_->Get_managerData().paramI_[ManagerData::PARAMI_SCHOOLYEAR] = LAST_YEAR;
            Push(window);
            return Flow::End;
        }
        case ROW_RETIREMENT_MANAGER:
            if (!fire) return Flow::GoOn;
            // Stays on once set; this row has no way to turn it off again.
            MyConfig::DEBUG_CHMODE_SCHOOL_MANAGER_APPEAROK = true;
            push(SubForm::TYPE_PLAYER_INFO_MANAGER_SELECT);
            return Flow::End;
        case ROW_SHOP: {
            if (!fire) return Flow::GoOn;
            auto window = std::make_shared<SubForm>(SubForm::TYPE_SHOP_SELECT);
            window->value1_ = SHOP_PRINCIPAL;
            Push(window);
            return Flow::End;
        }
        // Changes only the fan count asked about, from 0 to 120000 in steps of 100. The answer
        // appears when Page2Rows builds the row.
        case ROW_APPEAR_MAX: clampStep(ch_checkAppearMaxNum_fanNum_, FAN_STEP, 0, FAN_MAX); return Flow::GoOn;
        case ROW_SCRIPT_TOURNAMENT:
        case ROW_SCRIPT_TYPE: {
            // Both rows share the fire action, and each moves only its own half of the choice:
            // which tournament, or which of its scripts.
            if (row == ROW_SCRIPT_TOURNAMENT) {
                Wrap(ch_tournament_script_dataId_, apdat_->tournamentData_.Size());
            } else {
                Wrap(ch_tournament_script_type_, TournamentData::DEBUG_TOUNAMENT_SCRIPT_CHECK_STR.Size());
            }
            if (!fire) return Flow::GoOn;
            const TournamentData& t = apdat_->tournamentData_[ch_tournament_script_dataId_];
            // The order must match the names in DEBUG_TOUNAMENT_SCRIPT_CHECK_STR, since the type
            // index serves both. Pointers avoid copying the scripts. A type beyond the four runs
            // nothing, yet the page still closes.
            const Script* scripts[] = {&t.execsScript_victory_first_, &t.execsScript_victory_second_,
                                       &t.execsScript_win_first_, &t.execsScript_win_second_};
            if (ch_tournament_script_type_ >= 0 && ch_tournament_script_type_ <= 3)
                apdat_->ExecuteScript(*scripts[ch_tournament_script_type_], true, "xxx", {}, 0, 0, -1, 0);
            Close();
            return Flow::End;
        }
        case ROW_SEMESTER_REPORT:
            if (fire) push(SubForm::TYPE_SEMESTER_REPORT_NEWVER);
            return Flow::GoOn;
        case ROW_HOMEWORK:
            if (!fire) return Flow::GoOn;
            for (PlayerData* member : udat_->playerDataList_) {
                // Count and maximum are set alike, so every member stands at 80 of 80.
                member->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = HOMEWORK;
                member->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM_MAX] = HOMEWORK;
            }
            Close();
            return Flow::End;
        case ROW_METERS: toggle(MyConfig::DEBUG_CHMODE_MATCH_DISP_PHYSICALMETER_ALL); return Flow::GoOn;
        case ROW_PICTURE_TALK:
            if (fire) apdat_->ExecEvent(EVENTID_PICTURE_TALK, {}, {});
            return Flow::GoOn;
        case ROW_CARRY_OVER:
            if (!fire) return Flow::GoOn;
            // The carry-over data is made first, then the ending mark is set, and SaveSystem comes
            // last so that the mark is part of what it saves.
            udat_->Set_continueGameData();
            apdat_->sysSave_.ints[AppData::SYSSAVEI_ENDING] = 1;
            apdat_->SaveSystem();
            Close();
            return Flow::End;
        case ROW_NO_STUDENTS:
            if (left) MyConfig::DEBUG_CHECK_STUDENT_NOTSHOW = !MyConfig::DEBUG_CHECK_STUDENT_NOTSHOW;
            if (right) MyConfig::DEBUG_CHECK_STUDENT_NOTSHOW = !MyConfig::DEBUG_CHECK_STUDENT_NOTSHOW;
            return Flow::GoOn;
        case ROW_PLAY_RATE:
            // The lower bound is one step, 10, so the rate can never reach zero.
            clampStep(MyConfig::DEBUG_CHECK_PLAYTIME_RATE, RATE_STEP, RATE_STEP, RATE_MAX);
            return Flow::GoOn;
        case ROW_PRACTICE_TIME: {
            int& hour = MyConfig::DEBUG_CHECK_PRACTICEGROUND_SELECTABLE_TIME;
            // An hour on a 24-hour ring: left from 0 gives 23, and right from 23 gives 48 % 24 =
            // 0.
            if (left) hour = (hour + 23) % 24;
            if (right) hour = (hour + 25) % 24;
            return Flow::GoOn;
        }
        case ROW_DEPTH_TEST: toggle(MyConfig::DEBUG_CHECK_DEPTHTEST); return Flow::GoOn;
        case ROW_ZSCALE: clampStep(AppData::ZSCALE, 1, 1, 1000); return Flow::GoOn;
        case ROW_ZSCALE_INSERT: clampStep(AppData::ZSCALE_INSERT, 1, 1, 1000); return Flow::GoOn;
        // Rows that only show a value, and the filler rows at the end, ignore all input.
        default: return Flow::GoOn;
    }
}

}  // namespace game
