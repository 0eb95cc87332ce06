/*
 * Runs a list screen with two states: in the list, keys move the focus and decide follows the
 * focused record's action; in the dialog, decide opens the link and back returns to the list.
 * Update changes the state, the focus and the animation counters, and the drawing methods read
 * them together with the catalogue's tables, which may be absent. The touch regions added while
 * drawing carry the same value codes that GetTouchValue and SetTouchValue answer, so touch and
 * keys share focus_ and scroll_.
 */
#include "game/legacy/screens/app_lineup_form.h"

#include <algorithm>
#include <cmath>

#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/touch_option.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/config.h"
#include "game/legacy/screens/page_links.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"

namespace legacy::screens {
namespace {

using framework::Canvas;
using framework::Graphics;
using framework::TouchOption;
using game::GameView;
using Catalogue = AppLineupCatalogue;

constexpr int LAYOUT = 320;
constexpr int SQUARE = 240;
// Must stay twice ANIM_PHASE: animFrame1_ runs from 0 to 19, so dividing it by 10 gives phase 0 or
// 1, and the parts sheet offsets are laid out for those two values.
constexpr int ANIM_CYCLE = 20;
constexpr int ANIM_PHASE = 10;
constexpr int ROW_TOP = 53;
constexpr int ROW_STEP = 73;
constexpr int WHITE = 0xFFFFFFFF;
constexpr const char* STORE_PATH = "/WebObjects/MZStore.woa/wa/viewSoftware";

/// Left and right soft-key labels of each state.
constexpr int SOFT_LABELS[2][2] = {{game::AppData::SOFT_NONE, game::AppData::SOFT_MODORU},
                                   {game::AppData::SOFT_NONE, game::AppData::SOFT_MODORU}};

void SetFontSize(Graphics& g, int size, bool usePreset) {
    framework::Font font = g.GetFont();
    font.SetSize(size, usePreset);
    g.SetFont(font);
}

bool Android() {
    return framework::Config::APPLI_TYPE == framework::Config::APPLI_TYPE_ANDROID;
}

// Null until the catalogue has tables; DrawScaledImage then draws nothing, so the form still runs
// without its skins.
std::shared_ptr<framework::Image> Skin(int imgId) {
    const auto& tables = Catalogue::Get();
    return tables ? tables->images_[static_cast<size_t>(imgId)] : nullptr;
}

/// The scale from a skin's nominal width to its pixels.
double SkinScale(const framework::Image& image, int imgId) {
    return static_cast<double>(image.GetWidth()) / Catalogue::IMAGE_WIDTH[static_cast<size_t>(imgId)];
}

int Scaled(int v, double k) {
    return static_cast<int>(std::floor(v * k + 0.1));
}

// Only the source rectangle is converted to skin pixels; the destination stays in layout units.
void DrawScaledImage(Graphics& g, int imgId, int dx, int dy, int width, int height, int sx, int sy,
                     int swidth, int sheight) {
    const auto image = Skin(imgId);
    if (!image) return;
    const double k = SkinScale(*image, imgId);
    g.DrawScaledImage(image, dx, dy, width, height, Scaled(sx, k), Scaled(sy, k), Scaled(swidth, k),
                      Scaled(sheight, k));
}

void DrawImage(Graphics& g, int imgId, int dx, int dy, int sx, int sy, int width, int height) {
    DrawScaledImage(g, imgId, dx, dy, width, height, sx, sy, width, height);
}

/// A piece of the parts sheet, unscaled in layout units.
void Part(Graphics& g, int sx, int sy, int w, int h, int dx, int dy) {
    DrawImage(g, Catalogue::IMG_PRT, dx, dy, sx, sy, w, h);
}

// Tables handed in through Use need not have a slot for every record's icon, hence the range
// check.
void DrawIcon(Graphics& g, int x, int y, int icon) {
    const auto& tables = Catalogue::Get();
    if (!tables || icon < 0 || static_cast<size_t>(icon) >= tables->icons_.size()) return;
    g.DrawImage(tables->icons_[static_cast<size_t>(icon)], x, y);
}

}  // namespace

int AppLineupForm::RecordCount() {
    const auto& tables = Catalogue::Get();
    return tables ? static_cast<int>(tables->lineup_.size()) : 0;
}

// Null when there are no tables or focus_ lies outside the list, so callers must test it. The
// pointer leads into the catalogue's own tables and is good only until those are replaced or
// forgotten.
const AppLineupCatalogue::LineupObj* AppLineupForm::Focused() const {
    const auto& tables = Catalogue::Get();
    if (!tables || focus_ < 0 || static_cast<size_t>(focus_) >= tables->lineup_.size()) return nullptr;
    return &tables->lineup_[static_cast<size_t>(focus_)];
}

bool AppLineupForm::Init() {
    MyFormBase::Init();
    focus_ = scroll_ = animFrame1_ = animFrame2_ = 0;
    ChangeState(STATE_SELECT);
    // Load logs a failed read instead of throwing, so the form opens with an empty list in that
    // case.
    Catalogue::Load();
    return true;
}

bool AppLineupForm::Finish() {
    MyFormBase::Finish();
    return true;
}

// The state is also the row index into SOFT_LABELS, so a new state needs its own row there.
void AppLineupForm::ChangeState(int state) {
    SetSoftLabel(game::AppData::softLabels_[SOFT_LABELS[state][0]],
                 game::AppData::softLabels_[SOFT_LABELS[state][1]]);
    state_ = state;
}

// Android follows the record's own link for both actions. Elsewhere url_ is not used: a download
// with gameId_ 123 joins appStoreHost, STORE_PATH and "?id=123&mt=8", and a site record leads to
// siteUrl.
std::optional<std::string> AppLineupForm::DialogLink(const AppLineupCatalogue::LineupObj& record,
                                                     bool android) {
    switch (record.action_) {
        case Catalogue::ACTION_DOWNLOAD:
            if (android) return record.url_;
            return appStoreHost + STORE_PATH + "?id=" + std::to_string(record.gameId_) + "&mt=8";
        case Catalogue::ACTION_SITE: return android ? record.url_ : siteUrl;
        default: return std::nullopt;
    }
}

bool AppLineupForm::Update() {
    MyFormBase::Update();
    animFrame1_ = (animFrame1_ + 1) % ANIM_CYCLE;
    Advance(animFrame2_);
    Canvas& canvas = Canvas::GetInstance();
    const bool back = apdat_->IsPushSoftLabel(game::AppData::SOFT_MODORU);
    if (state_ == STATE_SELECT) {
        ScrollControl(RecordCount(), SHOW_MAX);
        const auto* record = Focused();
        // A record with ACTION_NONE fails this test, so decide does nothing on it and back is
        // still looked at. When decide does act, back in the same update is ignored.
        if (record && record->action_ != Catalogue::ACTION_NONE && canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
            if (Android()) {
                OpenPageLink(record->url_);
            } else {
                // The dialog branch below belongs to the same if chain and is not run in this
                // update, so the press that opens the dialog cannot also confirm it here.
                ChangeState(STATE_DIALOG);
            }
        } else if (back) {
            return Pop();
        }
    } else if (state_ == STATE_DIALOG) {
        if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
            const auto* record = Focused();
            // Without a link the dialog simply stays open and the update goes on to the drawing.
            if (const auto link = record ? DialogLink(*record, Android()) : std::nullopt) {
                OpenPageLink(*link);
                return true;
            }
        } else if (back) {
            ChangeState(STATE_SELECT);
        }
    }
    if (formManager_) formManager_->DrawAllForms();
    return true;
}

// The focus wraps at both ends. num is added before the 1 is taken off so that the remainder is
// not negative: with five records, up from 0 gives (5 + 0 - 1) % 5 = 4. An empty list returns
// first, as the remainder by 0 is undefined.
void AppLineupForm::ScrollControl(int num, int showMax) {
    if (num < 1) return;
    Canvas& canvas = Canvas::GetInstance();
    if (canvas.CheckKeyRepeat(Canvas::KEY_UP)) {
        focus_ = (num + focus_ - 1) % num;
    } else if (canvas.CheckKeyRepeat(Canvas::KEY_DOWN)) {
        focus_ = (focus_ + 1) % num;
    }
    // Runs even when no key was pressed, so a focus set through SetTouchValue is brought into view
    // as well.
    ScrollUpdate(num, showMax, focus_);
}

// Moves scroll_ just far enough to show value. With five records and three rows, value 4 moves
// scroll_ from 0 to 4 - 3 + 1 = 2, and going back to value 0 sets it to 0. The last step removes
// blank rows at the end: scroll_ 2 with only four records becomes 1.
void AppLineupForm::ScrollUpdate(int num, int showMax, int value) {
    if (num < 1) return;
    if (value >= scroll_ + showMax) scroll_ = value - showMax + 1;
    if (value < scroll_) scroll_ = value;
    if (scroll_ >= 1 && scroll_ + showMax > num) scroll_ = std::max(num - showMax, 0);
}

int AppLineupForm::GetTouchValue(int type, int index) {
    // Rows are registered as VALUE_SELECT | row, so the low 16 bits are masked off before the
    // kinds are compared.
    const int kind = type & 0xFFFF0000;
    if (kind == GameView::VALUE_SCROLL) return scroll_;
    if (kind == GameView::VALUE_SELECT) return focus_;
    return MyFormBase::GetTouchValue(kind, index);
}

// Values are stored as they come; Focused and DrawRows check the range before they index the
// records.
void AppLineupForm::SetTouchValue(int type, int value) {
    const int kind = type & 0xFFFF0000;
    if (kind == GameView::VALUE_SCROLL) {
        scroll_ = value;
    } else if (kind == GameView::VALUE_SELECT) {
        focus_ = value;
    } else {
        MyFormBase::SetTouchValue(kind, value);
    }
}

void AppLineupForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    // Font size and scale are read before the layout changes them, because the scope guard needs
    // the earlier values. It runs on every way out of Draw, also when Render throws.
    const int fontSize = g.GetFont().GetSize();
    const float scale = g.GetScale();
    const framework::ScopeExit restore([&] {
        SetFontSize(g, fontSize, true);
        // Forms draw inside the game view's rectangle, which the darkened box replaced: put it back.
        const GameView& view = GameView::GetInstance();
        g.Scale(100);
        g.SetRenderRect(view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight());
        g.Scale(std::trunc(scale));
    });
    g.Screen(SQUARE, SQUARE);
    // The float has to come first: 2.0 * 240 / 320 is 1.5, whereas SQUARE / LAYOUT on its own is
    // an integer division that gives 0.
    g.Scale(scale * SQUARE / LAYOUT);
    Render(g);
}

void AppLineupForm::Render(Graphics& g) {
    DrawImage(g, Catalogue::IMG_WND, 0, 0, 0, 0, LAYOUT, LAYOUT);
    SetFontSize(g, 16, false);
    g.SetColor(0xFF1B9EFA);
    g.DrawString(LT("オルヴェインニュース"), 160, 14, Graphics::ANCHOR_CENTER);
    SetFontSize(g, 0, true);
    g.SetColor(WHITE);
    DrawRows(g);

    // While the dialog is up, the scroll bar here and the rows in DrawRows carry this flag; the
    // dialog's own button does not.
    const int cancel = state_ != STATE_SELECT ? TouchOption::FLAG_CANCEL_COMPONENT : 0;
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR3, 293, 52, 8, 218, GameView::VALUE_SCROLL,
                       TouchOption::Create({RecordCount(), SHOW_MAX, GameView::VALUE_SELECT})->Flag(cancel));

    const int phase = animFrame1_ / ANIM_PHASE;
    // A focused record with ACTION_NONE gets no hint line.
    if (const auto* record = Focused()) {
        g.SetColor(WHITE);
        SetFontSize(g, 14, false);
        if (record->action_ == Catalogue::ACTION_DOWNLOAD) {
            g.DrawString(LT("アプリ紹介ページに飛びます"), 160, 291, Graphics::ANCHOR_CENTER);
        } else if (record->action_ == Catalogue::ACTION_SITE) {
            g.DrawString(LT("オルヴェインパークに飛びます"), 160, 291, Graphics::ANCHOR_CENTER);
        }
    }
    Part(g, 341 + 40 * phase, 1, 38, 30, 13, 290);
    Part(g, 420 + 36 * phase, 1, 35, 30, 272, 290);
    // Comes last so that the dialog lies over the rows and the footer.
    if (state_ == STATE_DIALOG) DrawDialog(g);
}

void AppLineupForm::DrawRows(Graphics& g) {
    const auto& tables = Catalogue::Get();
    const int phase = animFrame1_ / ANIM_PHASE;
    for (int i = 0; i < SHOW_MAX; ++i) {
        const int j = scroll_ + i;
        if (!tables || j < 0 || j >= RecordCount()) continue;
        const auto& record = tables->lineup_[static_cast<size_t>(j)];
        // Rows start at 53, 126 and 199; each frame is 70 high, which leaves a gap of 3.
        const int y = ROW_TOP + ROW_STEP * i;
        if (j == focus_) {
            Part(g, 1, 1, 254, 70, 33, y);
            Part(g, 299 + 21 * phase, 26, 20, 22, 110, y + 47);
            Part(g, 280 + 30 * phase, 1, 29, 24, 252, y + 45);
        } else {
            Part(g, 1, 74, 254, 70, 33, y);
        }
        TouchOption* option = TouchOption::Create()->Margin(120, -10, 3, 3);
        if (state_ != STATE_SELECT) option->Flag(TouchOption::FLAG_CANCEL_COMPONENT);
        // The record index shares the value with the kind, so it has to fit in the low 16 bits
        // that SetTouchValue and GetTouchValue mask off.
        GameView::AddTouch(g, GameView::ID_SLIST, 33, y, 254, 70, GameView::VALUE_SELECT | j, option);
        DrawIcon(g, 42, y + 8, record.icon_);
        // The text has its own spacing and does not follow y: the three rows give 73, 147 and 221
        // against row tops of 53, 126 and 199. Changing ROW_STEP alone would leave the text
        // behind.
        const int textY = static_cast<int>(55 * (i + 1) * 1.34);
        framework::TextLayout::Draw(g, record.explain_, 117, textY, 156, 30, WHITE, 6,
                                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    }
}

void AppLineupForm::DrawDialog(Graphics& g) {
    const int phase = animFrame1_ / ANIM_PHASE;
    DrawScaledImage(g, Catalogue::IMG_PRT, 0, 103, 320, 128, 258, 2, 20, 128);
    Part(g, 147, 175, 127, 28, 96, 193);
    GameView::AddTouch(g, GameView::ID_DLGCMD, 96, 193, 127, 28, 0);
    if (!GameView::GetInstance().IsTouch()) {
        // A copy of the button swells around its centre while its weight fades. At f = 4 it is
        // drawn at 92, 191 with a size of 135 x 32 and s = 192 - 48 = 144; at f = 15 s is down to
        // 12.
        const int f = (animFrame2_ / 2) % 16;
        const int s = std::max(0, 192 - 12 * f);
        g.SetRenderMode(Graphics::OP_ADD, s, 255 - s);
        DrawScaledImage(g, Catalogue::IMG_PRT, 96 - f, 193 - f / 2, 127 + 2 * f, 28 + f, 147, 175, 127, 28);
        // Back to plain drawing, or the labels and side pieces that follow would be added onto the
        // picture too.
        g.SetRenderMode(Graphics::OP_REPL, 255, 0);
    }
    SetFontSize(g, 16, false);
    g.SetColor(WHITE);
    const auto* record = Focused();
    const bool site = record && record->action_ == Catalogue::ACTION_SITE;
    g.DrawString(LT(site ? "オルヴェインパークへ接続します" : "アプリ紹介ページへ接続します"), 160, 142,
                 Graphics::ANCHOR_CENTER);
    g.DrawString(LT("サイトへ行く"), 160, 199, Graphics::ANCHOR_CENTER);
    // The four pictures lie 32 apart on the sheet, at 280, 312, 344 and 376. The left piece steps
    // forward through them and the right piece backward, so phase 0 uses the outer two and phase 1
    // the inner two.
    Part(g, 280 + 32 * phase, 49, 31, 32, 8, 194);
    Part(g, 376 - 32 * phase, 49, 31, 32, 280, 194);
}

// Maps a range of maximum + 1 steps onto a track of height h. With y = 52, h = 218, value = 1,
// maximum = 4 and largeChange = 3, d is 5, the thumb starts at 52 + 43 = 95 and is 654 / 5 = 130
// long.
std::optional<std::array<int, 2>> AppLineupForm::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/,
                                                                    int h, int value, int maximum,
                                                                    int largeChange, bool touch) {
    // Raising the maximum to largeChange - 1 keeps the thumb from outgrowing the track when
    // everything fits on one page.
    const int m = std::max(maximum, largeChange - 1);
    // A negative m would make the divisor 0 or less, so 1 is used instead.
    const int d = m < 0 ? 1 : m + 1;
    const int top = y + h * value / d;
    int len = h * largeChange / d;
    // A value near the end would push the thumb past the track, so it is cut short: value 4 in the
    // example above starts at 226 and keeps 44 of its 130.
    if (top + len > y + h) len = y + h - top;
    if (len < 1) return std::nullopt;
    const int t = touch ? 46 : 0;
    Part(g, 1, 145 + t, 12, 2, x - 2, top);
    // The stretched middle reaches one unit under each end piece, so no seam shows; the lower end
    // is drawn after it.
    DrawScaledImage(g, Catalogue::IMG_PRT, x - 2, top + 1, 12, len - 2, 1, 146 + t, 12, 43);
    Part(g, 1, 188 + t, 12, 2, x - 2, top + len - 2);
    return std::array<int, 2>{top, len};
}

}  // namespace legacy::screens
