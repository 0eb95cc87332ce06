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

namespace game {
class AppData;
struct PopupMessage;
}  // namespace game

namespace legacy::appdata {

using framework::Graphics;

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

    static inline int INTRODUCE_PLAYER_DATA_UID = 0;

private:
    game::AppData& apdat_;
    std::shared_ptr<framework::JDate> date_ = std::make_shared<framework::JDate>(int64_t{0});
    framework::Vector<std::string> debugLog_;
};

}  // namespace legacy::appdata
