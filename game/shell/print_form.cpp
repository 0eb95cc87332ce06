/*
 * Draws timing and memory figures as a row of fields below a 240-pixel game area, or as a column
 * over the game when the screen is no higher. Draw places the cursor pos_, and each DrawInfo call
 * fills one field there and moves the cursor on, so the order of the calls is the order on the
 * screen.
 */
#include "game/shell/print_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/j_runtime.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "resources/rodovovi_com.h"

namespace game {

namespace {

constexpr int SCREEN_SIZE = 240;
constexpr int BAR_HEIGHT = 20;
constexpr int COLUMN_TOP = 24;
constexpr int ROW_HEIGHT = 12;
constexpr int FIELD_GAP = 5;
constexpr int LABEL_DRAWS = 39;
constexpr int KILOBYTE = 1024;

}  // namespace

PrintForm::PrintForm() : MyFormBase(AppData::FORMID_PRINT) {}

// Puts the mode back to MODE_FIGURES, so a mode chosen earlier has to be set again afterwards.
bool PrintForm::Init() {
    apdat_ = &AppData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    mode_ = MODE_FIGURES;
    return true;
}

bool PrintForm::IsWide() const {
    return screenHeight_ > SCREEN_SIZE;
}

void PrintForm::Draw(Graphics& g) {
    ++loop_;
    pos_ = {2, IsWide() ? SCREEN_SIZE : COLUMN_TOP};
    if (IsWide()) {
        // Labels and digits are black, so the bar is white whenever fields follow. MODE_BAR leaves
        // it black and empty, and on a screen without the bar it draws nothing.
        g.SetColor(mode_ == MODE_BAR ? Graphics::BLACK : Graphics::WHITE);
        g.FillRect(0, SCREEN_SIZE, SCREEN_SIZE, BAR_HEIGHT);
    }
    if (mode_ == MODE_BAR) return;

    const IApplication& app = Require(IApplication::GetCurrentApp());
    DrawInfo(g, FormManager::GetInstance().GetFps(), 21, Graphics::BLACK, "FPS");
    if (IsWide()) {
        DrawInfo(g, JRuntime::GetRuntime().FreeMemory() / KILOBYTE, 42, Graphics::BLACK, "HEAP");
        DrawInfo(g, Config::drawImageCount_, 28, Graphics::BLUE, "icnt");
        // Counted in whole screens of 240 x 240 = 57600, so an area of 115200 shows as 2.
        DrawInfo(g, Config::createImageArea_ / (SCREEN_SIZE * SCREEN_SIZE), 49, Graphics::RED, "imake");
    }
    DrawInfo(g, app.GetRenderTime(), 21, Graphics::AQUA, "drw");
    DrawInfo(g, app.GetUpdateTime(), 21, Graphics::GRAY, "upd");
}

void PrintForm::DrawInfo(Graphics& g, int64_t value, int w, int color, const std::string& text) {
    if (IsWide()) {
        g.SetColor(color);
        g.DrawRect(pos_.x - 1, pos_.y + 3, w + 1, 13);
    }
    // Draw raises loop_ first, so draws 1 to 39 show the labels and the 40th the numbers. Draws in
    // MODE_BAR count too.
    if (mode_ == MODE_LABELS || loop_ <= LABEL_DRAWS) {
        g.SetColor(Graphics::BLACK);
        g.DrawString(text, pos_.x + w / 2, pos_.y + 10, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    } else {
        DrawNum(g, value, pos_.x, pos_.y + 5, w);
    }
    if (IsWide()) {
        pos_.x += w + FIELD_GAP;
    } else {
        pos_.y += ROW_HEIGHT;
    }
}

void PrintForm::DrawNum(Graphics& g, int64_t value, int x, int y, int w) {
    constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER05;
    constexpr int ANCHOR = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;
    const ResourceManager* pack = apdat_->resRodovoviCom_.get();
    // Until the common pack and its digits are loaded, the number is drawn as plain text. The size
    // is compared before the entry is read, to keep the index in range.
    if (pack && pack->seb.Size() > DIGITS && pack->seb[DIGITS]) {
        apdat_->DrawNumImage(g, DIGITS, value, x + w - 1, y, 0, ANCHOR);
    } else {
        g.SetColor(Graphics::BLACK);
        g.DrawString(value, x + w, y, ANCHOR);
    }
}

}  // namespace game
