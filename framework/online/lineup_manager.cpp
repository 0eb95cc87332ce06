#include "framework/online/lineup_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_random.h"
#include "framework/base/j_string.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr int ENTRY_PIECES = 5;
constexpr int LANGUAGES = 2;
constexpr const char* LINK_TEMPLATE =
    "market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D{}_title%"
    "26utm_campaign%3Dbanner";

/// A banner's suffix becomes part of a file name under "lineup/": it may not leave that folder.
bool IsSafeSuffix(const std::string& suffix) {
    return suffix.find_first_of("/\\") == std::string::npos && suffix.find("..") == std::string::npos;
}

/// A secure address is a web link too: read as a package id it would make a store link that opens nothing.
bool IsWebAddress(const std::string& url) {
    return url.find("http://") != std::string::npos || url.find("https://") != std::string::npos;
}

std::string ShortPackageName() {
    const IApplication* app = IApplication::GetCurrentApp();
    const std::string package = app ? app->GetPackageName() : "";
    const size_t dot = package.rfind('.');
    return dot == std::string::npos ? package : package.substr(dot + 1);
}

}  // namespace

void LineupData::Load(int gameId, const std::string& src) {
    gameId_ = gameId;
    const Vector<std::string> pieces = StringUtil::Split(src, "@");
    if (pieces.Size() < ENTRY_PIECES)
        throw FormatException(fmt::format("an advert of {} pieces", pieces.Size()));
    explain_ = pieces[0];
    url_ = pieces[1];
    file_ = pieces[2];
    priority_ = JInteger::ParseInt(pieces[3]);
    ratio_.Clear();
    for (const std::string& row : StringUtil::Split(pieces[4], "&")) {
        const Vector<std::string> numbers = StringUtil::Split(row, ",");
        if (numbers.Size() < 2) throw FormatException("an advert's ratio row needs two numbers: " + row);
        ratio_.Add({JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
    }
    if (ratio_.IsEmpty()) throw FormatException("an advert without ratios");
}

std::string LineupData::GetFileName() const {
    return "gm" + std::to_string(gameId_) + file_ + ".png";
}

int LineupData::GetRatio() const {
    if (explain_.empty() || url_.empty() || gameId_ == Config::PID) return 0;
    const Vector<GameAppli> apps = OrvaneBase::GetInstance().GetAppList(true, true);
    if (std::ranges::none_of(apps, [&](const GameAppli& app) { return app.Pid == gameId_; })) return 0;
    for (int i = 1; i < ratio_.Size(); ++i) {
        if (ratio_[i][0] == Config::PID && ratio_[i][1] != -1) return ratio_[i][1];
    }
    return std::max(ratio_[0][1], 0);
}

LineupManager::~LineupManager() {
    if (instance_ == this) instance_ = nullptr;
}

void LineupManager::Load(ByteView data) {
    ByteArrayInputStream stream(data);
    const int count = static_cast<uint16_t>(StreamUtil::ReadShort(stream));
    Vector<int> counts;
    for (int i = 0; i < count; ++i) counts.Add(StreamUtil::ReadByte(stream));
    showCount_ = std::move(counts);
}

Bytes LineupManager::Write() const {
    ByteArrayOutputStream stream;
    StreamUtil::WriteShort(stream, showCount_.Size());
    for (const int count : showCount_) StreamUtil::WriteByte(stream, count);
    return stream.ToByteArray();
}

bool LineupManager::LoadLineupList(ByteView data) {
    try {
        const std::string text = JString::New(Compressor::Expand(data));
        Vector<Array<LineupPtr, LANGUAGES>> lines;
        for (const std::string& line : StringUtil::Split(text, "\n")) {
            if (line.empty()) throw FormatException("the advert list has an empty line");
            const Vector<std::string> columns = StringUtil::Split(line, "\t");
            const int gameId = JInteger::ParseInt(columns[0]);
            if (gameId < 0) throw FormatException(fmt::format("an advert for game {}", gameId));
            Array<LineupPtr, LANGUAGES> slots{};
            for (int j = 0; j + 1 < columns.Size() && j < LANGUAGES; ++j) {
                if (columns[j + 1].empty()) throw FormatException("the advert list has an empty column");
                auto entry = std::make_shared<LineupData>();
                entry->Load(gameId, columns[j + 1]);
                if (!IsSafeSuffix(entry->file_)) continue;
                if (!IsWebAddress(entry->url_)) entry->url_ = StringUtil::Replace(appliLinkUrl_, entry->url_);
                if (entry->GetRatio() > 0) slots[j] = std::move(entry);
            }
            lines.Add(slots);
        }
        Vector<LineupPtr> chosen;
        for (int language = std::clamp(Language::Get(), 0, LANGUAGES - 1); language >= 0 && chosen.IsEmpty();
             --language) {
            for (const auto& slots : lines) {
                if (slots[language]) chosen.Add(slots[language]);
            }
        }
        lineupList_ = std::move(chosen);
        return true;
    } catch (const std::exception& e) {
        Log::Info("the advert list is damaged: ", e);
        return false;
    }
}

void LineupManager::MakeAppliLinkUrl() {
    appliLinkUrl_ = fmt::format(LINK_TEMPLATE, ShortPackageName());
}

std::optional<Bytes> LineupManager::StoredList(const JarInflater& pack) {
    try {
        if (auto stored = GetPreferences(LIST)) return stored;
    } catch (const std::exception& e) {
        Log::Info("the stored advert list cannot be read: ", e);
    }
    return pack.GetData(LIST);
}

/// A newer list is kept, with its token, only once it has been read whole.
void LineupManager::RefreshList(const JarInflater& pack) {
    std::string token;
    try {
        if (const auto stored = GetPreferences(TOKEN)) token = JString::New(*stored);
    } catch (const std::exception& e) {
        Log::Info("the advert list's token cannot be read: ", e);
    }
    try {
        const auto parts = OrvaneBase::GetInstance().ConnectLineupList(token);
        if (parts && !parts->IsEmpty() && LoadLineupList((*parts)[0])) {
            PutPreferences(LIST, (*parts)[0]);
            if (parts->Size() > 1) PutPreferences(TOKEN, (*parts)[1]);
            return;
        }
    } catch (const std::exception& e) {
        Log::Info("the advert list could not be fetched: ", e);
    }
    if (const auto list = StoredList(pack)) LoadLineupList(*list);
}

void LineupManager::GrowShowCounts() {
    int largest = 0;
    for (const LineupPtr& entry : lineupList_) largest = std::max(largest, entry->gameId_);
    while (showCount_.Size() < largest + 1) showCount_.Add(0);
}

Vector<int> LineupManager::Weights() const {
    Vector<int> weights;
    for (const LineupPtr& entry : lineupList_) {
        int64_t weight = entry->GetRatio();
        if (showCount_[entry->gameId_] == 0 && entry->priority_ >= 1) weight += LineupData::NEVER_SHOWN_BOOST;
        if (entry->gameId_ == Config::PID) weight = 0;
        weights.Add(static_cast<int>(std::clamp<int64_t>(weight, INT32_MIN, INT32_MAX)));
    }
    return weights;
}

std::shared_ptr<Image> LineupManager::LoadBanner(const JarInflater& pack, const LineupData& entry) {
    const std::string name = entry.GetFileName();
    if (pack.Exist(name)) return Image::Load(*pack.GetData(name));
    if (ExistPreferences(name)) return Image::Load(*GetPreferences(name));
    const Vector<Bytes> parts = OrvaneBase::GetInstance().ConnectLineupImage(name);
    if (parts.IsEmpty()) return nullptr;
    // Kept only once it decodes, so that a damaged banner is asked for again rather than failing forever.
    auto image = Image::Load(parts[0]);
    PutPreferences(name, parts[0]);
    return image;
}

void LineupManager::Start(int num) {
    MakeAppliLinkUrl();
    std::optional<Bytes> packBytes;
    try {
        packBytes = Storage::Read(Storage::MEDIA_ASSETS, false, PACK);
    } catch (const std::exception& e) {
        Log::Info("the advert pack cannot be read: ", e);
    }
    if (!packBytes) return;
    try {
        JarInflater pack(std::move(*packBytes));
        RefreshList(pack);
        GrowShowCounts();
        Vector<int> weights = Weights();
        JRandom random(JSystem::CurrentTimeMillis());
        Vector<LineupPtr> picked;
        while (picked.Size() < num) {
            int64_t total = 0;
            for (const int weight : weights) total += std::max(weight, 0);
            if (total < 1) break;
            const int64_t r = random.NextInt(static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
            int k = 0;
            for (int64_t sum = std::max(weights[0], 0); sum <= r; sum += std::max(weights[k], 0)) ++k;
            LineupData& entry = *lineupList_[k];
            try {
                entry.image_ = LoadBanner(pack, entry);
            } catch (const std::exception& e) {
                Log::Info("the banner " + entry.GetFileName() + " cannot be shown: ", e);
                entry.image_ = nullptr;
            }
            if (entry.image_) picked.Add(lineupList_[k]);
            weights[k] = 0;
        }
        pack.Close();
        if (picked.Size() < num) return UnloadImage();
        showLineups_ = picked;
        for (const LineupPtr& entry : showLineups_) {
            if (entry->gameId_ < showCount_.Size()) ++showCount_[entry->gameId_];
        }
    } catch (const std::exception& e) {
        Log::Info("the adverts could not be started: ", e);
    }
}

void LineupManager::UnloadImage() {
    for (const LineupPtr& entry : lineupList_) {
        if (!entry->image_) continue;
        entry->image_->Dispose();
        entry->image_ = nullptr;
    }
}

void LineupManager::PutPreferences(const std::string& key, const std::optional<Bytes>& data) {
    Storage::Write(Storage::MEDIA_FILES, true, FOLDER + key, data.value_or(Bytes()));
}

std::optional<Bytes> LineupManager::GetPreferences(const std::string& key) {
    return Storage::Read(Storage::MEDIA_FILES, true, FOLDER + key);
}

bool LineupManager::ExistPreferences(const std::string& key) {
    const auto storage = Storage::Open(Storage::MEDIA_FILES, true);
    return storage && storage->Exists(FOLDER + key);
}

std::optional<Vector<Bytes>> OrvaneBase::ConnectLineupList(const std::string& time) {
    Vector<Bytes> parts = Connect("lineup.php" + MakeQuery("mode", "list") + MakeQuery("time", time),
                                  std::nullopt, true, false);
    if (parts.IsEmpty()) return std::nullopt;
    return parts;
}

Vector<Bytes> OrvaneBase::ConnectLineupImage(const std::string& files) {
    return Connect("lineup.php" + MakeQuery("mode", "img") + MakeQuery("files", files), std::nullopt, true,
                   false);
}

}  // namespace framework
