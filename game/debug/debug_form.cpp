/*
 * Runs a menu of label and value rows, split into pages and worked by keys or touch. The PAGES
 * table gives each page the methods that build its rows, act on the selected row and draw beside
 * the rows. In parameter mode Update rebuilds the rows into TEXT_P0, moves the cursor, turns the
 * page and then acts, while Draw shows what TEXT_P0 holds. An atlas mode can take the place of the
 * pages. Two helpers let printouts reach the log according to the Config switches.
 */
#include "game/debug/debug_form.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/base/require.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "game/debug/debug_menu.h"
#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/user_data.h"
#include "game/ui/game_view.h"
#include "game/world/school/school_manager.h"

namespace game {

namespace {

/// The value of a row with nothing to show: three ideographic spaces.
constexpr const char* VALUE_PREFIX = "　　　";
constexpr const char* CURSOR_MARK = "○";
constexpr int LABEL_X = 20;
constexpr int VALUE_X = 120;
constexpr int CURSOR_X = 5;
constexpr int PAGE_SIZE = 240;

// The touch buttons at the right of the menu
constexpr int ARROW_SIZE = 30;
constexpr int ARROW_PITCH = 40;
// The four buttons start at w - 150, w - 110, w - 70 and w - 30; the last is 30 wide and so ends
// at the right edge.
constexpr int ARROW_LEFT_FROM_RIGHT = 150;
constexpr int ARROW_TOP_FROM_BOTTOM = 110;
constexpr int ARROW_TOP_MIN = 200;
constexpr int COMMAND_W = 60;
constexpr int COMMAND_H = 30;
constexpr int COMMAND_LEFT_FROM_RIGHT = 100;
constexpr int COMMAND_CAPTION_FROM_RIGHT = 70;
constexpr int COMMAND_TOP_FROM_BOTTOM = 210;
constexpr int COMMAND_TOP_LOW = 100;
constexpr int COMMAND_GAP = 50;
constexpr int CAPTION_DOWN = 9;

struct ArrowButton {
    const char* caption;
    int keyId;
};
constexpr ArrowButton ARROW_BUTTONS[] = {{"←", Canvas::KEYID_LEFT},
                                         {"↑", Canvas::KEYID_UP},
                                         {"↓", Canvas::KEYID_DOWN},
                                         {"→", Canvas::KEYID_RIGHT}};

/// What a page lists, what its selected row does, and what it draws beside the rows; null for none.
struct Page {
    // This one is called without a null test, so every page needs it; the other two may be null.
    DebugForm::Rows (DebugForm::*rows)();
    DebugForm::Flow (DebugForm::*act)(int row);
    void (DebugForm::*drawBeside)(Graphics& g);
};
using F = DebugForm;
// The position in the table is the page number held in state_. MATCH_PAGE and the limit in
// TurnPage count on this order, while the assertion below checks only the number of entries.
constexpr Page PAGES[] = {
    {&F::Page0Rows, &F::Page0Act, &F::Draw_rowBalloons},
    {&F::Page1Rows, &F::Page1Act, &F::Draw_charaAnime},
    {&F::Page2Rows, &F::Page2Act, nullptr},
    {&F::Page3Rows, &F::Page3Act, &F::Draw_mapchipPreview},
    {&F::Page4Rows, &F::Page4Act, nullptr},
    {&F::Page5Rows, &F::Page5Act, nullptr},
    {&F::Page6Rows, &F::Page6Act, nullptr},
    {&F::Page7Rows, nullptr, &F::Draw_test_balloon},
    {&F::Page8Rows, &F::Page8Act, nullptr},
    {&F::Page9Rows, &F::Page9Act, &F::Draw_teamFigures},
};
static_assert(std::size(PAGES) == DebugForm::PAGE_NUM);
/// The page that sets up a test match.
constexpr int MATCH_PAGE = 4;

const Page& PageAt(int page) {
    return PAGES[CheckIndex(page, DebugForm::PAGE_NUM)];
}

}  // namespace

std::shared_ptr<FormBase> MakeDebugForm() {
    return std::make_shared<DebugForm>();
}

// PRINT is tested first and sends the text through Info; with both switches off the text is
// dropped.
void LogPrintout(const std::string& text) {
    // The switch that lets the menu open also lets its printouts out, without the rest of the logging.
    if (Config::PRINT) {
        Log::Info(text);
    } else if (Config::DEBUG_CMD) {
        Log::DebugLog(text);
    }
}

// Serves printouts that depend on Config::PRINT. With PRINT off and DEBUG_CMD on, PRINT is true
// while the callback runs and false again after it, so the callback must do its logging before it
// returns.
void RunLoggedPrintout(const std::function<void()>& printout) {
    const bool print = Config::PRINT;
    Config::PRINT = print || Config::DEBUG_CMD;
    printout();
    Config::PRINT = print;
}

DebugForm::DebugForm() : MyFormBase(FORM_ID) {}

bool DebugForm::Init() {
    // Update and Draw use these pointers without a null test, so Init has to come before them.
    apdat_ = &AppData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    formMan_ = &FormManager::GetInstance();
    view_ = &GameView::GetInstance();
    udat_ = &UserData::GetInstance();
    gameManager_ = &GameManager::GetInstance();
    schoolManager_ = &SchoolManager::GetInstance();
    canvas_->DecideKeyState();
    SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_MODORU]);
    ReloadParkTiles();
    mode = MODE_PARAM;
    type_ = TYPE_NORMAL_PARAM;
    ch_virtualPlayData_value = apdat_->Get_monthNum();
    // Has to follow the default above, which would otherwise overwrite the atlas mode.
    if (MyConfig::DEBUG_GAMEMODE_CHECK_ATLAS) type_ = TYPE_ATLAS;
    return true;
}

void DebugForm::ReloadParkTiles() {
    // The park's pictures are fetched from the pack at every draw, so the pack may change under a match.
    if (ResourceManager* old = apdat_->GetResourceManager(AppData::RSRES_RODOVOVI_MAPCHIP)) old->Dispose();
    auto pack = std::make_unique<ResourceManager>();
    pack->packName_ = fmt::format("{}.dat", AppData::RSFILENAMESS[AppData::RSRES_RODOVOVI_MAPCHIP]);
    pack->Load(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_RODOVOVI_MAPCHIP));
    apdat_->SetResourceManager(AppData::RSRES_RODOVOVI_MAPCHIP, std::move(pack));
}

bool DebugForm::Finish() {
    // An existing match form is marked to redo its static rendering. Without one, or with apdat_
    // null, nothing is marked.
    if (RodovoviMatchForm* match = apdat_ ? apdat_->frmRodovoviMatch_.get() : nullptr) {
        match->isUpdateStaticRender = true;
        match->updateStaticRenderNum = 2;
    }
    return true;
}

bool DebugForm::Update() {
    Advance(frame_);
    if (type_ == TYPE_ATLAS) {
        Update_atlas();
    } else if (type_ == TYPE_NORMAL_PARAM) {
        Update_param();
    }
    if (canvas_->CheckKeyState(Canvas::KEY_SOFT2)) formMan_->Pop();
    return true;
}

bool DebugForm::Update_param() {
    if (state_ < 0 || state_ >= PAGE_NUM) return true;
    // The rows come first because MoveCursor wraps by their number. TurnPage runs only on row 0,
    // so the cursor fits the next page too; TEXT_P0 holds the old page's rows until the next
    // Update.
    TEXT_P0 = BuildRows();
    MoveCursor(TEXT_P0.Size());
    if (select_ == 0) TurnPage();
    // End leaves before the back test, so a row that has closed the form is not followed by
    // another Pop here.
    if (ActRow(select_) == Flow::End) return true;
    if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) formMan_->Pop();
    return true;
}

void DebugForm::MoveCursor(int rowNum) {
    // Adding rowNum first keeps the sum from going negative: up from row 0 of 12 gives 11. rowNum
    // must be above zero, or the remainder is undefined.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) select_ = (rowNum + select_ - 1) % rowNum;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) select_ = (select_ + 1) % rowNum;
    // Scrolls just far enough to show the cursor. If eight rows were visible, moving down to row
    // 11 would make row 4 the first one shown.
    if (select_ < scrollValue_) scrollValue_ = select_;
    if (select_ >= scrollValue_ + VISIBLE_ROWS) scrollValue_ = select_ - (VISIBLE_ROWS - 1);
}

void DebugForm::TurnPage() {
    constexpr int PAGES_TURNED_BY_FIRE = 4;
    // Taken before the keys are read, so fire is judged by the page the update began on. Fire
    // turns pages 0 to 3; from page 4 on the pulse is not asked for here and is left to the row's
    // action.
    const int page = state_;
    if (LeftRepeat()) state_ = (state_ + PAGE_NUM - 1) % PAGE_NUM;
    if (RightRepeat()) state_ = (state_ + 1) % PAGE_NUM;
    if (page < PAGES_TURNED_BY_FIRE && FirePulse()) state_ = (state_ + 1) % PAGE_NUM;
}

DebugForm::Rows DebugForm::BuildRows() {
    return (this->*PageAt(state_).rows)();
}

DebugForm::Flow DebugForm::ActRow(int row) {
    // The match page starts its match on fire from any row, the page row included.
    if (row == 0 && state_ != MATCH_PAGE) return Flow::GoOn;
    const auto act = PageAt(state_).act;
    return act ? (this->*act)(row) : Flow::GoOn;
}

void DebugForm::Draw(Graphics& g) {
    const int w = view_->GetGameWidth();
    const int h = view_->GetGameHeight();
    g.SetColor(0, 0, 0);
    g.FillRect(0, 0, w, h);
    if (type_ == TYPE_ATLAS) {
        Draw_atlas(g);
    } else if (type_ == TYPE_NORMAL_PARAM) {
        DrawParam(g);
    }
    if (!MyConfig::DEBUG_NOTDISP_DEBUGMODE_BOTTON) DrawTouchButtons(g);
}

void DebugForm::DrawParam(Graphics& g) {
    depthBitsValue = g.GetDepthBits();
    g.SetColor(0, 0, 0);
    g.FillRect(0, 0, PAGE_SIZE, PAGE_SIZE);
    g.SetColor(255, 255, 255);
    for (int i = scrollValue_; i < TEXT_P0.Size() && i - scrollValue_ < VISIBLE_ROWS; ++i) {
        const int y = ROW_TOP + ROW_HEIGHT * (i - scrollValue_);
        g.DrawString(LT(TEXT_P0[i][0]), LABEL_X, y);
        g.DrawString(LT(TEXT_P0[i][1]), VALUE_X, y);
        if (i == select_) g.DrawString(LT(CURSOR_MARK), CURSOR_X, y);
    }
    // The rows are already drawn at this point, so a page number out of range costs only the
    // drawing beside them.
    if (state_ < 0 || state_ >= PAGE_NUM) return;
    if (const auto beside = PageAt(state_).drawBeside) (this->*beside)(g);
}

void DebugForm::DrawTouchButtons(Graphics& g) {
    const int w = view_->GetGameWidth();
    const int h = view_->GetGameHeight();
    const int arrowTop = AppData::ClampMin(h - ARROW_TOP_FROM_BOTTOM, ARROW_TOP_MIN);
    for (int i = 0; i < 4; ++i) {
        const int x = w - ARROW_LEFT_FROM_RIGHT + ARROW_PITCH * i;
        g.SetColor(AppData::COLOR_AQUA);
        g.FillRect(x, arrowTop, ARROW_SIZE, ARROW_SIZE);
        g.SetColor(AppData::COLOR_WHITE);
        g.DrawString(ARROW_BUTTONS[i].caption, x + ARROW_SIZE / 2, arrowTop + CAPTION_DOWN,
                     Graphics::ANCHOR_CENTER);
        GameView::AddTouch(g, GameView::ID_KEYPRESS, x, arrowTop, ARROW_SIZE, ARROW_SIZE,
                           ARROW_BUTTONS[i].keyId);
    }
    // Keeps 20 pixels between the back button and the arrows in both layouts: with h 480 the back
    // button ends at 350 and the arrows start at 370; with h 240 these are 180 and 200.
    const int decideTop =
        h - ARROW_TOP_FROM_BOTTOM > ARROW_TOP_MIN ? h - COMMAND_TOP_FROM_BOTTOM : COMMAND_TOP_LOW;
    const int backTop = decideTop + COMMAND_GAP;
    const int left = w - COMMAND_LEFT_FROM_RIGHT;
    for (const int top : {decideTop, backTop}) {
        g.SetColor(AppData::COLOR_AQUA);
        g.FillRect(left, top, COMMAND_W, COMMAND_H);
        g.SetColor(AppData::COLOR_WHITE);
        g.DrawString(LT(top == decideTop ? "決定" : "戻る"), w - COMMAND_CAPTION_FROM_RIGHT,
                     top + CAPTION_DOWN, Graphics::ANCHOR_CENTER);
    }
    // The decide button is registered as a dialog command, while the back button sends the SOFT2
    // key, which Update answers with Pop.
    GameView::AddTouch(g, GameView::ID_DLGCMD, left, decideTop, COMMAND_W, COMMAND_H);
    GameView::AddTouch(g, GameView::ID_KEYPRESS, left, backTop, COMMAND_W, COMMAND_H, Canvas::KEYID_SOFT2);
}

int DebugForm::GetTouchValue(int type, int index) {
    switch (type & VALUE_KIND_MASK) {
        case GameView::VALUE_SELECT: return select_;
        case GameView::VALUE_PAGE:
        case GameView::VALUE_PAGE2: return state_;
        default: return MyFormBase::GetTouchValue(type, index);
    }
}

// Stores the value as given; Update_param and DrawParam test the page number before they pick a
// Page with it.
void DebugForm::SetTouchValue(int type, int value) {
    switch (type & VALUE_KIND_MASK) {
        case GameView::VALUE_PAGE: state_ = value; break;
        case GameView::VALUE_SELECT: select_ = value; break;
        default: MyFormBase::SetTouchValue(type, value); break;
    }
}

bool DebugForm::LeftRepeat() const {
    return canvas_->CheckKeyRepeat(Canvas::KEY_LEFT);
}

bool DebugForm::RightRepeat() const {
    return canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT);
}

bool DebugForm::FireRepeat() const {
    return canvas_->CheckKeyRepeat(Canvas::KEY_SELECT);
}

bool DebugForm::FireHeld() const {
    return canvas_->CheckKeyState(Canvas::KEY_SELECT);
}

bool DebugForm::FirePulse() {
    return canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
}

void DebugForm::Wrap(int& value, int size) const {
    // An empty list leaves the value alone and avoids a remainder by zero. With size 5, left from
    // 0 gives 4 and right from 4 gives 0. Without a key press a value out of range stays so, which
    // is why Draw_rowBalloons tests its indexes.
    if (size <= 0) return;
    if (LeftRepeat()) value = (size + value - 1) % size;
    if (RightRepeat()) value = (size + value + 1) % size;
}

void DebugForm::Close() {
    Pop();
}

bool DebugForm::HasFullOrder() const {
    const auto& order = udat_->startMemberData_order_;
    // An empty order would count as full, since all_of is true for no elements.
    return std::all_of(order.begin(), order.end(), [](const PlayerData* p) { return p != nullptr; });
}

bool DebugForm::CanSetUpMatch() const {
    return udat_->Get_matchTeamData() && HasFullOrder();
}

DebugForm::Row DebugForm::PageRow() const {
    return {LT("<< 次のページへ<0> >> ", state_), "　　　　mode:" + std::to_string(mode)};
}

// DrawParam puts every value at VALUE_X; the prefix sets this one three wide spaces further right
// than a Bare value.
DebugForm::Row DebugForm::Entry(const std::string& label, const std::string& value) {
    return {label, VALUE_PREFIX + value};
}

DebugForm::Row DebugForm::Bare(const std::string& label, const std::string& value) {
    return {label, value};
}

// Returns a reference into on_off, so value must be a valid index there.
const std::string& DebugForm::OnOff(int value) const {
    return on_off[value];
}

}  // namespace game
