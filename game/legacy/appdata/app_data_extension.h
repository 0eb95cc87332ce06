// What the older code adds to the game-wide data object: small queries and logs, plain shapes, special
// sprite and number drawing, effect presets, script records and popup queries, high scores and requests to
// the maker's web service. It works on the live object and keeps the few fields of its own beside it.
// Each group names the file that holds its bodies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/base/input_stream.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_date.h"
#include "framework/base/j_time_zone.h"
#include "framework/base/output_stream.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "framework/graphics/image_array.h"
#include "framework/graphics/rectangle.h"
#include "game/forward.h"
#include "game/state/club/script.h"

namespace game {
class AppData;
struct PopupMessage;
}  // namespace game

namespace legacy::appdata {

using framework::Graphics;

/// A queued popup script, which nothing reads back.
struct PopupScript {
    std::vector<int> script;
    int popId = 0;
    std::string popMsg;
};

class AppDataExtension {
public:
    static constexpr float TICKET_UKETORI_BONUS_PERCENT = 0.2f;
    static constexpr int DEBUG_LOG_MAX = 50;
    static constexpr int ERROR_LOG_MAX = 1024;     ///< characters kept of the error log
    static constexpr int DRAWCIRCLE_DIV_NUM = 10;  ///< sides of the ring on the ground

    explicit AppDataExtension(game::AppData& apdat) : apdat_(apdat) {}

    // ---- Small queries and logs: app_data_queries.cpp ----

    static float ClampMin(float val, float min) { return val < min ? min : val; }
    static int64_t ClampMin(int64_t val, int64_t min) { return val < min ? min : val; }
    static int64_t ClampMax(int64_t val, int64_t max) { return val > max ? max : val; }
    static int Max(int v1, int v2) { return v1 > v2 ? v1 : v2; }
    static int Min(int v1, int v2) { return v1 < v2 ? v1 : v2; }
    template <class Container>
    static bool CheckLength(const Container* ary, int index) {
        return ary && index >= 0 && index < static_cast<int>(std::size(*ary));
    }
    static bool bitCheck(uint32_t v, int bit) { return (v & static_cast<uint32_t>(bit)) != 0; }

    /// A new calendar at `ms` in the zone of GetTimeZone. Every calendar handed out shares this object's
    /// date, so a later call moves them all.
    framework::JCalendar GetCalendar(int64_t ms);
    /// The device's zone; its id is noted in the system save the first time.
    framework::JTimeZone GetTimeZone();
    static std::string GetCountry();
    /// Compares the device's language and country joined with "-" with "zh-CN".
    static bool IsSC();
    static bool IsLanguageThird();

    void LoadGame(int slot);
    bool CheckQuality();
    static int GetTicketUketoriBonus(int ticket);
    static void SetIntroducePlayerDataUid(int uid) { INTRODUCE_PLAYER_DATA_UID = uid; }
    static void Gc();
    void AddDebugLog(const std::string& debug_log);
    const framework::Vector<std::string>& DebugLog() const { return debugLog_; }
    /// Appends to the error log of the system save and writes it; a failed write keeps the text in memory.
    void AddErrorLog(const std::string& log);
    static std::string PasswordEncode(const framework::Bytes&) { return {}; }
    static framework::Bytes PassworDecode(const std::string&) { return {}; }
    static framework::SoundBase* GetJingle();
    static void LogOut(const std::string& str);
    /// The masking of the older utility class; the text must be given.
    static std::string ConvBlockWord(const std::string& str);

    // ---- Plain shapes: app_data_shapes.cpp ----

    /// Outline with corners of radius `r` in the current colour; it reaches x + w and y + h.
    static void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
    static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
    static void DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
    /// Dashes every 3 pixels from x1 while below x2.
    static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
    void DrawRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
    void DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3);
    void FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3);
    void FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3,
                   int color4);
    void FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1, int color2, int color3);
    /// Bands of 4 rows from the start colour towards the end colour, starting `sy` rows in; `sx` is unused.
    static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr, int sg,
                              int sb, int dr, int dg, int db);
    /// A red ten-sided ring of radius `len` on the map's ground around `centerPos`.
    static void Draw_circle_gpos(Graphics& g, const framework::Vector3D& centerPos, float len);
    framework::Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor,
                                     bool active, int margin, bool cursor, game::MyFormBase* form, int frame,
                                     int activeColor);

    // ---- Sprite, scroll-bar and number drawing: app_data_sprites.cpp ----

    static int DrawSeb(Graphics& g, int x, int y, const framework::Seb& seb,
                       const framework::ImageArray& imgs, int frame, int w1000, int h1000) {
        return DrawSeb(g, x, y, seb, imgs, frame, w1000, h1000, -1, -1);
    }
    /// Each line cut (not scaled) to its share in thousandths; returns the rightmost x drawn.
    static int DrawSeb(Graphics& g, int x, int y, const framework::Seb& seb,
                       const framework::ImageArray& imgs, int frame, int w1000, int h1000, int maxWidth,
                       int maxHeight);
    /// Cell `ucnt` of a horizontal strip.
    static void DrawSeb(Graphics& g, int x, int y, const framework::Seb& seb,
                        const framework::ImageArray& imgs, int frame, int ucnt);
    /// Cell `vcnt` of a vertical strip.
    static void DrawSebV(Graphics& g, int x, int y, const framework::Seb& seb,
                         const framework::ImageArray& imgs, int frame, int vcnt);
    /// Places mirrored about x; the pictures themselves are not flipped.
    static void DrawSebReverse(Graphics& g, int x, int y, const framework::Seb& seb, int frame,
                               const framework::ImageArray& imgs);
    // Scroll bars register their touch area only; `value` is unused.
    static void DrawVerticalScroll2_memberInfo(Graphics& g, int x, int y, int w, int h, int value,
                                               int maximum, int largeChange, int gameViewValue);
    static void DrawVerticalScroll3(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                    int largeChange);
    static void DrawVerticalScroll4(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                    int largeChange);
    // `seb` is a digit sheet of the shared sprite pack.
    void DrawNumImage(Graphics& g, int seb, const std::string& header, int64_t value,
                      const std::string& footer, int x, int y, int padding = 0);
    void Draw_count(Graphics& g, int dx, int dy, int64_t value, int seb);
    void Draw_plusHumanNum(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    /// Figures 8 pixels apart, then the points word in white. `in_value` is 0 or more.
    void Draw_count5(Graphics& g, int dx, int dy, int in_value, int seb, int anchor);
    void Draw_div(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb);
    /// A row of plus signs counting halves.
    void Draw_plus_half(Graphics& g, int dx, int dy, int num, int seb, int anchor, int padding);
    void Draw_minus(Graphics& g, int dx, int dy, int num, int seb, int anchor, int padding);
    void Draw_divValue(Graphics& g, int dx, int dy, int64_t value1, int64_t value2, int seb, int anchor);
    void Draw_medalValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
    void Draw_optionValue(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int optionMa,
                          int optionFrame, int optionOy);
    void Draw_optionValue2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int optionMa1,
                           int optionFrame1, int optionOy1, int optionMa2, int optionFrame2, int optionOy2);
    /// Decimal digits as the number drawings count them: 1 for anything below 10.
    static int Digits(int64_t value);

    // ---- Effect presets: app_data_effects.cpp ----

    static void AddEffectShoot(int sx, int sy);
    static void AddEffectBallMove(int dx1, int dy1, int dx2, int dy2, int teamId, int addCnt);
    static void AddEffectCharge(int sx, int sy);
    /// Starts after `wait` frames.
    static void AddEffectGetTresure(int playerDataUid, int wait);
    static void AddEffectTUp(int TAreaCoatNo, int pId, int t_index);
    static void AddEffectLvUp(int wait, int pId);
    static void AddEffectExpUp(int pId, int value);
    static void AddEffectDecreTired(int pId, int value);
    static void AddEffectDecreTired(int pId, int value, int sx, int sy);
    /// The research-point gain that the live drawing shows: its kind `rId` and amount at (`sx`, `sy`).
    static void AddEffectRpUp(int sx, int sy, int rId, int value);
    /// Twins of the live animated and stop-motion effects on the scaled queue.
    static void AddEffectAnimeScale(int id, int sx, int sy, int wait, int value);
    void AddEffectVStopScale(int id, int sx, int sy, int wait, int value);

    // ---- Script records, scene list and popup queries: app_data_scripts.cpp ----

    /// A count, then each line as its length and its values; all big-endian 32-bit.
    static void SerializeScripts(framework::OutputStream& os,
                                 const framework::Vector<game::ScriptLine>& scripts);
    /// A count or a line length that the stream cannot hold throws before anything is made for it.
    static framework::Vector<game::ScriptLine> DeserializeScripts(framework::InputStream& is);
    std::shared_ptr<game::SubForm> ExecuteScript(const game::Script& script, bool popup,
                                                 const std::optional<std::string>& args,
                                                 const framework::Vector<int>& argi, int line);
    /// One line with no enclosing script; `popup` is not passed on.
    std::shared_ptr<game::SubForm> ExecuteScript(const game::ScriptLine& scr, bool popup,
                                                 const std::optional<std::string>& args,
                                                 const framework::Vector<int>& argi);
    void clearZSortObjects(int listId);
    void InsertGameObject(int type, int id, int depth, int seb, int frame, int x, int y);
    void InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x, int y);
    // The record has no place for `dark`.
    void InsertGameObject(int type, int id, int depth, int seb, int frame, int x, int y, bool dark);
    void InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x, int y, bool dark);
    void drawZSortObjects(Graphics& g, bool temp);
    void AddPopupScriptBuffer(const std::optional<std::vector<int>>& script, int popId,
                              const std::optional<std::string>& popMsg);
    const std::vector<PopupScript>& PopupScriptBuffer() const { return popupScriptBuffer_; }
    void RemovePopupMessages(int id);
    /// The newest popup whose character is `key`, or none.
    const game::PopupMessage* GetPopupMessage(int key) const;
    bool ChExistPopup(int id) const;
    int GetExistPopupNum(int id) const;

    // ---- High scores and the maker's web service: app_data_scores.cpp ----

    void SetNetHighScore(int64_t score);
    int64_t GetNbWinHighScore() const;
    void SetNbWinHighScore(int64_t score);
    int64_t GetNbWinNetHighScore() const;
    void SetNbWinNetHighScore(int64_t score);
    /// Sends `data` with the reply check on. Values are percent-encoded; an empty `url` throws unsent.
    void Post(const std::string& url, const std::string& file, const std::string& index,
              const std::string& date, const framework::Bytes& data);
    static std::string PostURL(const std::string& url, const std::string& file, const std::string& index,
                               const std::string& date);
    /// The parts of a data file. ".." in `dir` or `file` is refused, and without URL_DAT nothing is sent.
    static framework::Vector<framework::Bytes> PhpDlFile(const std::optional<std::string>& dir,
                                                         const std::string& file);
    static std::string PhpDlFileURL(const std::optional<std::string>& dir, const std::string& file);
    /// Writes the system save; a failed write throws and leaves the id in memory.
    void SetNetUserId(const std::string& id);
    /// The item rows bought in this game, in table order.
    framework::Vector<const game::ItemData*> GetItemBuyLogData() const;
    // The two reports prepare their parameters and send nothing: this system has no request key.
    bool CgiRegistItemBuy(const framework::Vector<const game::ItemData*>* items);
    bool CgiRegistCoinUse(const std::optional<std::vector<int>>& coinUseInfo);
    using Param = std::optional<std::string>;
    // An absent value leaves its parameter out; a service without an address throws unsent.
    std::string CgiRegistScoreURL(const Param& m, const Param& s, const Param& r);
    framework::Bytes CgiRegistScore(const Param& m, const Param& s, const Param& r);
    std::string CgiGetScoreURL(const Param& m);
    framework::Bytes CgiGetScore(const Param& m);
    std::string CgiRankingURL(const Param& m, const Param& r, const Param& p);
    framework::Bytes CgiRanking(const Param& m, const Param& r, const Param& p);
    /// The own-rank request has no address: the empty text.
    std::string CgiGetMyRankingURL(const Param& m, const Param& r, const Param& s);
    /// Fails without a request.
    framework::Bytes CgiGetMyRanking(const Param& m, const Param& r, const Param& s);
    /// The parameters that the last report or own-rank request prepared, in their order.
    const std::string& LastPreparedQuery() const { return lastQuery_; }

    /// The base address of the maker's data files; never set in this system.
    static inline std::string URL_DAT;
    static inline int INTRODUCE_PLAYER_DATA_UID = 0;

private:
    framework::ResourceManager& DigitPack() const;
    /// The width of line 0 of a frame of a digit sheet.
    int FrameWidth(int seb, int frame) const;
    void DrawDigitFrame(Graphics& g, int seb, int frame, int x, int y) const;
    std::string CommonScoreQuery();
    std::string RequestKey() const;

    game::AppData& apdat_;
    std::shared_ptr<framework::JDate> date_ = std::make_shared<framework::JDate>(int64_t{0});
    framework::Vector<std::string> debugLog_;
    std::vector<PopupScript> popupScriptBuffer_;
    std::string lastQuery_;
};

/// RFC 3986: everything but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);
/// `query` followed by the percent-encoded `param`; the empty text when `param` is absent.
std::string EncodedQuery(const std::string& query, const std::optional<std::string>& param);

}  // namespace legacy::appdata
