/*
 * Gives the screens their common life cycle, option handling, text formatting and window drawing.
 * Init binds the shared objects that a form uses later, Update and Draw advance its counters, and
 * Finish clears its touch effects. Touch values are mapped to integers in the game's save or the
 * system save, so a change is written straight into AppData and then followed by the redraw or
 * sound update that it needs. The window helpers draw and also return the measurements by which a
 * form places its contents.
 */
#include "game/shell/my_form_base.h"

#include <fmt/format.h>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/text_format.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/io/sound_player.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/surface_manager.h"
#include "game/ui/touch_effect_manager.h"

namespace game {

namespace {

constexpr int KEY_ID_MASK = 31;

/// Where a centred window's coordinates are measured from, and how far above that it is drawn.
constexpr Point WINDOW_CENTER{120, 136};
constexpr int WINDOW_LIFT = 12;
constexpr int WINDOW_FOOTER = 16;

/// The stored option behind a kind of touch value; null when the kind is no option.
int* OptionOf(int kind) {
    // The pointer leads into AppData itself, so writing through it changes the stored option.
    AppData& apdat = AppData::GetInstance();
    switch (kind) {
        case GameView::VALUE_QUALITY: return &apdat.Save().ints[AppData::SAVEI_QUALITY];
        case GameView::VALUE_GAMESPEED: return &apdat.Save().ints[AppData::SAVEI_GAME_SPEED];
        case GameView::VALUE_SHOTINFO: return &apdat.Save().ints[AppData::SAVEI_SHOTINFO];
        case GameView::VALUE_BGM_VOLUME: return &apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL];
        case GameView::VALUE_SE_VOLUME: return &apdat.sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL];
        case GameView::VALUE_CURRENCY: return &apdat.sysSave_.ints[AppData::SYSSAVEI_CURRENCY];
        case GameView::VALUE_ORIENTATION: return &apdat.sysSave_.ints[AppData::SYSSAVEI_SCREEN_ORIENTATION];
        default: return nullptr;
    }
}

/// Strict builds refuse a kind that no form in the chain has answered.
void CheckKnownKind(const char* operation, int kind) {
    // These kinds have no option here but are accepted. With Config::PRINT off, unknown kinds pass
    // silently too.
    const bool known = kind == GameView::VALUE_KEY || kind == GameView::VALUE_SELECT ||
                       kind == GameView::VALUE_SCROLL || kind == GameView::VALUE_ORIENTATION ||
                       (kind >= GameView::VALUE_EDIT_MENU && kind <= GameView::VALUE_EDIT_MEMCHA2);
    if (!known && Config::PRINT) {
        throw ArgumentException(fmt::format("{}() : not found value type ({})", operation, kind));
    }
}

/// False when the level is the one already set.
bool ChangeSoundLevel(int kind, int soundType, int level) {
    // The new level is stored before the comparison. The kind must be an option, since OptionOf
    // gives null otherwise.
    if (std::exchange(*OptionOf(kind), level) == level) return false;
    MyFormBase::ApplySoundLevel(soundType, level);
    SoundPlayer::GetInstance().ReflectVolumeAndMute();
    return true;
}

void PlaySampleEffect() {
    const ResourceManager& sounds = Require(AppData::GetInstance().resSound_);
    if (SoundBase* sample = sounds.GetSound(RESSOUND_SND_SE_DECIDE)) SoundPlayer::GetInstance().Play(*sample);
}

// Redrawing the forms is not enough: the school form's static render must be renewed as well.
void RedrawMoney() {
    FormManager::GetInstance().DrawAllForms();
    RodovoviForm& school = Require(AppData::GetInstance().frmRodovovi_);
    school.isUpdateStaticRender = true;
    school.updateStaticRenderNum = 2;
}

// The font is changed as a local, so the size takes effect only through SetFont.
void SetFontSize(Graphics& g, int size) {
    Font font = g.GetFont();
    font.SetSize(size);
    g.SetFont(font);
}

}  // namespace

// An override must call this before using the bound pointers, which are null until then. The frame
// counters are not reset, so a second Init continues from the old counts.
bool MyFormBase::Init() {
    app_ = IApplication::GetCurrentApp();
    apdat_ = &AppData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    formMan_ = &FormManager::GetInstance();
    view_ = SurfaceManager::view_;
    pad_ = SurfaceManager::gpad_;
    result_ = -1;
    canvas_->DecideKeyState();
    // Relies on view_ having been bound above.
    TouchEffectManager::GetInstance().RemoveSurface(view_);
    return true;
}

// An override that skips this call leaves update_ standing still.
bool MyFormBase::Update() {
    Advance(update_);
    return true;
}

void MyFormBase::Draw(Graphics& /*g*/) {
    Advance(draw_);
}

bool MyFormBase::Finish() {
    TouchEffectManager::GetInstance().RemoveSurface(view_);
    return true;
}

// The mask strips whatever other bits the type carries. Accepted kinds without an option read as
// 0.
int MyFormBase::GetTouchValue(int type, int /*index*/) {
    const int kind = type & VALUE_KIND_MASK;
    if (const int* option = OptionOf(kind)) return *option;
    CheckKnownKind("getTouchValue", kind);
    return 0;
}

// VALUE_ORIENTATION can be read above but is not stored here: it reaches the default case and
// passes the check.
void MyFormBase::SetTouchValue(int type, int value) {
    const int kind = type & VALUE_KIND_MASK;
    switch (kind) {
        // The mask keeps the shift within 0 to 31: a value of 33 becomes 1 and clicks key bit 2.
        case GameView::VALUE_KEY: Canvas::GetInstance().KeyClick(1 << (value & KEY_ID_MASK)); break;
        case GameView::VALUE_GAMESPEED:
        case GameView::VALUE_SHOTINFO: *OptionOf(kind) = value; break;
        case GameView::VALUE_QUALITY:
            *OptionOf(kind) = value;
            FormManager::GetInstance().DrawAllForms();
            break;
        case GameView::VALUE_CURRENCY:
            *OptionOf(kind) = value;
            RedrawMoney();
            break;
        case GameView::VALUE_BGM_VOLUME: ChangeSoundLevel(kind, SoundBase::TYPE_MUSIC, value); break;
        case GameView::VALUE_SE_VOLUME:
            // The sample plays after the new level is applied, so the player hears the chosen
            // volume. Choosing the same level again stays silent.
            if (ChangeSoundLevel(kind, SoundBase::TYPE_EFFECT, value)) PlaySampleEffect();
            break;
        default: CheckKnownKind("setTouchValue", kind);
    }
}

bool MyFormBase::IsTopForm() const {
    const auto top = FormManager::GetInstance().GetTopForm();
    return top && top->GetId() == GetId();
}

// The focus is asked for only when this form is on top; a null top form gives false.
bool MyFormBase::Active() const {
    return FormManager::GetInstance().GetTopForm().get() == this &&
           Require(IApplication::GetCurrentApp()).Focus();
}

// Leaves dialog_ alone, so an earlier dialog with buttons stays there.
bool MyFormBase::Push(const std::string& text) {
    Push(SubForm::MakeDialog(text));
    return true;
}

// Replaces the dialog kept before, so read its result before pushing another.
bool MyFormBase::Push(const std::string& text, const std::string& cmds) {
    dialog_ = SubForm::MakeDialog(text, cmds);
    Push(dialog_);
    return true;
}

std::string MyFormBase::LT(const std::string& text) {
    return Language::TranslateText(text, true);
}

// Translates first and fills in afterwards, so the argument itself is not translated.
std::string MyFormBase::LT(const std::string& text, const std::string& arg) {
    return StringUtil::Replace(LT(text), arg);
}

std::string MyFormBase::LT(const std::string& text, int64_t arg) {
    return LT(text, std::to_string(arg));
}

// For example, "a\t\tb" becomes "a\tb", and b fills <1> instead of <2>.
std::string MyFormBase::LT2(const std::string& text, const std::string& arg) {
    return LT(text, fmt::format("{}", fmt::join(StringUtil::Split(arg, "\t", false, true), "\t")));
}

const TextFormat* MyFormBase::LF(const std::string& format) {
    return TextFormat::Create(format);
}

bool MyFormBase::Jp() {
    return Language::Japanese();
}

bool MyFormBase::En() {
    return Language::English();
}

std::string MyFormBase::Unit(int64_t value, bool cs) {
    constexpr int GROUP = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right so that the positions still to come stay valid. For -1234567 the commas
    // go in at 5 and then 2, giving -1,234,567. For -123 the first position is 1, right after the
    // sign, and the loop ends without a comma.
    for (int at = static_cast<int>(text.size()) - GROUP; cs && at > firstDigit; at -= GROUP)
        text.insert(at, ",");
    return text;
}

std::string MyFormBase::Format(int v, int len) {
    return StringUtil::FormatString(std::to_string(v), len);
}

// Both counters start at 0, so year 0 and month 3 show as year 1, month 4.
std::string MyFormBase::DateText(int year, int month) {
    const int width = Jp() ? 2 : 1;
    return LT("<0>年<1>月", Format(year + 1, width) + "\t" + Format(month + 1, width));
}

// Outside Japanese, the text and the comma flag are ignored: 1500 becomes 1,500Ｇ.
std::string MyFormBase::YEN(const std::string& text, int64_t value, bool comma) {
    return Jp() ? Unit(value, comma) + text : Comma(value) + "Ｇ";
}

// Level 5 gives 255 and level 0 also mutes. Levels are not clamped here.
void MyFormBase::ApplySoundLevel(int soundType, int level) {
    SoundPlayer& player = SoundPlayer::GetInstance();
    player.SetVolume(soundType, level * VOLUME_PER_LEVEL);
    player.SetMute(soundType, level == 0);
}

void MyFormBase::DrawSoftKeys(Graphics& g) {
    for (const int key : {Canvas::SOFT_KEY_1, Canvas::SOFT_KEY_2}) {
        // A missing label is treated like an empty one, and neither draws a button.
        const std::string label = Canvas::GetInstance().GetSoftLabel(key).value_or("");
        if (!label.empty()) SubForm::Draw_softLabel(g, key, label, 0);
    }
}

// The saved size is static and shared by all forms. It starts at 0, so BackFontSize needs a push
// before it.
void MyFormBase::PushFontSize(Graphics& g, int size) {
    fontSize_ = g.GetFont().GetSize();
    SetFontSize(g, size);
}

void MyFormBase::BackFontSize(Graphics& g) {
    SetFontSize(g, fontSize_);
}

MyFormBase::WindowMetrics MyFormBase::DrawWindow(Graphics& g, int width, int height,
                                                 const std::optional<std::string>& title, int sideSpace,
                                                 int topSpace, int bottomSpace, int flag) {
    return DrawWindow2(g, width, height, title, sideSpace, topSpace, bottomSpace, 0, flag, 0);
}

MyFormBase::WindowMetrics MyFormBase::DrawWindow2(Graphics& g, int width, int height,
                                                  const std::optional<std::string>& title, int sideSpace,
                                                  int topSpace, int bottomSpace, int /*barArwSpace*/,
                                                  int flag, int ay) {
    AppData& apdat = AppData::GetInstance();
    apdat.DrawWindow(g, width, height, 0, title, ay - WINDOW_LIFT);
    // The arrow animation stands still while another form is on top.
    if (apdat.IsTopForm(this)) Advance(arwFrame_);

    // The measurements leave out ay and WINDOW_LIFT. A window of 200 by 180 has left 20, top 46,
    // right 220 and bottom 210, the footer being excluded. Both edges count, so its width is 201
    // and its height 165. With a sideSpace of 10 the box runs from 30 to 210 and is 181 wide.
    WindowMetrics m{};
    m[WNDRET_TOP] = WINDOW_CENTER.y - height / 2;
    m[WNDRET_LEFT] = WINDOW_CENTER.x - width / 2;
    m[WNDRET_RIGHT] = m[WNDRET_LEFT] + width;
    m[WNDRET_BOTTOM] = m[WNDRET_TOP] + height - WINDOW_FOOTER;
    m[WNDRET_WIDTH] = m[WNDRET_RIGHT] - m[WNDRET_LEFT] + 1;
    m[WNDRET_HEIGHT] = m[WNDRET_BOTTOM] - m[WNDRET_TOP] + 1;
    m[WNDRET_BOX_LEFT] = m[WNDRET_LEFT] + sideSpace;
    m[WNDRET_BOX_RIGHT] = m[WNDRET_RIGHT] - sideSpace;
    m[WNDRET_BOX_TOP] = m[WNDRET_TOP] + topSpace;
    m[WNDRET_BOX_BOTTOM] = m[WNDRET_BOTTOM] - bottomSpace;
    m[WNDRET_BOX_WIDTH] = m[WNDRET_BOX_RIGHT] - m[WNDRET_BOX_LEFT] + 1;
    m[WNDRET_BOX_HEIGHT] = m[WNDRET_BOX_BOTTOM] - m[WNDRET_BOX_TOP] + 1;

    if (flag & WNDFLAG_BOX) {
        apdat.DrawBox(g, m[WNDRET_BOX_LEFT], ay + m[WNDRET_BOX_TOP], m[WNDRET_BOX_RIGHT],
                      ay + m[WNDRET_BOX_BOTTOM] - WINDOW_LIFT);
    }
    return m;
}

}  // namespace game
