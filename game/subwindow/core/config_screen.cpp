// The settings: game speed and the two volumes.

#include <algorithm>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

enum { CONFIG_SPEED, CONFIG_BGM, CONFIG_SE, CONFIG_MAX };

struct Setting {
    const char* name;
    /// The touch value that reads and stores it.
    int kind;
    int valueNum;
    /// A two-way choice turns over at its ends; a volume stops there, so that one press past the
    /// loudest level never silences the game and one past silence never blares.
    bool wraps;
};

constexpr Array<Setting, CONFIG_MAX> SETTINGS = {
    {"ｽﾋﾟｰﾄﾞ", GameView::VALUE_GAMESPEED, 2, true},
    {"BGM", GameView::VALUE_BGM_VOLUME, 6, false},
    {"効果音", GameView::VALUE_SE_VOLUME, 6, false},
};

constexpr int SPEED_NORMAL = 0;
constexpr int SPEED_FAST = 1;

constexpr int ROW_PITCH = 24;
/// The touch regions at a row's ends run on well past the window.
constexpr int FAR_REACH = window_kit::LAYOUT_SIZE;
constexpr int HIGHLIGHT = OpaqueColor(159, 189, 255);
constexpr int TEXT_COLOR = OpaqueColor(30, 30, 30);
constexpr int LOCKED_COLOR = OpaqueColor(128, 128, 128);
/// The red of the hint that the fast speed waits for the ending: the red ramp's light shade, which stands
/// out from the dark hint plate as the deep red could not.
constexpr int UNLOCK_HINT_COLOR = OpaqueColor(233, 84, 74);
/// The hint plate's rows from the box's bottom: below the box as drawn, above the window's foot.
constexpr int HINT_TOP = -10;
constexpr int HINT_BOTTOM = 24;

class ConfigScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { form_.value1_ = apdat_.Save().ints[AppData::SAVEI_QUALITY]; }

    void Update() override {
        int& row = form_.select_;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_UP)) row = (row + CONFIG_MAX - 1) % CONFIG_MAX;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_DOWN)) row = (row + 1) % CONFIG_MAX;
        if (row != CONFIG_SPEED || IsFastUnlocked()) Adjust(SETTINGS[row]);
        if (BackPressed()) {
            apdat_.SaveSystem();
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const auto window =
            form_.DrawWindow2(g, 210, 138, SubForm::LT("設定変更"), 4, 4, 27, 0, SubForm::WNDFLAG_BOX, 0);
        const Rectangle box(window[SubForm::WNDRET_BOX_LEFT], window[SubForm::WNDRET_BOX_TOP],
                            window[SubForm::WNDRET_BOX_RIGHT], window[SubForm::WNDRET_BOX_BOTTOM]);
        for (int row = 0; row < CONFIG_MAX; ++row) {
            const int y = box.top + 10 + ROW_PITCH * row;
            DrawName(g, box, row, y);
            if (row == CONFIG_SPEED) {
                DrawSpeeds(g, box, y);
            } else {
                DrawVolume(g, box, row, y);
            }
        }
        DrawHelp(g, box);
    }

private:
    bool IsFastUnlocked() const { return apdat_.sysSave_.ints[AppData::SYSSAVEI_OPEN_HIGHSPEED] == 1; }
    int ValueOf(const Setting& setting) const { return form_.GetTouchValue(setting.kind, 0); }

    void Adjust(const Setting& setting) {
        const int step = canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT) - canvas_.CheckKeyRepeat(Canvas::KEY_LEFT);
        if (step == 0) return;
        const int moved = ValueOf(setting) + step;
        const int value = setting.wraps ? (moved + setting.valueNum) % setting.valueNum
                                        : std::clamp(moved, 0, setting.valueNum - 1);
        form_.SetTouchValue(setting.kind, value);
    }

    static void AddRowTouch(Graphics& g, int kind, int x, int y, int width, int value,
                            TouchOption* option = nullptr) {
        GameView::AddTouch(g, kind, x, y - 6, width, ROW_PITCH, value, option);
    }

    void DrawName(Graphics& g, const Rectangle& box, int row, int y) const {
        if (row == form_.select_) {
            g.SetColor(HIGHLIGHT);
            g.FillRect(box.left + 9, y - 1, row == CONFIG_SPEED && SubForm::Jp() ? 38 : 56, 14);
        }
        AddRowTouch(g, GameView::ID_KEYDOWN, -FAR_REACH / 2, y, FAR_REACH / 2 + box.left + 40,
                    GameView::VALUE_SELECT | row);
        g.SetColor(TEXT_COLOR);
        g.DrawString(SubForm::LT(SETTINGS[row].name), box.left + 10, y);
    }

    /// The minus sign, the bar and the plus sign are drawn by registering their regions.
    void DrawVolume(Graphics& g, const Rectangle& box, int row, int y) const {
        const Setting& setting = SETTINGS[row];
        const int selectRow = GameView::VALUE_SELECT | row;
        const auto pressing = [](int keyId) {
            return TouchOption::Create()->ExtendValues(GameView::VALUE_KEY | keyId);
        };
        g.DrawString(ValueOf(setting), box.left + 63, y, Graphics::ANCHOR_RIGHT);
        AddRowTouch(g, GameView::ID_MINUS, box.left + 40, y, 55, selectRow, pressing(GameView::KEYID_LEFT));
        AddRowTouch(g, GameView::ID_PLUS, box.right - 35, y, FAR_REACH, selectRow,
                    pressing(GameView::KEYID_RIGHT));

        const int barX = box.left + 100;
        const int barWidth = box.Width() - 140;
        // Unlike a region, its drag cells are not moved by the origin.
        TouchOption* drag = TouchOption::Drag(g.GetOriginX() + barX, g.GetOriginY() + y - 6, barWidth,
                                              ROW_PITCH, setting.valueNum, 1, TouchOption::FLAG_MAX_PRIORITY);
        AddRowTouch(g, GameView::ID_TRACKBAR, barX, y, barWidth, setting.kind, drag->ExtendValues(selectRow));
    }

    void DrawSpeeds(Graphics& g, const Rectangle& box, int y) const {
        for (const int speed : {SPEED_FAST, SPEED_NORMAL}) {
            const bool fast = speed == SPEED_FAST;
            const bool locked = fast && !IsFastUnlocked();
            const auto cell =
                AppData::GetEvenlyDivisionArea(box.left + 75, box.right - 15, 2, fast ? 0 : 1, 2);
            const int middle = (cell.left + cell.right) / 2;
            if (speed == ValueOf(SETTINGS[CONFIG_SPEED])) {
                g.SetColor(HIGHLIGHT);
                g.FillRect(middle - 27, y - 1, 54, 14);
            }
            g.SetColor(locked ? LOCKED_COLOR : TEXT_COLOR);
            g.DrawString(SubForm::LT(fast ? "高速" : "普通"), middle, y, Graphics::ANCHOR_CENTER);
            if (locked) continue;

            const int left = fast ? box.left + 40 : cell.left - 2;
            AddRowTouch(g, GameView::ID_KEYDOWN, left, y, fast ? cell.right + 2 - left : FAR_REACH,
                        GameView::VALUE_GAMESPEED | speed,
                        TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT | CONFIG_SPEED));
        }
    }

    /// The hints are white, so they stand on a dark plate between the box and the window's foot.
    void DrawHelp(Graphics& g, const Rectangle& box) const {
        DrawHintPlate(g, box);
        const bool speed = form_.select_ == CONFIG_SPEED;
        g.SetColor(AppData::COLOR_WHITE);
        g.DrawString(SubForm::LT(speed ? "ゲームの動作速度を変更します" : "ゲーム中のボリュームを"),
                     box.left + 15, box.bottom - 8);
        if (!speed) {
            g.DrawString(SubForm::LT("設定します"), box.left + 15, box.bottom + 10);
        } else if (!IsFastUnlocked()) {
            // Once the ending has opened the fast speed, there is nothing left to unlock.
            g.SetColor(UNLOCK_HINT_COLOR);
            g.DrawString(SubForm::LT("ｹﾞｰﾑをｸﾘｱすると変更できます"), box.left + 15, box.bottom + 10);
        }
    }

    void DrawHintPlate(Graphics& g, const Rectangle& box) const {
        constexpr int RIM = 5;
        Image* plate = window_kit::GameCommonPack().GetImage(RESRODOVOVICOM_IMG_HINT_PLATE);
        if (!plate) return;
        const int w = plate->GetWidth();
        const int h = plate->GetHeight();
        apdat_.Draw_extendImg_tateYoko(g, plate, box.left, box.bottom + HINT_TOP, box.Width() + 1,
                                       HINT_BOTTOM - HINT_TOP, {0, 0, RIM, h}, {RIM, 0, w - 2 * RIM, h},
                                       {w - RIM, 0, RIM, h}, {0, 0, w, RIM}, {0, RIM, w, h - 2 * RIM},
                                       {0, h - RIM, w, RIM});
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeConfigScreen(SubForm& form) {
    return std::make_unique<ConfigScreen>(form);
}

}  // namespace game
