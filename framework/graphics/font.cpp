/*
 * Turns a requested size and style into a pixel height and a platform text style, and measures
 * text with them. SetSize keeps size_ as requested and derives usedSize_ from it through the
 * font's own scale. Measuring calls UpdateGUIFont first, so a font picks up a change of language
 * lazily. The current default typeface and the names of replaced ones are shared by all fonts and
 * looked up inside OnUiThread. Text with mark-up goes to TextLayout; plain text is measured here
 * in device pixels and converted back to logical ones.
 */
#include "framework/graphics/font.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/text_format.h"
#include "framework/graphics/text_layout.h"
#include "framework/graphics/text_sizes.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "framework/text/language.h"

namespace framework {
namespace {

using platform::Typeface;

// Indexed by STYLE_PLAIN, STYLE_BOLD and STYLE_ITALIC, so the order must match their values 0, 1
// and 2.
constexpr Array STYLE = {platform::FontStyle::Plain, platform::FontStyle::Bold, platform::FontStyle::Italic};
constexpr char DEFAULT_TYPEFACE[] = "Fonts/default";
constexpr float LOCALIZE_RATIO = 0.83f;
/// Fonts this small are never reduced.
constexpr int SMALLEST_REDUCIBLE = 5;
/// Keeps a value that float error left just below a whole number from losing a pixel.
constexpr float ROUNDING_SLACK = 0.01f;

// UI thread only.
constinit const Typeface* defaultGUIFont = nullptr;
// Empty until the first lookup, which tells "not looked up yet" from a lookup that found no
// typeface.
constinit std::optional<std::string> defaultGUIFontLanguage;
// Keys of typefaces that were the default under an earlier language; fonts that still hold one are
// moved to the current default.
constinit std::vector<std::string> invalidFontNames;
constinit std::vector<bool> localizeSettingStack;

// Tries the most specific name first: "en-US" gives Fonts/default-en-us, then Fonts/default-en,
// then Fonts/default. The first that loads wins; null if none does.
const Typeface* FindTypeface(const std::string& languageCode) {
    const std::string base = DEFAULT_TYPEFACE;
    const Vector<std::string> parts = StringUtil::Split(StringEx::ToLowerCase(languageCode), "-");
    Vector<std::string> paths;
    if (parts.Size() >= 2) paths.Add(base + "-" + parts[0] + "-" + parts[1]);
    if (parts.Size() >= 1) paths.Add(base + "-" + parts[0]);
    if (Language::Japanese()) paths.Add(base + "-ja");
    paths.Add(base);
    for (const std::string& path : paths) {
        if (const Typeface* typeface = Typeface::Load(path)) return typeface;
    }
    return nullptr;
}

bool IsMarkUp(const std::string& text) {
    return Graphics::PeekAutoTextLayout() && text.find('<') != std::string::npos;
}

}  // namespace

Font::Font() {
    Init();
}

// Set needs a style to write into, so an empty one is built first. A copy of a disposed font
// therefore has a style again, with a null typeface.
Font::Font(const Font& font) : guiStyle_(std::in_place) {
    Set(font);
}

// Also revives a disposed font. The height comes from the scale this font already has; a newly
// requested scale is taken up in UpdateFontScale.
void Font::Init() {
    OnUiThread([this] {
        if (!guiStyle_) guiStyle_.emplace();
        guiStyle_->font = GetDefaultGUIFont();
        face_ = FACE_PROPORTIONAL;
        SetSize(SIZE_SMALL, true);
        SetStyle(STYLE_PLAIN);
    });
}

void Font::Set(const Font& font) {
    Require(guiStyle_).font = font.GetFont();
    SetSize(font.size_, font.usePreset_);
    SetStyle(font.style_);
}

// Unlike Set, this takes over the other font's scale and computed height unchanged. The source is
// refreshed first so that no outdated typeface is copied.
void Font::Copy(const Font& font) {
    font.UpdateGUIFont();
    const bool usePreset = usePreset_;
    *this = font;
    usePreset_ = usePreset;
}

void Font::Dispose() {
    guiStyle_.reset();
}

// Integer arithmetic that rounds down: at a scale of 80, preset 1 gives 24 * 80 / 100 = 19, and a
// size of 20 gives 16.
int Font::PixelHeight(int size, bool usePreset) const {
    return (usePreset && size >= 0 && size < HEIGHT.Size() ? HEIGHT[size] : size) * fontScale_ / 100;
}

void Font::SetSize(int size, bool usePreset) {
    size_ = size;
    usePreset_ = usePreset;
    usedSize_ = PixelHeight(size, usePreset);
    if (guiStyle_) guiStyle_->fontSize = usedSize_;
}

platform::FontStyle Font::GetFontStyle() const {
    return STYLE[style_];
}

void Font::SetStyle(int style) {
    Require(guiStyle_).fontStyle = STYLE[style];
    style_ = style;
}

void Font::AdjustFontSize(float scaleRatio) {
    UpdateFontScale();
    scale_ = scaleRatio / 100;
}

// The new scale must be stored before SetSize, which reads it. The height is worked out from size_
// again, not from the old height, so rounding does not build up over several changes.
void Font::UpdateFontScale() {
    if (fontScale_ == requestFontScale_) return;
    fontScale_ = requestFontScale_;
    SetSize(size_, true);
}

float Font::GetOffset() const {
    return requestFontOffset_ * fontScale_ / 100;
}

void Font::SetScale(int scale) {
    OnUiThread([&] {
        requestFontScale_ = std::max(1, scale);
        // Every language pack sets the scale as it loads, also one of the same language as the last.
        TextLayout::ClearCache();
    });
}

float Font::GetDisplayScale() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetScaleRatio() : 100;
}

// Replaces the typeface only if it was the default of an earlier language; one set for other
// reasons stays. The default is fetched first because that call may add the old one to the list.
const Typeface* Font::UpdateGUIFont() const {
    return OnUiThread([this]() -> const Typeface* {
        const Typeface* current = GetDefaultGUIFont();
        if (!guiStyle_) return nullptr;
        if (guiStyle_->font != current &&
            std::count(invalidFontNames.begin(), invalidFontNames.end(), GetFontKey(guiStyle_->font)) > 0) {
            guiStyle_->font = current;
        }
        return guiStyle_->font;
    });
}

const Typeface* Font::GetDefaultGUIFont() {
    return OnUiThread([] {
        const std::string code = Language::GetLanguageCode();
        if (defaultGUIFontLanguage == code) return defaultGUIFont;
        if (defaultGUIFontLanguage) invalidFontNames.push_back(GetFontKey(defaultGUIFont));
        defaultGUIFont = FindTypeface(code);
        defaultGUIFontLanguage = code;
        // The new default may have been retired earlier: after switching from A to B and back to
        // A, only B's key may stay listed, or fonts would be moved off a valid typeface.
        std::erase(invalidFontNames, GetFontKey(defaultGUIFont));
        TextLayout::ClearCache();
        return defaultGUIFont;
    });
}

std::string Font::GetFontKey(const Typeface* font) {
    return font ? font->Name() : "*";
}

void Font::Draw(Graphics& g, const std::string& text, float x, float y) const {
    OnUiThread([&] {
        const FontScope font(g, *this);
        g.DrawString(text, x, y);
    });
}

// Drops the fraction: 23.995 gives 24, 23.98 gives 23.
int Font::StringWidth(const TextFormat* lf, const std::string& text) const {
    return OnUiThread([&] {
        const std::string translated = Language::TranslateText(text, true);
        if (IsMarkUp(translated)) return StringWidth2(lf, translated);
        return static_cast<int>(StringWidthF(lf, translated) + ROUNDING_SLACK);
    });
}

float Font::StringWidthF(const TextFormat* lf, const std::string& text) const {
    if (!guiStyle_) return 0;
    return OnUiThread([&] {
        std::string shown = LT_DISABLE_TEXTLAYOUT ? text : Language::TranslateText(text, true);
        if (IsMarkUp(shown)) return StringWidthF2(lf, shown);

        UpdateGUIFont();
        const int size = GetFormattedSize(lf);
        // usedSize_ respects the font's preset flag; a size that differs from its own comes from
        // the format or the reduction and is looked up with presets on.
        const int height = size == size_ ? usedSize_ : PixelHeight(size, true);
        // Measured at the size it is drawn at on the device, with a space as wide as a full stop.
        const float ratio = GetDisplayScale();
        // A copy, so that the device size does not leak into the font. At a display scale of 150,
        // a height of 24 is measured at 36, and a width of 90 device pixels is returned as 60.
        platform::TextStyle style = *guiStyle_;
        style.fontSize = static_cast<int>(ratio * height / 100 + 0.001f);
        std::replace(shown.begin(), shown.end(), ' ', '.');
        return MeasureTextSize(shown, style).x * 100 / ratio;
    });
}

// Uses the font's own height, without a format or the localised reduction, and measures any tags
// as ordinary characters.
platform::InkRows Font::InkRowsOf(const std::string& text) const {
    if (!guiStyle_) return {};
    return OnUiThread([&] {
        UpdateGUIFont();
        const float ratio = GetDisplayScale();
        platform::TextStyle style = *guiStyle_;
        style.fontSize = static_cast<int>(ratio * usedSize_ / 100 + 0.001f);
        const platform::InkRows ink = platform::MeasureInk(Language::TranslateText(text, true), style);
        return platform::InkRows{ink.top * 100 / ratio, ink.bottom * 100 / ratio};
    });
}

int Font::StringWidth2(const TextFormat* lf, const std::string& text) const {
    return static_cast<int>(StringWidthF2(lf, text) + ROUNDING_SLACK);
}

float Font::StringWidthF2(const TextFormat* lf, const std::string& text) const {
    if (!guiStyle_) return 0;
    return OnUiThread([&] { return TextLayout::StringWidthF(lf, *this, text); });
}

// A format's size comes before the reduction. In Japanese both are ignored and the font keeps its
// own size.
int Font::GetFormattedSize(const TextFormat* lf) const {
    if (lf && lf->GetFont() != TextFormat::NONE) return Language::Japanese() ? size_ : lf->GetFont();
    return IsNeedLocalizeScale() ? GetLocalizeScale() : size_;
}

void Font::PushLocalizeSetting(bool scale) {
    localizeSettingStack.push_back(scale);
}

// Popping an empty stack does nothing, so a LocalizeSettingScope may end after
// ClearLocalizeSettings has emptied the stack.
void Font::PopLocalizeSetting() {
    if (!localizeSettingStack.empty()) localizeSettingStack.pop_back();
}

void Font::ClearLocalizeSettings() {
    localizeSettingStack.clear();
}

// The innermost pushed setting overrides the configuration, and the lock overrides both.
bool Font::IsNeedLocalizeScale() const {
    const bool wanted =
        localizeSettingStack.empty() ? Config::LOCALIZE_FONT_SCALE : localizeSettingStack.back();
    return wanted && !localizeSettingLock_ && !Language::Japanese() && usedSize_ > SMALLEST_REDUCIBLE;
}

// 24 becomes 19.92 + 0.1, cut to 20; without the addition it would be 19. The smallest height that
// is reduced, 6, gives 5, so the result cannot be mistaken for a preset index.
int Font::GetLocalizeScale() const {
    return static_cast<int>(usedSize_ * LOCALIZE_RATIO + 0.1f);
}

}  // namespace framework
