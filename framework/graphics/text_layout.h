// Text with mark-up, wrapped and placed in a box and typed out over time.
//
//   <co=RRGGBB> <co=r,g,b> </co>   colour          <bo=RRGGBB> <bo=r,g,b> </bo>   outline
//   <si=n> </si>                   size            <st=n> </st>                   plain, bold, italic
//   <bl=n> </bl>                   blink           <po=lcrtmb>                    place in the box
//   <pic=key,frame,wait,x,y>       pictograph      <br>                           line break
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/point.h"
#include "framework/graphics/font.h"
#include "framework/graphics/pictograph.h"

namespace framework {

class Graphics;
class Seb;
class TextFormat;

class TextLayout {
public:
    /// As a width or height: no limit.
    static constexpr float UNBOUNDED = -1;
    static constexpr int DEFAULT_CACHE_SIZE = 20;

    /// A run of text in one font, colour, blink and outline, or one pictograph.
    struct TextBlock {
        TextBlock(const Font& font, int color, int blink) : font_(font), color_(color), blink_(blink) {}

        /// Draws up to `len` characters and returns how many it used. (x, y) is the layout's origin,
        /// scrolled; what lies outside the box from `boxY` down is left out.
        int Draw(Graphics& g, const TextLayout& parent, float x, float y, float boxY, float boxH,
                 int len) const;

        Font font_;
        int color_;
        std::string text_;
        /// Relative to the layout's origin.
        float x_ = 0;
        float y_ = 0;
        /// Frames shown, then as many hidden; 0 is steady.
        int blink_;
        int blinkCnt_ = 0;
        float width_ = 0;
        bool isPictograph_ = false;
        PictographTag pictographParam_;
        /// Characters that the typewriter spends on the block.
        int length_ = 0;
        std::optional<int> borderColor_;

    private:
        void DrawText(Graphics& g, PointF at, int len) const;
    };

    /// Shrinks to fit in every language but Japanese.
    TextLayout();
    TextLayout(bool autoScale, bool localizeFontEnable);
    void Init();
    void Dispose();

    // Set these before SetText
    void SetColor(int color) { color_ = color; }
    void SetAnchor(int anchor) { anchor_ = anchor; }
    void SetSize(float w, float h);
    void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
    void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
    void SetFontSize(int size);
    /// Thousandths of a character per 50 ms; half as fast again outside Japanese.
    void SetSpeed(int speed);
    /// Debug builds frame a text in red when it had to shrink below this size (-1: its own).
    void SetTextCheckSize(int size);

    /// Lays the text out and restarts the typewriter.
    void SetText(const std::string& text);
    const std::string& GetText() const { return text_; }
    float GetTextWidthF() const { return textWidth_; }
    int GetHeight() const;
    /// Pixel height of the first block; -1 without one.
    int GetRenderingFontSize() const;

    // The typewriter
    void Frame();
    void Flush();
    bool IsEnd() const;

    void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

    // Whole texts at once, through the cache of recent layouts
    static void Draw(Graphics& g, const std::string& text, float x, float y, int color, int anchor);
    static void Draw(const TextFormat* lf, Graphics& g, const std::string& text, float x, float y, int color,
                     int anchor);
    static void Draw(Graphics& g, const std::string& text, float x, float y, float w, float h, int color,
                     int lineSpace, int anchor);
    static void Draw(const TextFormat* lf, Graphics& g, const std::string& text, float x, float y, float w,
                     float h, int color, int lineSpace, int anchor);
    static float StringWidthF(const TextFormat* lf, const Font& font, const std::string& text);
    static std::shared_ptr<TextLayout> SearchCache(const std::string& text, float w, float h, int color,
                                                   int lineSpace, int anchor, int font, float scaleRatio);
    static void AddCache(std::shared_ptr<TextLayout> lay);
    static void ClearCache();

    // Pictographs
    static Pictograph& AddPictograph(const std::string& key, std::shared_ptr<Seb> seb, int frame, int wait,
                                     int x, int y, int margin);
    static Pictograph* GetPictograph(const std::string& key);
    static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
    static bool IsPictographVisible() { return pictographVisible_; }

    static std::string RemoveColorTag(const std::string& text);

    /// Debug: frame every bounded box in green.
    static inline bool renderRectVisible_ = false;

    std::vector<TextBlock> textBlocks_;
    Font font_;
    int color_ = 0;
    std::string text_;
    /// Characters to type; a pictograph counts as one.
    int length_ = 0;
    float width_ = UNBOUNDED;
    float height_ = UNBOUNDED;
    /// Typed so far, in thousandths of a character.
    int pos_ = 0;
    int speed_ = 0;
    int lineSpace_ = 0;
    int anchor_ = 0;
    float textWidth_ = 0;
    /// Lets Japanese commas and full stops hang over the right edge instead of wrapping.
    bool format_ = false;
    /// Where lines break at any letter, moves a wrap that would start a line with a closing mark or a small
    /// kana, end one on an opening bracket, or cut a Latin word or a number, to an earlier letter of the
    /// line; never where the text would then leave its box. Every wrapped text wants it, whichever screen
    /// shows it.
    bool cleanBreaks_ = true;
    /// The box is one page of a text that turns over as many pages as it takes, so a clean break may push
    /// the text on to the next page.
    bool paged_ = false;
    int frame_ = 0;
    int draw_ = 0;
    bool autoScale_ = false;
    float scaleRatio_ = 0;
    bool multiLine_ = true;
    bool localizeFontEnable_ = true;
    bool overArea_ = false;

private:
    void _makeTextBlocks();
    void ShrinkToFit();
    void ChangeScale(float scaleRatio);
    void DrawDebugFrames(Graphics& g, float dx, float dy) const;

    static inline bool pictographVisible_ = true;

    /// 0 until the typewriter has started.
    int64_t beginTime_ = 0;
    int textCheckSize_ = 0;
    bool adjustFontSize_ = false;
    /// The size in pixels that the text was shrunk to, if it had to be.
    std::optional<int> fittedFontSize_;
    /// As they were set; laying out changes `height_` and the font's size.
    float requestedHeight_ = UNBOUNDED;
    int requestedFontSize_ = Font::SIZE_SMALL;
};

}  // namespace framework
