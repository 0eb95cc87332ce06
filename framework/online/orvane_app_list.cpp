// OrvaneBase: the maker's list of its applications, from the packaged file or a downloaded one.
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr int FIELD_SLOTS = 50;
constexpr int NOT_MAPPED = -1;

enum Field {
    PID = 0,
    LANGUAGE = 1,
    NAME = 2,
    AND_PKG = 10,
    AND_PRICE = 11,
    AND_DATE = 12,
    IOS_ID = 20,
    IOS_PRICE = 21,
    IOS_DATE = 22,
    IOS_PKG = 23,
};

/// -1 stays "not released", any other negative date becomes 0, others keep their low 32 bits.
int ReadDate(const std::string& value) {
    const int64_t date = JLong::ParseLong(value);
    if (date == GameAppli::NOT_RELEASED) return GameAppli::NOT_RELEASED;
    if (date < 0) return 0;
    return static_cast<int>(static_cast<uint32_t>(date));
}

void SetField(GameAppli& app, int field, const std::string& value) {
    switch (field) {
        case PID: app.Pid = JInteger::ParseInt(value); break;
        case LANGUAGE: app.Language = StringEx::Trim(StringEx::ToLowerCase(value)); break;
        case NAME: app.Name = value; break;
        case AND_PKG: app.AndPkg = value; break;
        case AND_PRICE: app.AndPrice = JInteger::ParseInt(value); break;
        case AND_DATE: app.AndDate = ReadDate(value); break;
        case IOS_ID: app.IOSId = value; break;
        case IOS_PRICE: app.IOSPrice = JInteger::ParseInt(value); break;
        case IOS_DATE: app.IOSDate = ReadDate(value); break;
        case IOS_PKG: app.IOSPkg = value; break;
        default: break;
    }
}

}  // namespace

Vector<GameAppli> OrvaneBase::LoadAppList(ByteView data, int& date) {
    date = -1;
    if (data.empty()) return {};
    ByteArrayInputStream stream(data);
    date = StreamUtil::ReadInt(stream);
    const std::optional<Bytes> text = StreamUtil::Read(stream, true);
    if (!text) throw IllegalFileException("the app list has no text");
    const Vector<std::string> lines = StringUtil::Split(StringUtil::GetString(*text), "\n", false);

    Array<int, FIELD_SLOTS> columns;
    columns.Fill(NOT_MAPPED);
    const Vector<std::string> header =
        lines.IsEmpty() ? Vector<std::string>{} : StringUtil::Split(lines[0], ",", false);
    for (int k = 0; k < header.Size(); ++k) {
        const int id = JInteger::ParseInt(header[k]);
        if (id < 0 || id >= FIELD_SLOTS) throw IllegalFileException("an app-list field id out of range");
        columns[id] = k;
    }
    Vector<GameAppli> apps;
    for (int line = 1; line < lines.Size(); ++line) {
        Vector<std::string> values = StringUtil::Split(lines[line], ",", false);
        // An empty line is a row of one empty value.
        if (values.IsEmpty()) values.Add("");
        GameAppli app;
        for (int field = 0; field < FIELD_SLOTS; ++field) {
            if (columns[field] == NOT_MAPPED) continue;
            SetField(app, field, values[columns[field]]);
        }
        apps.Add(std::move(app));
    }
    return apps;
}

void OrvaneBase::LoadAppList() {
    struct Source {
        int medium;
        const char* name;
        bool enciphered;
    };
    constexpr Source SOURCES[] = {{Storage::MEDIA_ASSETS, "applist.txt", false},
                                  {Storage::MEDIA_FILES, "app/list.bin", true}};
    for (const Source& source : SOURCES) {
        try {
            std::optional<Bytes> data = Storage::Read(source.medium, true, source.name);
            if (!data) continue;
            if (source.enciphered) Encrypter::Decode(*data);
            int date = 0;
            Vector<GameAppli> apps = LoadAppList(*data, date);
            const std::lock_guard lock(appListLock_);
            if (date > appListDate_) {
                appList_ = std::move(apps);
                appListDate_ = date;
            }
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
}

Vector<GameAppli> OrvaneBase::GetAppList(bool languageOnly, bool releaseOnly) {
    bool empty = false;
    {
        const std::lock_guard lock(appListLock_);
        empty = appList_.IsEmpty();
    }
    if (empty) LoadAppList();
    const std::lock_guard lock(appListLock_);
    Vector<GameAppli> kept;
    for (const GameAppli& app : appList_) {
        if (languageOnly && !app.Language.empty()) {
            if (Language::Japanese() && app.Language != "ja") continue;
            if (Language::English() && app.Language != "en") continue;
        }
        if (releaseOnly) {
            if (Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID && !app.IsReleaseAndroid()) continue;
            if (Config::APPLI_TYPE == Config::APPLI_TYPE_IOS && !app.IsReleaseIOS()) continue;
        }
        kept.Add(app);
    }
    return kept;
}

}  // namespace framework
