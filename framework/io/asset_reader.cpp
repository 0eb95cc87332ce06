#include "framework/io/asset_reader.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "framework/app/application.h"
#include "framework/base/array.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/j_string.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/native/display_metrics.h"
#include "framework/text/language.h"
#include "platform/assets.h"

namespace framework {

namespace {

constexpr Array DPI_FOLDERS{"drawable-ldpi", "drawable-mdpi", "drawable-hdpi", "drawable-xhdpi"};
/// The least dots per inch of each density class above the first.
constexpr Array DPI_THRESHOLDS{140, 190, 250};
constexpr float BASE_DPI = 160;

constexpr int NOT_MEASURED = -1;
std::atomic<int> deviceDensityClass = NOT_MEASURED;

int DeviceDensityClass() {
    if (deviceDensityClass == NOT_MEASURED) {
        IApplication* app = IApplication::GetCurrentApp();
        const float density =
            app ? app->RunOnUiThread(DisplayMetrics::Density, true) : DisplayMetrics::Density();
        deviceDensityClass = AssetReader::DensityClass(density);
    }
    return deviceDensityClass;
}

/// The device's own density first, then the denser ones, the coarser ones and the plain folder.
Vector<std::string> DensityFolders() {
    const int own = DeviceDensityClass();
    Vector<std::string> folders;
    for (int dpi = own; dpi < DPI_FOLDERS.Size(); ++dpi) folders.Add(std::string(DPI_FOLDERS[dpi]) + "/");
    for (int dpi = own - 1; dpi >= 0; --dpi) folders.Add(std::string(DPI_FOLDERS[dpi]) + "/");
    folders.Add("");
    return folders;
}

Vector<std::string> LanguageFolders() {
    Vector<std::string> folders;
    for (const std::string& folder : Language::GetLanguagePackFolders()) folders.Add(folder + "/");
    folders.Add(Language::GetFolder() + "/");
    folders.Add("");
    return folders;
}

std::string AssetName(std::string_view file) {
    return StringEx::Trim(Config::ConvertExtension(file));
}

std::string WithoutExtension(const std::string& name) {
    return name.substr(0, name.rfind('.'));
}

/// A data asset may be stored with one more extension than its name has.
std::optional<Bytes> ReadAsset(const std::string& name) {
    for (const char* storedExtension : {"", ".bytes", ".txt"}) {
        if (auto data = platform::Assets::Read("Data/" + name + storedExtension)) return data;
    }
    return std::nullopt;
}

using NameSet = std::unordered_set<std::string>;

NameSet LoadFileList() {
    NameSet names;
    try {
        const std::string list = JString::New(ReadAsset("filelist").value_or(Bytes()));
        for (const std::string& line : StringUtil::Split(list, "\n", true, true))
            names.insert(WithoutExtension(line));
    } catch (const std::exception& error) {
        Log::Info("Data/filelist", error);
    }
    return names;
}

/// The file list of the asset folder in use; read again when the folder changes.
std::shared_ptr<const NameSet> FileList() {
    static std::mutex guard;
    static std::string folder;
    static std::shared_ptr<const NameSet> names;
    const std::lock_guard lock(guard);
    if (std::string current = platform::Assets::GetFolder(); !names || current != folder) {
        folder = std::move(current);
        names = std::make_shared<const NameSet>(LoadFileList());
    }
    return names;
}

}  // namespace

bool AssetReader::Exist(std::string_view file) {
    const auto list = FileList();
    const NameSet& filelist = *list;
    if (filelist.empty()) return _getData(file).has_value();
    const std::string name = AssetName(file);
    return filelist.contains(name) || filelist.contains(WithoutExtension(name));
}

std::unique_ptr<InputStream> AssetReader::GetInputStream(std::string_view file) {
    auto data = Exist(file) ? GetData(file) : std::nullopt;
    return data ? std::make_unique<ByteArrayInputStream>(std::move(*data)) : nullptr;
}

std::optional<Bytes> AssetReader::GetData(std::string_view file) {
    auto data = _getData(file);
    const bool storedPlain = (Config::DEBUG && file == "save.bytes") || file.find('/') != file.npos;
    if (data && encrypt_ && !storedPlain && (file.ends_with(".dat") || file.ends_with(".bytes")))
        Encrypter::Decode(*data);
    return data;
}

std::optional<Bytes> AssetReader::_getData(std::string_view file) {
    const std::string name = AssetName(file);
    auto data = ReadAsset(name);
    return data ? std::move(data) : ReadAsset(WithoutExtension(name));
}

Vector<std::string> AssetReader::GetAccessFilesList(std::string_view file) {
    const std::string name = Config::ConvertExtension(file);
    const size_t fileStart = name.rfind('/') + 1;
    const Vector<std::string> languages = LanguageFolders();

    Vector<std::string> paths;
    for (const std::string& density : DensityFolders()) {
        for (const std::string& language : languages)
            paths.Add(std::string(name).insert(fileStart, density + language));
    }
    return paths;
}

void AssetReader::SetSecurity(Vector<int64_t> crcTable, bool encrypt) {
    crcTable_ = std::move(crcTable);
    encrypt_ = encrypt;
}

void AssetReader::ForgetDensity() {
    deviceDensityClass = NOT_MEASURED;
}

int AssetReader::DensityClass(float density) {
    const int dpi = static_cast<int>(std::lround(density * BASE_DPI));
    int densityClass = 0;
    while (densityClass < DPI_THRESHOLDS.Size() && dpi >= DPI_THRESHOLDS[densityClass]) ++densityClass;
    return densityClass;
}

}  // namespace framework
