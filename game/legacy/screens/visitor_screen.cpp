// The visitor screens: the list of players to visit with its two commands, and the ranking of the most
// visited players. Each frame polls the worker first; while it runs, keys wait and the cursor hides.
#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/touch_option.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "game/legacy/screens/visitor_form.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "resources/common.h"

namespace legacy::screens {
namespace {

using framework::Canvas;
using framework::Graphics;
using framework::TouchOption;
using game::AppData;
using game::GameView;

constexpr int WINDOW_WIDTH = 226;
constexpr int WINDOW_HEIGHT = 220;
constexpr int SIDE_SPACE = 8;
constexpr int TOP_SPACE = 24;
constexpr int BOTTOM_SPACE = 21;
constexpr int SCREEN = 240;
constexpr int ROW_HEIGHT = 51;
constexpr int RANK_ROW_HEIGHT = 21;
// The high half of a touch value names its kind and the low 16 bits hold an index, so 0x30001
// means command 1.
constexpr int VALUE_COMMAND = 0x30000;
// These two also index the label and x tables in DrawMatching, so they have to stay 0 and 1.
constexpr int COMMAND_REFRESH = 0;
constexpr int COMMAND_RANKING = 1;

/// Left and right soft-key labels and the drop below the school map's top bar, per type.
constexpr int CONFIG_DATA[2][3] = {{AppData::SOFT_NONE, AppData::SOFT_MODORU, 13},
                                   {AppData::SOFT_NONE, AppData::SOFT_MODORU, 13}};

constexpr int BLUE = 0xFF3C64C8;
constexpr int INK = 0xFF1E1E1E;
constexpr int GREEN = 0xFF3CC864;
constexpr int RULE = 0xFFCEBB99;
constexpr int PANEL_SHADOW = 0xFF331912;
constexpr int PANEL_EDGE = 0xFF6C392E;
constexpr int PANEL = 0xFFA85F50;
constexpr int FRAME = 0xFF834437;
constexpr int EMPTY = 0xFFEECE95;
constexpr int CARD = 0xFFFEF2DE;
constexpr int BLACK = 0xFF000000;

}  // namespace

MatchForm::MatchForm(int type) : MyFormBase(FORMID_MATCH), type_(type) {}

// A ranking form fetches its lists at once; a matching form opens without a worker and gets its
// list through the refresh command. The worker starts before the labels are set, so the ranking
// opens with blank soft keys.
bool MatchForm::Init() {
    MyFormBase::Init();
    if (type_ == TYPE_RANKING) ThreadStart(THTYPE_RANKING);
    SetSoftlabel();
    return true;
}

bool MatchForm::Resume() {
    MyFormBase::Resume();
    return true;
}

bool MatchForm::Finish() {
    MyFormBase::Finish();
    return true;
}

// Called again after each update, so the labels vanish in the frame a worker starts and return in
// the frame its result is taken. type_ picks the row of CONFIG_DATA, so a new type needs a row
// there.
void MatchForm::SetSoftlabel() {
    if (ThreadState() != THSTATE_NONE) {
        SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_NONE]);
        return;
    }
    SetSoftLabel(AppData::softLabels_[CONFIG_DATA[type_][0]], AppData::softLabels_[CONFIG_DATA[type_][1]]);
}

framework::Rectangle MatchForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor,
                                            bool active, int margin, bool cursor) {
    return apdat_->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
}

bool MatchForm::Update() {
    MyFormBase::Update();
    const bool result = _update();
    SetSoftlabel();
    return result;
}

// Deals with a finished worker first, then with the keys. The result must be taken before the
// state goes back to THSTATE_NONE, because TakeResults does nothing unless the state is success or
// failure.
bool MatchForm::_update() {
    untilActiveHide_ = false;
    switch (ThreadState()) {
        // Leaving here also holds the loop counter and the finger animations still, and keeps a
        // key from starting a second worker over the first.
        case THSTATE_RUN: return true;
        case THSTATE_FAILURE:
            TakeResults();
            work_->state.store(THSTATE_NONE, std::memory_order_release);
            if (framework::Config::PRINT) framework::Log::Info(error_);
            Push(error_);
            // The ranking has nothing to show without its lists, so it closes. The matching form
            // goes on with the list it already had, since a failed worker hands over no players.
            if (type_ == TYPE_RANKING) return Pop();
            break;
        case THSTATE_SUCCESS:
            TakeResults();
            work_->state.store(THSTATE_NONE, std::memory_order_release);
            break;
        default: break;
    }
    Advance(loopCounter_);
    if (apdat_->resCom_) {
        for (const int seb : {game::RESCOM_SEB_FINGER_L, game::RESCOM_SEB_FINGER_R})
            if (framework::Seb* animation = apdat_->resCom_->GetSeb(seb)) animation->Frame();
    }

    Canvas& canvas = Canvas::GetInstance();
    if (type_ == TYPE_MATCHING) {
        if (canvas.CheckKeyRepeat(Canvas::KEY_UP)) {
            // A step back without a negative remainder: with a USER_MAX of 3, row 2 goes to 1 and
            // row 0 wraps to 3, the command row.
            select_ = (select_ + USER_MAX) % (USER_MAX + 1);
        } else if (canvas.CheckKeyRepeat(Canvas::KEY_DOWN)) {
            // A step forward with one whole turn added: with a USER_MAX of 3, the command row 3
            // gives 8 % 4 = 0.
            select_ = (select_ + USER_MAX + 2) % (USER_MAX + 1);
        }
        if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
            if (select_ == USER_MAX) {
                if (command_ == COMMAND_RANKING) {
                    Push(std::make_shared<MatchForm>(TYPE_RANKING));
                } else {
                    ThreadStart(THTYPE_MATCHING);
                }
            } else if (select_ >= 0 && static_cast<size_t>(select_) < userList_.size()) {
                // Set before the start, because ThreadStart copies dlUser_ into the worker.
                // Selecting a row without a player starts nothing.
                dlUser_ = userList_[static_cast<size_t>(select_)];
                ThreadStart(THTYPE_DOWNLOAD);
            }
            // Ends the frame, so the back key is not read as well once a form was pushed or a
            // worker started.
            return true;
        }
    }
    if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) return Pop();
    return true;
}

// Masks off the index to compare the kind: VALUE_COMMAND | 1 is 0x30001 and becomes 0x30000. Kinds
// not handled here go to the base class without their low bits.
int MatchForm::GetTouchValue(int type, int index) {
    const int kind = type & 0xFFFF0000;
    if (kind == GameView::VALUE_SELECT) return select_;
    if (kind == VALUE_COMMAND) return command_;
    return MyFormBase::GetTouchValue(kind, index);
}

// Writes the cursors that GetTouchValue reads, so a kind added to one needs a branch in the other.
void MatchForm::SetTouchValue(int type, int value) {
    const int kind = type & 0xFFFF0000;
    if (kind == GameView::VALUE_SELECT) {
        select_ = value;
    } else if (kind == VALUE_COMMAND) {
        command_ = value;
    } else {
        MyFormBase::SetTouchValue(kind, value);
    }
}

void MatchForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    int x = x_, y = y_;
    if (formManager_ && formManager_->GetFormsNum() > 0 && apdat_->frmRodovovi_ &&
        formManager_->GetForm(0).get() == apdat_->frmRodovovi_.get()) {
        // Applies only when the manager's first form is the very object held in frmRodovovi_; the
        // pointers are compared, not form ids. Both types drop by 13.
        y += CONFIG_DATA[type_][2];
    }
    GameView& view = GameView::GetInstance();
    if (view.GetGameWidth() > SCREEN || view.GetGameHeight() > SCREEN) {
        // One side above 240 is enough to centre both: a 320 by 240 view moves x by (320 - 240) /
        // 2 = 40 and y by 0.
        x += (view.GetGameWidth() - SCREEN) / 2;
        y += (view.GetGameHeight() - SCREEN) / 2;
    }
    g.SetOrigin(x, y);
    try {
        _draw(g);
    } catch (const std::exception& e) {
        // The next frame draws again.
        framework::Log::Info(e);
    }
    // Reached after a caught exception too, so a failed draw does not leave the origin shifted for
    // whatever is drawn next.
    g.SetOrigin(0, 0);
}

void MatchForm::_draw(Graphics& g) {
    if (untilActiveHide_ || !Active()) return;
    // Until a first draw has set draw_, a pending worker leaves the form blank, so no empty
    // ranking table shows ahead of its first result. Later workers leave the old contents on
    // screen.
    if (ThreadState() != THSTATE_NONE && !draw_) return;
    draw_ = true;
    if (type_ == TYPE_RANKING) {
        DrawRanking(g);
    } else {
        DrawMatching(g);
    }
}

void MatchForm::DrawRanking(Graphics& g) {
    const WindowMetrics box = DrawWindow(g, WINDOW_WIDTH, WINDOW_HEIGHT, LT("訪問者ランキング"), SIDE_SPACE,
                                         TOP_SPACE, BOTTOM_SPACE, WNDFLAG_BOX);
    const int bl = box[WNDRET_BOX_LEFT], bt = box[WNDRET_BOX_TOP], br = box[WNDRET_BOX_RIGHT];
    const int hy = GetBoxHeaderY(bt), fy = GetBoxFooterY(box[WNDRET_BOX_BOTTOM]);
    g.SetColor(BLUE);
    g.DrawString(LT("人気の旅館TOP<0>", TOPRANK_MAX), bl + 10, hy);
    g.DrawString(LT("女将"), bl + 143, hy, Graphics::ANCHOR_CENTER);
    g.DrawString(LT("訪問者"), br - 5, hy, Graphics::ANCHOR_RIGHT);

    const std::vector<UserRecord>& top = rankList_[0];
    for (int i = 0; i < TOPRANK_MAX; ++i) {
        const int y = bt + 11 + RANK_ROW_HEIGHT * i;
        g.SetColor(RULE);
        // Drawn before the size check, so the table keeps TOPRANK_MAX lines even when the list is
        // short or empty.
        g.DrawLine(bl + 9, y + 12, br - 10, y + 12);
        if (static_cast<size_t>(i) >= top.size()) continue;
        const UserRecord& entry = top[static_cast<size_t>(i)];
        // Tied places show once.
        if (i == 0 || entry.rank_ != top[static_cast<size_t>(i) - 1].rank_) {
            // Ranks 1, 2, 2, 4 print as 1, 2, blank, 4. Testing i == 0 first keeps row 0 from
            // reading an entry before the list.
            g.SetColor(BLUE);
            g.DrawString(std::to_string(entry.rank_) + LT("位"), bl + 10, y);
        }
        g.SetColor(INK);
        g.DrawString(entry.innName_, bl + 76, y, Graphics::ANCHOR_CENTER);
        g.SetColor(BLUE);
        g.DrawString(entry.name_, bl + 143, y, Graphics::ANCHOR_CENTER);
        g.SetColor(INK);
        g.DrawString(std::to_string(entry.visitor_) + LT("人"), br - 10, y, Graphics::ANCHOR_RIGHT);
    }
    if (!rankList_[1].empty()) {
        const UserRecord& own = rankList_[1][0];
        g.SetColor(BLACK);
        const std::string arg = Comma(own.visitor_) + " \t " + std::to_string(own.rank_);
        g.DrawString2(
            LT("貴方の旅館は <co=60,100,200><0>人</co>に訪問され <co=60,100,200><1>位</co>です", arg), 120,
            fy, Graphics::ANCHOR_CENTER);
    }
}

void MatchForm::DrawMatching(Graphics& g) {
    const WindowMetrics box =
        DrawWindow(g, WINDOW_WIDTH, WINDOW_HEIGHT, LT("全国の旅館"), SIDE_SPACE, TOP_SPACE, BOTTOM_SPACE, 0);
    const int bl = box[WNDRET_BOX_LEFT], bt = box[WNDRET_BOX_TOP], br = box[WNDRET_BOX_RIGHT];
    const int bw = br - bl, n = USER_MAX;
    const int hy = GetBoxHeaderY(bt), fy = GetBoxFooterY(box[WNDRET_BOX_BOTTOM]);
    // Touch areas and the cursor exist only in this state, because the list goes on being drawn
    // while a worker runs.
    const bool idle = ThreadState() == THSTATE_NONE;
    g.SetColor(BLUE);
    g.DrawString(LT("訪問する旅館を選びましょう"), 120, hy, Graphics::ANCHOR_CENTER);
    g.SetColor(PANEL_SHADOW);
    // The three fills are offset to form a bevel: PANEL_SHADOW stays visible on the right and
    // bottom, PANEL_EDGE on the left and top.
    g.FillRect(bl, bt + 2, bw, ROW_HEIGHT * n + 3);
    g.SetColor(PANEL_EDGE);
    g.FillRect(bl, bt + 2, bw - 1, ROW_HEIGHT * n + 2);
    g.SetColor(PANEL);
    g.FillRect(bl + 1, bt + 3, bw - 2, ROW_HEIGHT * n + 1);

    for (int i = 0; i < n; ++i) {
        // The offsets in a row count from c. Its frames cover c - 19 to c + 30 and the next row's
        // start at c + 32, which leaves one pixel of panel between them.
        const int c = bt + 23 + ROW_HEIGHT * i;
        const UserRecord* entry =
            static_cast<size_t>(i) < userList_.size() ? &userList_[static_cast<size_t>(i)] : nullptr;
        g.SetColor(FRAME);
        g.FillRect(bl + 2, c - 19, 50, 50);
        if (entry && entry->image_) {
            g.DrawImage(entry->image_, bl + 3, c - 18);
        } else {
            g.SetColor(EMPTY);
            g.FillRect(bl + 3, c - 18, 48, 48);
        }
        g.SetColor(FRAME);
        g.FillRect(bl + 53, c - 19, bw - 55, 50);
        if (entry) {
            g.SetColor(CARD);
            g.FillRect(bl + 54, c - 18, bw - 57, 48);
            g.SetColor(BLUE);
            g.DrawString(entry->innName_, bl + 63, c - 16);
            g.SetColor(INK);
            g.DrawString(entry->name_, br - 29, c - 16, Graphics::ANCHOR_RIGHT);
            g.SetColor(GREEN);
            g.DrawString(entry->country_, br - 14, c - 16, Graphics::ANCHOR_RIGHT);
            g.SetColor(INK);
            g.DrawString(DateText(entry->year_, entry->month_), bl + 63, c);
            g.SetColor(BLUE);
            g.DrawString(LT("訪問者"), bl + 63, c + 16);
            g.SetColor(INK);
            g.DrawString(std::to_string(entry->visitor_) + LT(" 人"), br - 14, c + 16,
                         Graphics::ANCHOR_RIGHT);
            if (idle) {
                // The area is 54 high on a pitch of 51, so the touch areas of neighbouring rows
                // overlap by 3 pixels.
                GameView::AddTouch(g, GameView::ID_LIST, bl, c - 21, bw, 54, GameView::VALUE_SELECT | i,
                                   TouchOption::Create()->Flag(TouchOption::FLAG_MARKER));
            }
        } else {
            g.SetColor(EMPTY);
            g.FillRect(bl + 54, c - 18, bw - 57, 48);
        }
        if (select_ == i && idle && apdat_->resCom_)
            apdat_->resCom_->DrawSeb(g, box[WNDRET_RIGHT] - 12, c - 11, game::RESCOM_SEB_FINGER_L);
    }

    g.SetColor(BLACK);
    const char* const commands[] = {"リストを更新", "ランキング"};
    const int commandX[] = {65, 175};
    for (int index = COMMAND_REFRESH; index <= COMMAND_RANKING; ++index) {
        const bool active = select_ == n && command_ == index && idle;
        const framework::Rectangle rect = DrawCommand(g, LT(commands[index]), commandX[index], fy,
                                                      Graphics::ANCHOR_CENTER, active, 10, active);
        if (idle) {
            // One tap has to move both cursors: VALUE_SELECT | n stands for the command row, and
            // the extended value carries the index for command_.
            GameView::AddTouch(g, GameView::ID_DLGCMD, rect.left, rect.top, rect.Width(), rect.Height(),
                               GameView::VALUE_SELECT | n,
                               TouchOption::Create()->ExtendValues(VALUE_COMMAND | index));
        }
    }
}

}  // namespace legacy::screens
