/*
 * Answers small questions about time, locale, drawing quality and ticket bonuses, and keeps two
 * bounded logs. Most bodies read or forward to the live game data, while the debug log and the
 * calendars' date belong to the extension object. The error log goes through the system save and
 * is written at once; the debug log stays in memory.
 */
#include <cmath>

#include "framework/base/j_locale.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/text/language.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/legacy/util/lib.h"
#include "game/shell/app_data.h"
#include "game/shell/main.h"

namespace legacy::appdata {

using framework::StringEx;
using game::AppData;

framework::JCalendar AppDataExtension::GetCalendar(int64_t ms) {
    framework::JCalendar calendar;
    calendar.SetTimeZone(GetTimeZone());
    date_->SetTime(ms);
    calendar.SetTime(date_);
    return calendar;
}

framework::JTimeZone AppDataExtension::GetTimeZone() {
    std::string& stored = apdat_.sysSave_.strs[AppData::SYSSAVES_TIME_ZONE];
    framework::JTimeZone zone = framework::JTimeZone::GetDefault();
    // Only an empty entry is filled, so the noted id stays as it was even if the device changes
    // zone later; the returned zone is the current default.
    if (stored.empty()) stored = zone.GetID();
    return zone;
}

std::string AppDataExtension::GetCountry() {
    return framework::JLocale::GetDefault().GetCountry();
}

bool AppDataExtension::IsSC() {
    const framework::JLocale& locale = framework::JLocale::GetDefault();
    return locale.GetLanguage() + "-" + locale.GetCountry() == "zh-CN";
}

bool AppDataExtension::IsLanguageThird() {
    const std::string code = framework::Language::GetLanguageCode();
    return !code.empty() && code != "ja-JP" && code != "en-US" && !code.starts_with("*");
}

void AppDataExtension::LoadGame(int slot) {
    apdat_.LoadGame(slot, false);
}

bool AppDataExtension::CheckQuality() {
    const bool allowed = !apdat_.save_ || apdat_.save_->ints[AppData::SAVEI_QUALITY] == AppData::QUALITY_HI ||
                         apdat_.save_->ints[AppData::SAVEI_QUALITY] == AppData::QUALITY_MIDDLE;
    const bool capable = framework::Graphics::CheckAlphaRectEnable();
    // Lowers the setting in the loaded save, but only after `allowed` was taken from the old
    // value.
    if (!capable && apdat_.save_) apdat_.save_->ints[AppData::SAVEI_QUALITY] = 0;
    return allowed && capable;
}

int AppDataExtension::GetTicketUketoriBonus(int ticket) {
    // 0.2f lies slightly above a fifth. Rounding to float brings 5 tickets back to exactly 1,
    // where a double product would be rounded up to 2; 6 tickets give 2.
    const float product = static_cast<float>(ticket) * TICKET_UKETORI_BONUS_PERCENT;
    return static_cast<int>(std::ceil(static_cast<double>(product)));
}

void AppDataExtension::Gc() {
    util::Lib::Gc();
}

void AppDataExtension::AddDebugLog(const std::string& debug_log) {
    debugLog_.Add(debug_log);
    if (debugLog_.Size() > DEBUG_LOG_MAX) debugLog_.RemoveElementAt(0);
}

void AppDataExtension::AddErrorLog(const std::string& log) {
    std::string& text = apdat_.sysSave_.strs[AppData::SYSSAVES_ERROR];
    text += log;
    const int length = StringEx::Length(text);
    // Cuts from the front so the newest text stays: at 1030 characters the first 6 go.
    if (length > ERROR_LOG_MAX) text = StringEx::SubstringJ(text, length - ERROR_LOG_MAX);
    try {
        apdat_.SaveSystem();
    } catch (const std::exception&) {
    }
}

framework::SoundBase* AppDataExtension::GetJingle() {
    return game::Main::jingle_;
}

void AppDataExtension::LogOut(const std::string& str) {
    if (framework::Config::PRINT) framework::Log::Info(str);
}

std::string AppDataExtension::ConvBlockWord(const std::string& str) {
    return util::Lib::ConvBlockWord(str);
}

}  // namespace legacy::appdata
