// A text font: a requested size and a style, scaled by the language pack's font scale.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "platform/gpu/typeface.h"

namespace framework {

class Graphics;
class TextFormat;

class Font {
public:
    static constexpr int SIZE_SMALL = 0;
    static constexpr int SIZE_MEDIUM = 1;
    static constexpr int SIZE_LARGE = 2;
    static constexpr int STYLE_PLAIN = 0;
    static constexpr int STYLE_BOLD = 1;
    static constexpr int STYLE_ITALIC = 2;
    static constexpr int FACE_SYSTEM = 0;
    static constexpr int FACE_MONOSPACE = 1;
    static constexpr int FACE_PROPORTIONAL = 2;
    /// Pixel sizes of the presets.
    static constexpr Array<int, 3> HEIGHT = {12, 24, 30};
    static constexpr Array<int, 3> WIDTH = {6, 12, 15};

    /// 12 pixels, plain.
    Font();
    /// Takes size, style and typeface as `Set` does, at the font scale now requested.
    Font(const Font& font);
    Font(Font&&) = default;
    Font& operator=(const Font&) = default;
    Font& operator=(Font&&) = default;

    void Init();
    /// Takes the requested size, style and typeface, and applies this font's own scale to them.
    void Set(const Font& font);
    /// Takes everything but the preset flag.
    void Copy(const Font& font);
    /// A disposed font measures 0 and must not be drawn with.
    void Dispose();

    // Size and style
    int GetSize() const { return size_; }
    /// With `usePreset`, the sizes 0, 1 and 2 are presets; every other size is in pixels.
    void SetSize(int size, bool usePreset = true);
    int GetStyle() const { return style_; }
    platform::FontStyle GetFontStyle() const;
    void SetStyle(int style);
    int GetHeight() const { return usedSize_; }
    float GetWidth() const { return static_cast<float>(usedSize_) * 0.5f; }
    void AdjustFontSize(float scaleRatio);
    void UpdateFontScale();
    float GetOffset() const;
    /// In percent. Existing fonts follow at their next `AdjustFontSize`.
    static void SetScale(int scale);
    static void SetOffset(float offset) { requestFontOffset_ = offset; }
    /// Device pixels per logical pixel, in percent.
    static float GetDisplayScale();

    // Typefaces. A font follows a change of language the next time it is used.
    const platform::Typeface* GetFont() const { return UpdateGUIFont(); }
    const platform::Typeface* UpdateGUIFont() const;
    static const platform::Typeface* GetDefaultGUIFont();
    static std::string GetFontKey(const platform::Typeface* font);

    void Draw(Graphics& g, const std::string& text, float x, float y) const;

    // Widths of the translated text in logical pixels; `lf` may be null. The forms ending in 2
    // always read mark-up, the others only while the auto text layout is on.
    int StringWidth(const std::string& text) const { return StringWidth(nullptr, text); }
    float StringWidthF(const std::string& text) const { return StringWidthF(nullptr, text); }
    int StringWidth(const TextFormat* lf, const std::string& text) const;
    float StringWidthF(const TextFormat* lf, const std::string& text) const;
    int StringWidth2(const TextFormat* lf, const std::string& text) const;
    float StringWidthF2(const TextFormat* lf, const std::string& text) const;
    /// The rows that the ink of the translated plain text covers as drawn, in logical pixels from its top.
    platform::InkRows InkRowsOf(const std::string& text) const;

    // The reduction of text sizes outside Japanese
    static void PushLocalizeSetting(bool scale);
    static void PopLocalizeSetting();
    static void ClearLocalizeSettings();
    static void LockLocalizeSetting() { localizeSettingLock_ = true; }
    static void UnlockLocalizeSetting() { localizeSettingLock_ = false; }
    bool IsNeedLocalizeScale() const;
    int GetLocalizeScale() const;
    /// The size to request for a text: that of the format where it applies, else the reduced or the own one.
    int GetFormattedSize(const TextFormat* lf) const;

    static inline int requestFontScale_ = 100;
    static inline float requestFontOffset_ = 0;
    /// Set while a text that is already translated is being measured.
    static inline bool LT_DISABLE_TEXTLAYOUT = false;

    int size_ = SIZE_SMALL;
    int style_ = STYLE_PLAIN;
    int face_ = FACE_PROPORTIONAL;
    /// Pixel height in use.
    int usedSize_ = 0;
    bool usePreset_ = true;
    float scale_ = 1;
    int fontScale_ = requestFontScale_;

private:
    int PixelHeight(int size, bool usePreset) const;

    static inline bool localizeSettingLock_ = false;

    /// Empty once disposed.
    mutable std::optional<platform::TextStyle> guiStyle_;
};

/// Keeps a localised-reduction setting pushed while it lives.
class LocalizeSettingScope {
public:
    explicit LocalizeSettingScope(bool scale) { Font::PushLocalizeSetting(scale); }
    LocalizeSettingScope(const LocalizeSettingScope&) = delete;
    LocalizeSettingScope& operator=(const LocalizeSettingScope&) = delete;
    ~LocalizeSettingScope() { Font::PopLocalizeSetting(); }
};

}  // namespace framework
