/*
 * Shows the first picked advert with a text that unrolls in steps, and holds back its own input
 * until the text is out. Init loads the layout pack and copies the entries, and the first Draw
 * lays out the text. DrawReveal later sets push_, which enables the keys in Update and the touch
 * areas in Draw. Keys and touches both end in select_, which Update reads. The layout pack sits in
 * a static pointer shared by all instances, filled in Init and dropped in Finish.
 */
#include "game/legacy/screens/recommended_app_form.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/app/form_manager_base.h"
#include "framework/app/touch_option.h"
#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "framework/io/storage.h"
#include "framework/online/orvane_text.h"
#include "game/legacy/screens/page_links.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"
#include "resources/lineup_layout.h"

namespace legacy::screens {
namespace {

using framework::Canvas;
using framework::Graphics;
using framework::OrvaneText;
using framework::Seb;
using framework::TouchOption;
using game::AppData;
using game::GameView;

/// Soft-key labels of each type: both empty.
constexpr int CONFIG_DATA[1][2] = {{AppData::SOFT_NONE, AppData::SOFT_NONE}};
constexpr int ASSET_MEDIA = 3;
constexpr int FOOTER = 30;
constexpr int SCREEN = 240;
/// The middle of the 240-pixel column that title, banner and command share, however wide the view is.
constexpr int COLUMN_CENTRE = SCREEN / 2;
constexpr int TEXT_WIDTH = 160;
constexpr int TEXT_HEIGHT = 58;
constexpr int LINE_SPACE = 8;
// Both reveal values count in frame_: the text first appears at 10 and grows every 10 after that.
constexpr int REVEAL_START = 10;
constexpr int REVEAL_STEP = 10;
constexpr int BANNER_BAND = 77;
constexpr int WHITE = 0xFFFFFFFF;
/// The title stands on whatever screen lies below, the title screen's clouds among them, so it is outlined.
constexpr int TITLE_OUTLINE = 0xFF1E3C8C;
constexpr int TEXT_WHITE = 0xFFFFFFFE;
constexpr int HIGHLIGHT = 0xFFFFBB4C;
constexpr int BUTTON_EDGE = 0xFF4F4F4F;
constexpr int BUTTON_LIGHT = 0xFFD9EDFF;
constexpr int BUTTON = 0xFF6CA7FF;

}  // namespace

bool RecommendedAppForm::Init() {
    MyFormBase::Init();
    framework::LineupManager* lineup = framework::LineupManager::GetInstance();
    try {
        const std::optional<framework::Bytes> pack =
            framework::Storage::Read(ASSET_MEDIA, false, LAYOUT_PACK);
        if (!pack) throw framework::IOException(std::string(LAYOUT_PACK) + " is missing");
        auto layout = std::make_unique<framework::ResourceManager>();
        layout->packName_ = LAYOUT_PACK;
        layout->Load(*pack);
        // The pack moves into the static pointer after Load has succeeded, so a failed load never
        // leaves a half-read pack for Draw or IsLayoutLoaded.
        resLineupLayout_ = std::move(layout);
    } catch (const std::exception& e) {
        // The form shows its adverts without the background band.
        framework::Log::Info(e);
    }
    if (lineup)
        for (const framework::LineupPtr& entry : lineup->GetShowableLineups()) linups_.push_back(entry);
    // The closing command is selected at the start, so a select key pressed without moving closes
    // the form and opens no page.
    select_ = Count();
    apdat_->SaveSystem();
    SetSoftlabel();
    // The first advert is the one drawn: with none there is nothing to recommend.
    if (linups_.empty() || !linups_.front()) {
        // Emptying the list also covers a null first entry: Draw returns early on an empty list,
        // and past that point it dereferences the front without a check.
        linups_.clear();
        Pop();
    }
    return true;
}

void RecommendedAppForm::SetSoftlabel() {
    SetSoftLabel(AppData::softLabels_[CONFIG_DATA[type_][0]], AppData::softLabels_[CONFIG_DATA[type_][1]]);
}

framework::Rectangle RecommendedAppForm::DrawCommand(Graphics& g, const std::string& str, int x, int y,
                                                     int anchor, bool active, int margin, bool cursor) {
    return apdat_->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
}

bool RecommendedAppForm::Update() {
    MyFormBase::Update();
    Advance(frame_);
    if (push_) {
        const int n = Count();
        Canvas& canvas = Canvas::GetInstance();
        // The n entries and the command form a ring of n + 1 places. With n = 3, up from 0 gives
        // (3 + 0) % 4 = 3, the command, and down from 3 gives (3 + 3 + 2) % 4 = 0. Adding n stands
        // for a step of -1 and keeps the operand from going negative.
        if (canvas.CheckKeyPulse(Canvas::KEY_UP)) select_ = (n + select_) % (n + 1);
        if (canvas.CheckKeyPulse(Canvas::KEY_DOWN)) select_ = (n + select_ + 2) % (n + 1);
        if (canvas.CheckKeyPulse(Canvas::KEY_SELECT)) {
            if (select_ >= n) return Pop();
            // Init checks the first entry alone, so a later one may be null; selecting it does
            // nothing.
            if (const auto& entry = linups_[static_cast<size_t>(select_)]) OpenPageLink(entry->GetURL());
        }
    }
    if (formManager_) formManager_->DrawAllForms();
    SetSoftlabel();
    return true;
}

bool RecommendedAppForm::Resume() {
    MyFormBase::Resume();
    return true;
}

bool RecommendedAppForm::Finish() {
    MyFormBase::Finish();
    if (resLineupLayout_) resLineupLayout_->Dispose();
    // Resetting the static pointer makes IsLayoutLoaded false again and lets the next Init load
    // afresh.
    resLineupLayout_.reset();
    if (framework::LineupManager* lineup = framework::LineupManager::GetInstance()) lineup->UnloadImage();
    return true;
}

int RecommendedAppForm::GetTouchValue(int type, int index) {
    // The mask drops the low 16 bits, where Draw packs the index of the touched item beside
    // VALUE_SELECT.
    if ((type & 0xFFFF0000) == GameView::VALUE_SELECT) return select_;
    return MyFormBase::GetTouchValue(type & 0xFFFF0000, index);
}

void RecommendedAppForm::SetTouchValue(int type, int value) {
    if ((type & 0xFFFF0000) == GameView::VALUE_SELECT) {
        select_ = value;
    } else {
        MyFormBase::SetTouchValue(type & 0xFFFF0000, value);
    }
}

void RecommendedAppForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    if (linups_.empty()) return;
    const framework::LocalizeSettingScope localize(false);
    const GameView& view = GameView::GetInstance();
    const int width = view.GetGameWidth(), height = view.GetGameHeight();
    std::optional<framework::Sprite> band;
    if (resLineupLayout_)
        if (const framework::Seb* background = resLineupLayout_->GetSeb(game::RESLINEUPLAY_SEB_BG))
            band = background->GetSprite(0, 0);
    // Without the pack the fixed band height keeps the same arrangement. In a 320 x 240 view that
    // gives top = (240 - 30 - 77) / 2 = 66 and ox = (320 - 240) / 2 = 40.
    const int bandHeight = band ? (*band)[Seb::SP_H] : BANNER_BAND;
    const int top = (height - FOOTER - bandHeight) / 2;
    const int ox = (width - SCREEN) / 2;

    g.SetColor(WHITE);
    g.DrawStringBold(OrvaneText::LT("オススメアプリ情報"), ox + COLUMN_CENTRE, top - 31, TITLE_OUTLINE,
                     Graphics::ANCHOR_CENTER);
    if (band) {
        // The sprite is stretched across the whole view but keeps its height, as source and target
        // both use bandHeight.
        g.DrawScaledImage(resLineupLayout_->GetImage((*band)[Seb::SP_TEX_ID]), 0, top, width, bandHeight,
                          (*band)[Seb::SP_U], (*band)[Seb::SP_V], (*band)[Seb::SP_W], bandHeight);
    }
    const framework::LineupData& first = *linups_.front();
    if (first.GetImage()) g.DrawImage(first.GetImage(), ox + 5, top + 9);
    // The highlight is filled before DrawReveal, or it would cover the text.
    if (push_ && select_ < Count()) {
        g.SetColor(HIGHLIGHT);
        g.FillRect(ox + 73, top + 8, 160, 61);
    }
    // The text is laid out once and kept. This has to precede DrawReveal, which draws lay_ and
    // indexes clip_; an empty clip_ would make its last index -1.
    if (!lay_) LayOut(top);
    DrawReveal(g, ox, top);
    if (push_) {
        GameView::AddTouch(g, GameView::ID_DLGCMD, 0, top, width, BANNER_BAND, GameView::VALUE_SELECT | 0);
        DrawCommandButton(g, ox, top);
    }
}

void RecommendedAppForm::LayOut(int /*top*/) {
    lay_ = std::make_unique<framework::TextLayout>();
    lay_->SetSize(TEXT_WIDTH, TEXT_HEIGHT);
    lay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    lay_->SetColor(TEXT_WHITE);
    lay_->SetLineSpace(LINE_SPACE);
    lay_->SetText(linups_.front()->GetExplain());
    lay_->Flush();
    const int h = lay_->GetHeight();
    // A text 37 to 46 high unrolls in two steps, any other in three: a height of 40 gives 29 then
    // 58. Both lists end at TEXT_HEIGHT, so the last step uncovers the whole box.
    clip_ = h >= 37 && h <= 46 ? std::vector<int>{29, 58} : std::vector<int>{19, 38, 58};
}

void RecommendedAppForm::DrawReveal(Graphics& g, int ox, int top) {
    if (frame_ < REVEAL_START) return;
    const int last = static_cast<int>(clip_.size()) - 1;
    int step = (frame_ - REVEAL_START) / REVEAL_STEP;
    // With two clip heights, frame_ 10 gives step 0 and 20 gives step 1. At 30 step 2 equals the
    // size, so push_ turns true and the step is held at 1. Input therefore depends on the form
    // being drawn, not just updated.
    if (!push_ && step >= static_cast<int>(clip_.size())) push_ = true;
    step = std::min(step, last);
    const GameView& view = GameView::GetInstance();
    // The whole text is drawn each time and the clip hides what is not yet due. The clip must be
    // popped again, or it would cut whatever is drawn next.
    g.ClipRect(0, static_cast<float>(top + 10), static_cast<float>(view.GetGameWidth()),
               static_cast<float>(clip_[static_cast<size_t>(step)]), true);
    lay_->Draw(g, static_cast<float>(ox + 73), static_cast<float>(top + 10));
    g.PopClip();
}

void RecommendedAppForm::DrawCommandButton(Graphics& g, int ox, int top) {
    const int n = Count();
    g.SetColor(BUTTON_EDGE);
    // The edge colour fills 148 x 37 first; the light row and the 146 x 34 body on top leave one
    // pixel of it showing on each side.
    g.FillRect(ox + 49, top + 109, 148, 37);
    g.SetColor(BUTTON_LIGHT);
    g.FillRect(ox + 50, top + 110, 146, 1);
    g.SetColor(BUTTON);
    g.FillRect(ox + 50, top + 111, 146, 34);
    g.SetColor(TEXT_WHITE);
    const framework::Rectangle rect = DrawCommand(g, OrvaneText::LT("タイトル画面へ"), ox + COLUMN_CENTRE,
                                                  top + 123, Graphics::ANCHOR_CENTER, select_ == n, 5, false);
    // The touch area follows the rectangle DrawCommand returned, with margins added, and not the
    // painted button. Its value n is the command's place in select_.
    GameView::AddTouch(g, GameView::ID_DLGCMD, rect.left, rect.top, rect.Width(), rect.Height(),
                       GameView::VALUE_SELECT | n,
                       TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

}  // namespace legacy::screens
