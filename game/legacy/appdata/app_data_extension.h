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
    static constexpr int ERROR_LOG_MAX = 1024;  ///< characters kept of the error log
    static constexpr int DRAWCIRCLE_DIV_NUM = 10;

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
