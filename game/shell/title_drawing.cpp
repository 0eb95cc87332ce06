// TitleForm: the backdrop, the logo, the menu and the save-slot window.
#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/app/touch_option.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_long.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/boot_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/online_layer.h"
#include "game/shell/title_form.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "platform/fault.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/title.h"

namespace game {

namespace {

/// The side of the square in which windows are laid out.
constexpr int SQUARE = IApplication::BASE_SIZE;

constexpr int SKY_TOP = -24;
constexpr int STADIUM_HEIGHT = 203;

// The logo slides in and then hops now and again.
constexpr int SLIDE_START = 10;
constexpr int SLIDE_END = 52;
constexpr int SLIDE_DISTANCE = 157;
constexpr int FIRST_HOP = 78;
constexpr int HOP_PERIOD = 44;
constexpr Array HOP_HEIGHTS = {0, 3, 6, 8, 9, 10, 10, 10, 9, 8, 6, 3};

constexpr Array MENU_LABELS = {"スタート", "ハイスコア"};
constexpr int BUTTON_PITCH = 122;
/// Where a button's picture is drawn, from the left of its touch region and the top of the menu's row.
constexpr int BUTTON_PICTURE_X = 10, BUTTON_PICTURE_Y = 41;
/// The region that takes a button's touch, from where its picture is drawn.
constexpr Seb::Bounds BUTTON_REGION{-BUTTON_PICTURE_X, -10, 128, 40};
constexpr int LABEL_SIZE = 11;
constexpr int LABEL_SHADOW = OpaqueColor(0, 21, 99);

constexpr Point SLOT_WINDOW{198, 146};
constexpr int ROW_PITCH = 47;
constexpr int ROW_TEXT = OpaqueColor(30, 30, 30);
constexpr int ROW_HIGHLIGHT = OpaqueColor(200, 200, 255);
constexpr int VEIL_STRENGTH = 128;
constexpr int NAME_WIDTH = 94;

/// A part of RESCOM_IMG_SAVELOAD.
struct SlotIcon {
    Point offset;
    AppData::Slice source;
};
/// By row: the automatic save, then the manual one.
constexpr Array<SlotIcon, 2> IMG_SL = {SlotIcon{{-4, -2}, {2, 23, 25, 20}}, {{0, 0}, {6, 3, 16, 16}}};

constexpr int ARROW_SIZE = 15;
constexpr int ARROW_PRESSED_FRAMES = 2;
constexpr int ARROW_BACKING_FRAME = 4;

void DrawSlotIcon(Graphics& g, int saveType, int y) {
    const auto& [offset, source] = IMG_SL[saveType];
    g.DrawImage(Require(AppData::GetInstance().resCom_).GetImage(RESCOM_IMG_SAVELOAD), 39 + offset.x,
                y + offset.y, source.sx, source.sy, source.sw, source.sh);
}

/// Dark by default, also for the slot window's heading and footer: our window is a light panel, on which
/// white letters would not show.
void DrawCaption(Graphics& g, const std::string& text, int x, int y, int color = ROW_TEXT) {
    SubForm::DrawString_colorAndFontSize(g, text, x, y, color, LABEL_SIZE, Graphics::ANCHOR_CENTER);
}

void DrawHighlight(Graphics& g, int x, int y, int width) {
    g.SetColor(ROW_HIGHLIGHT);
    g.FillRect(x, y, width, 14);
}

/// How far above the bottom edge the menu begins: higher up when the logo leaves room.
int MenuRise(int room) {
    constexpr int LEAST = 86, MOST = 135;
    return room >= MOST ? MOST : LEAST + std::max(room - LEAST, 0) / 2;
}

/// The version stands right-aligned this far from the right edge and above the bottom one.
constexpr int VERSION_RIGHT = 10, VERSION_RISE = 40;

std::string VersionText() {
    return fmt::format("ver{}.{:02}", AppData::APPLI_VERSION / 100, AppData::APPLI_VERSION % 100);
}

}  // namespace

void TitleForm::Draw(Graphics& g) {
    try {
        DrawBody(g);
    } catch (const std::exception& e) {
        platform::ReportFault("while drawing the title: " + DescribeException(e));
    }
    DrawSoftKeys(g);
    if (state_ == STATE_MENU) DrawAdRemovalButton(g);

    OnlineLayer& online = OnlineLayer::GetInstance();
    if (!online.GetOptions().NoLanguageFrom && (state_ == STATE_MENU || !Jp())) {
        online.DrawLanguageButton(
            g, [this] { formMan_->ChangeCurrentForm(apdat_->frmBoot_); },
            Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT);
    }
}

void TitleForm::DrawAdRemovalButton(Graphics& g) {
    // Twice the icon's size, in the corner that the language button leaves free.
    constexpr int X = 8, Y = 8, W = 30, H = 26;
    const OriginScope origin(g, 0, 0, false);
    if (OnlineLayer::GetInstance().DrawAdRemovalButton(g, X, Y, W, H))
        GameView::AddTouch(g, GameView::ID_DLGCMD, X, Y, W, H, AD_REMOVAL_BUTTON);
}

void TitleForm::DrawBody(Graphics& g) {
    const int width = view_->GetGameWidth();
    const int height = view_->GetGameHeight();
    Draw_titleBack(g);
    // On a low view the slot window would leave only the tips of the letters.
    if (state_ == STATE_MENU || height >= SQUARE * 5 / 4) DrawLogo(g);
    if (state_ == STATE_MENU) {
        DrawMenu(g);
    } else {
        const OriginScope origin(g, (width - SQUARE) / 2, (height - SQUARE) / 2, false);
        Draw_saveSlot(g);
    }

    g.SetColor(AppData::COLOR_WHITE);
    g.DrawString(VersionText(), width - VERSION_RIGHT, height - VERSION_RISE, Graphics::ANCHOR_RIGHT);
    if (Config::DEBUG && !AppData::Is_hideOn() && !formMan_->IsPause()) DrawDebugBanner(g);
}

void TitleForm::Draw_titleBack(Graphics& g) {
    const ResourceManager& pictures = Require(AppData::GetInstance().resTitle_);
    const int width = GameView::GetInstance().GetGameWidth();
    const int height = GameView::GetInstance().GetGameHeight();
    g.SetColor(AppData::COLOR_BLACK);
    g.FillRect(0, 0, width, height);

    // A picture of a damaged pack is left out; the player has been told.
    if (Image* sky = pictures.GetImage(RESTITLE_IMG_BACK_SKY); sky && sky->GetWidth() > 0) {
        for (int x = 0; x <= width; x += sky->GetWidth()) g.DrawImage(*sky, x, SKY_TOP);
    }
    if (Image* stadium = pictures.GetImage(RESTITLE_IMG_BACK_STADIUM))
        g.DrawImage(*stadium, width / 2 - stadium->GetWidth() / 2, height - STADIUM_HEIGHT);
    if (Image* light = pictures.GetImage(RESTITLE_IMG_BACK_LIGHT)) g.DrawImage(*light, 0, 0);
}

int TitleForm::LogoDrop(int titleFrame) {
    const int slid = std::clamp(titleFrame, SLIDE_START, SLIDE_END) - SLIDE_START;
    const int hopFrame = (titleFrame - FIRST_HOP) % HOP_PERIOD;
    const int hop = hopFrame > 0 && hopFrame < HOP_HEIGHTS.Size() ? HOP_HEIGHTS[hopFrame] : 0;
    return slid * SLIDE_DISTANCE / (SLIDE_END - SLIDE_START) - hop;
}

/// The picture has twice the size at which it is shown.
void TitleForm::DrawLogo(Graphics& g) {
    Image* logo = Require(apdat_->resTitle_).GetImage(RESTITLE_IMG_TITLELOGO);
    if (titleFrame_ < SLIDE_START || !logo) return;
    const int w = logo->GetWidth();
    const int h = logo->GetHeight();
    const int hidingPlace = Jp() ? -130 : -137;
    const int x = view_->GetGameWidth() / 2 - w / 4, y = hidingPlace + LogoDrop(titleFrame_);
    // A window opened over the title, as the high scores are, would leave only the tips of the letters above
    // its edge, as the slot window would on a low view.
    if (framework::BalloonRoom::IsUnderWindow(g, x, y, w / 2, h / 2)) return;
    g.DrawScaledImage(*logo, x, y, w / 2, h / 2, 0, 0, w, h);
}

int TitleForm::MenuTop(int width, int height, int logoHeight, const Seb::Bounds& button, int versionWidth) {
    const int top = height - MenuRise(height - (Jp() ? 16 : 23) - logoHeight);
    // On a screen as narrow as 4:3 the right button would reach under the version and the soft key below
    // it, so the row rises until the buttons end above the version.
    const int buttonsRight = width / 2 - 125 + BUTTON_PITCH + BUTTON_PICTURE_X + button.x + button.w;
    constexpr int GAP = 2;
    if (buttonsRight + GAP <= width - VERSION_RIGHT - versionWidth) return top;
    return std::min(top, height - VERSION_RISE - GAP - BUTTON_PICTURE_Y - button.y - button.h);
}

void TitleForm::DrawMenu(Graphics& g) {
    const ResourceManager& pictures = Require(apdat_->resTitle_);
    const int height = view_->GetGameHeight();
    const Image* logo = pictures.GetImage(RESTITLE_IMG_TITLELOGO);
    const Seb* buttonPicture = pictures.GetSeb(RESTITLE_SEB_SELECBUTTON);
    const bool buttonDrawn = buttonPicture && pictures.GetImage(RESTITLE_IMG_SELECBUTTON);
    // Without its picture a button is its label and the region that takes the touch.
    const Seb::Bounds button = buttonDrawn ? buttonPicture->GetBoundingRect() : BUTTON_REGION;
    const int top = MenuTop(view_->GetGameWidth(), height, logo ? logo->GetHeight() : 0, button,
                            g.StringWidth(VersionText()));

    // A window opened over the title, as the high scores are, would leave the bottoms of the buttons peeking
    // out under its edge; they stay touchable as the menu stands.
    const int left = view_->GetGameWidth() / 2 - 125;
    const bool covered = framework::BalloonRoom::IsUnderWindow(
        g, static_cast<float>(left + BUTTON_PICTURE_X + button.x),
        static_cast<float>(top + BUTTON_PICTURE_Y + button.y),
        static_cast<float>(BUTTON_PITCH * (MENU_LABELS.Size() - 1) + button.w), static_cast<float>(button.h));
    for (int i = 0; i < MENU_LABELS.Size(); ++i) {
        const int x = left + BUTTON_PITCH * i;
        const bool selected = i == selMenu_;
        GameView::AddTouch(g, GameView::ID_TITLEMENU, x, top + BUTTON_PICTURE_Y + BUTTON_REGION.y,
                           BUTTON_REGION.w, BUTTON_REGION.h, i);
        if (covered) continue;
        if (buttonDrawn) {
            pictures.DrawSeb(g, x + BUTTON_PICTURE_X, top + BUTTON_PICTURE_Y, RESTITLE_SEB_SELECBUTTON,
                             selected ? 0 : 1);
        }
        if (selected) {
            SubForm::DrawString2_shadow(g, LT(MENU_LABELS[i]), x + 64, top + 45, AppData::COLOR_WHITE,
                                        LABEL_SHADOW, LABEL_SIZE, Graphics::ANCHOR_CENTER);
            SubForm::Draw_cursor(g, x + 10, top + 51, frame_);
        } else {
            DrawCaption(g, LT(MENU_LABELS[i]), x + 64, top + 45, AppData::COLOR_WHITE);
        }
    }
}

/// On a tall screen the window sits below the middle, clear of the logo.
void TitleForm::Draw_saveSlot(Graphics& g) {
    const int top = (view_->GetGameHeight() - SQUARE) / 2;
    const int slot = ShownSlot();
    apdat_->DrawWindow(g, SLOT_WINDOW.x, SLOT_WINDOW.y, top, LT("セーブスロット <0>/2", slot + 1), -12);
    if (Active()) Draw_titleBarArrow(g, SLOT_WINDOW.x, SLOT_WINDOW.y, slot, AppData::SLOT_NUM);
    {
        const ClipScope clip(g, 0, top + 60, SQUARE, 25);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, SubForm::WINDOWCHARA_SEB_TATI, 0, 0, 42,
                                  top + 88);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, SubForm::WINDOWCHARA_SEB_TATI, 1, 0, 199,
                                  top + 88);
    }
    DrawCaption(g, LT(selectSaveType_ == SAVETYPE_MANUAL ? "セーブデータを読込" : "中断データから再開"),
                SQUARE / 2, top + 69);
    for (const int saveType : {SAVETYPE_AUTO, SAVETYPE_MANUAL})
        DrawSaveRow(g, slot, saveType, top + ROW_PITCH * saveType);
    DrawCaption(
        g, LT(IsUpkeepDue(slot, selectSaveType_) ? "お金は維持費を払う前の額です" : "タッチでゲームスタート"),
        SQUARE / 2, top + 176);
}

// A save made as its month ended goes on in the month that its row names, which begins by paying the upkeep.
// Beside the date the row has no room for that in words, so the line under the rows says it of the one
// chosen.
bool TitleForm::IsUpkeepDue(int slot, int saveType) const {
    return !IsEmptySave(slot, saveType) &&
           beforeUpkeep_.contains(AppData::PlaceOf(slot, saveType == SAVETYPE_AUTO).record);
}

void TitleForm::DrawSaveRow(Graphics& g, int slot, int saveType, int top) {
    const bool empty = IsEmptySave(slot, saveType);
    const bool selected = saveType == selectSaveType_;
    const bool veiled = empty && saveType == SAVETYPE_AUTO;
    apdat_->DrawBox(g, 29, top + 84, 210, top + 125);

    if (empty) {
        const bool unreadable = UnreadableOf(slot, saveType).has_value();
        const std::string text = LT(unreadable ? "読み込めません"
                                    : veiled   ? "中断データなし"
                                               : "空きスロット");
        // A longer word than the empty slot's gets a highlight of its own width.
        const int highlight = std::max(82, g.StringWidth(text) + 4);
        if (selected && !veiled) DrawHighlight(g, 126 - highlight / 2, top + 98, highlight);
        DrawSlotIcon(g, saveType, top + 99);
        g.SetColor(ROW_TEXT);
        g.DrawString(text, 126, top + 99, Graphics::ANCHOR_CENTER);
    } else {
        if (selected) DrawHighlight(g, 79, top + 90, NAME_WIDTH);
        DrawStoredSave(g, slot, saveType, top);
    }

    if (veiled) {
        const RenderModeScope veil(g, Graphics::OP_ADD, VEIL_STRENGTH);
        g.SetColor(AppData::COLOR_BLACK);
        g.FillRect(29, top + 84, 181, 41);
    } else {
        // The row drawn selected answers a tap; the other one is selected by its first. The region lies over
        // the row's box, so that the mark of a chosen row stays on the window, and its margins reach out to
        // the room's whole width and to the rows' seam.
        constexpr int BOX_X = 29, BOX_W = 181, BOX_TOP = 84, BOX_H = 41, REACH_TOP = 79, REACH_H = 51;
        GameView::AddTouch(g, GameView::ID_DLGSEL, BOX_X, top + BOX_TOP, BOX_W, BOX_H,
                           GameView::VALUE_SELECT | saveType,
                           TouchOption::Create(TouchOption::FLAG_MARKER)
                               ->Margin(BOX_X, SQUARE - BOX_X - BOX_W, BOX_TOP - REACH_TOP,
                                        REACH_TOP + REACH_H - BOX_TOP - BOX_H));
    }
    if (selected && apdat_->IsTopForm(this)) {
        const Point finger = empty ? Point{177, top + 105} : Point{181, top + 96};
        Require(apdat_->resCom_).DrawSeb(g, finger.x, finger.y, RESCOM_SEB_FINGER_L);
    }
}

// A school that kept the table's name is listed without one, or, saved before that, with the table's name in
// the language it was saved in; either shows it in the language of the day.
std::string TitleForm::SavedSchoolName(const std::string& stored) {
    const TeamData* own = TeamData::data_heroTeamData;
    const bool untouched = own && (stored.empty() || own->Is_tableName(TeamData::PARAMS_NAME, stored));
    return untouched ? own->Get_tableName() : LT(stored);
}

void TitleForm::DrawStoredSave(Graphics& g, int slot, int saveType, int top) {
    const Property& system = apdat_->sysSave_;
    const AppData::SavePlace place = AppData::PlaceOf(slot, saveType == SAVETYPE_AUTO);
    DrawSlotIcon(g, saveType, top + 90);

    const std::string name = SavedSchoolName(system.strs[place.name]);
    const int size = SubForm::Get_strFitLen_fontSize(g, name, 12, NAME_WIDTH, 7);
    SubForm::DrawString_colorAndFontSize(g, name, 126, top + 91, ROW_TEXT, size, Graphics::ANCHOR_CENTER);

    const int date = system.ints[place.date];
    const int year = date / AppData::DATE_YEAR;
    const int month = date % AppData::DATE_YEAR / AppData::DATE_MONTH;
    g.SetColor(ROW_TEXT);
    const std::string dateText = DateText(year, month);
    g.DrawString(LF("10,,+2"), dateText, 34, top + 108);
    g.DrawString(YEN("円", JLong::ParseLong(system.strs[place.money])), 201, top + 108,
                 Graphics::ANCHOR_RIGHT);
}

void TitleForm::Draw_titleBarArrow(Graphics& g, int windowW, int windowH, int page, int pageMax) {
    constexpr int NEAR = 25, FAR = 60;
    AppData& apdat = AppData::GetInstance();
    const GameView& view = GameView::GetInstance();
    const ResourceManager& pictures = Require(apdat.resRodovovi_);

    for (const bool left : {true, false}) {
        const int value = left ? (page + pageMax - 1) % pageMax | GameView::VALUE_VALUE1
                               : (page + 1) % pageMax | GameView::VALUE_VALUE2;
        const bool pressed = view.CheckTouch(GameView::ID_TOUCH_BUTTON_KEY_UP, value);
        const int x = (left ? 3 : windowW - 21) - windowW / 2 + SQUARE / 2;
        const int y = view.GetGameHeight() / 2 - windowH / 2 + 2;
        const int arrow = (left ? 0 : 1) + (pressed ? ARROW_PRESSED_FRAMES : 0);
        for (const int frame : {ARROW_BACKING_FRAME, arrow}) {
            apdat.DrawSeb(g, x, y, pictures.GetSeb(RESRODOVOVI_SEB_SUBWINDOW_ARROW),
                          pictures.GetImage(RESRODOVOVI_IMG_SUBWINDOW_ARROW), frame);
        }
        TouchOption* reach = TouchOption::Create()->Margin(left ? NEAR : FAR, left ? FAR : NEAR, NEAR, NEAR);
        UserData::Draw_touchButton(g, x, y, ARROW_SIZE, ARROW_SIZE, 0, RESRODOVOVI_IMG_SUBWINDOW_ARROW,
                                   RESRODOVOVI_SEB_SUBWINDOW_ARROW, arrow, GameView::ID_TOUCH_BUTTON_KEY_UP,
                                   value, g.GetOriginX(), g.GetOriginY(), reach);
    }
}

void TitleForm::DrawDebugBanner(Graphics& g) {
    const std::string code = Language::GetLanguageCode();
    g.SetColor(Graphics::RED);
    g.DrawString("Debug Mode[" + (code.empty() ? " null " : code) + "]", 2, 5);
    g.DrawStringBold("APK TIMESTAMP:" + (buildTimeStr_.empty() ? "__BUILD_TIMESTAMP__" : buildTimeStr_), 2,
                     21, Graphics::WHITE);
}

}  // namespace game
