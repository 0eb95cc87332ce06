#include "online/cloud/manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "online/publisher/conversions.h"

namespace online::cloud {

using publisher::StrParser;

namespace {

constexpr int PACKAGE_NAME_DIGITS = 5;

std::string Text(const XmlElement& e, const char* name) {
    return e.GetAttribute(name).value_or("");
}

double ParseDouble(const std::optional<std::string>& text) {
    if (!text) return 0;
    try {
        size_t used = 0;
        const double value = std::stod(*text, &used);
        return used == text->size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

/// The value between double quotes, with the characters that would end it written as references.
std::string Quoted(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value) {
        switch (c) {
            case '"': quoted += "&quot;"; break;
            case '<': quoted += "&lt;"; break;
            case '&': quoted += "&amp;"; break;
            default: quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=" + Quoted(value);
}

std::string Tabs(int count) {
    return std::string(count, '\t');
}

/// Copies out where an animation that an asset depends on lies; empty texts and false for none.
bool TellAnimation(const DependentAnimation* entry, std::string& animAsset, std::string& animName,
                   std::string& animTransform) {
    animAsset = entry ? entry->Asset : "";
    animName = entry ? entry->AnimationName : "";
    animTransform = entry ? entry->TransformPath : "";
    return entry != nullptr;
}

template <typename Entry>
bool AppendUnlessSame(std::vector<Entry>& list, Entry entry) {
    const bool present =
        std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.IsSame(entry); });
    if (!present) list.push_back(std::move(entry));
    return true;
}

template <typename Entry>
const Entry* At(const std::vector<Entry>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

template <typename Entry>
const Entry* First(const std::vector<Entry>& list, const std::string& asset) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.Asset == asset; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Dependent entries

bool DependentTexture::IsSame(const DependentTexture& other) const {
    return Asset == other.Asset && PropertyName == other.PropertyName;
}

std::optional<DependentTexture> DependentTexture::Load(const XmlElement& e) {
    if (e.tag != TAG) return std::nullopt;
    return DependentTexture{Text(e, "Asset"), Text(e, "PropertyName")};
}

std::string DependentTexture::ToXMLString() const {
    return fmt::format("<{}{}{} />", TAG, Attribute("Asset", Asset), Attribute("PropertyName", PropertyName));
}

bool DependentMaterial::IsSame(const DependentMaterial& other) const {
    return Asset == other.Asset && MaterialIndex == other.MaterialIndex &&
           TransformPath == other.TransformPath;
}

std::optional<DependentMaterial> DependentMaterial::Load(const XmlElement& e) {
    if (e.tag != TAG) return std::nullopt;
    return DependentMaterial{Text(e, "Asset"), StrParser::ParseDecInt(e.GetAttribute("MaterialIndex"), 0),
                             Text(e, "TransformPath")};
}

std::string DependentMaterial::ToXMLString() const {
    return fmt::format("<{}{}{}{} />", TAG, Attribute("Asset", Asset),
                       Attribute("MaterialIndex", std::to_string(MaterialIndex)),
                       Attribute("TransformPath", TransformPath));
}

bool DependentAnimation::IsSame(const DependentAnimation& other) const {
    return Asset == other.Asset && AnimationName == other.AnimationName &&
           TransformPath == other.TransformPath;
}

std::optional<DependentAnimation> DependentAnimation::Load(const XmlElement& e) {
    if (e.tag != TAG) return std::nullopt;
    return DependentAnimation{Text(e, "Asset"), Text(e, "AnimationName"), Text(e, "TransformPath")};
}

std::string DependentAnimation::ToXMLString() const {
    return fmt::format("<{}{}{}{} />", TAG, Attribute("Asset", Asset),
                       Attribute("AnimationName", AnimationName), Attribute("TransformPath", TransformPath));
}

// Asset

const DependentTexture* Asset::GetDependTexByIndex(int index) const {
    return At(_dependTexList, index);
}
const DependentMaterial* Asset::GetDependMatByIndex(int index) const {
    return At(_dependMatList, index);
}
const DependentAnimation* Asset::GetDependAnimByIndex(int index) const {
    return At(_dependAnimList, index);
}
const DependentTexture* Asset::GetDependTexture(const std::string& texAssetFile) const {
    return First(_dependTexList, texAssetFile);
}
const DependentMaterial* Asset::GetDependMaterial(const std::string& matAssetFile) const {
    return First(_dependMatList, matAssetFile);
}
const DependentAnimation* Asset::GetDependAnimation(const std::string& animAssetFile) const {
    return First(_dependAnimList, animAssetFile);
}

bool Asset::AddDependTexture(const std::string& texAssetFile, const std::string& texPropertyName) {
    return AppendUnlessSame(_dependTexList, DependentTexture{texAssetFile, texPropertyName});
}
bool Asset::AddDependMaterial(const std::string& matAssetFile, const std::string& transformPath,
                              int matIndex) {
    return AppendUnlessSame(_dependMatList, DependentMaterial{matAssetFile, matIndex, transformPath});
}
bool Asset::AddDependAnimaion(const std::string& animAssetFile, const std::string& animName,
                              const std::string& transformPath) {
    return AppendUnlessSame(_dependAnimList, DependentAnimation{animAssetFile, animName, transformPath});
}

bool Asset::HasDependTexture(const DependentTexture& entry) const {
    return std::any_of(_dependTexList.begin(), _dependTexList.end(),
                       [&](const auto& e) { return e.IsSame(entry); });
}
bool Asset::HasDependMaterial(const DependentMaterial& entry) const {
    return std::any_of(_dependMatList.begin(), _dependMatList.end(),
                       [&](const auto& e) { return e.IsSame(entry); });
}
bool Asset::HasDependAnimation(const DependentAnimation& entry) const {
    return std::any_of(_dependAnimList.begin(), _dependAnimList.end(),
                       [&](const auto& e) { return e.IsSame(entry); });
}

std::unique_ptr<Asset> Asset::Load(const XmlElement& e) {
    if (e.tag != TAG) return nullptr;
    auto asset = std::make_unique<Asset>();
    asset->File = Text(e, "File");
    asset->Version = StrParser::ParseDecInt(e.GetAttribute("Version"), 0);
    asset->FromAsset = Text(e, "FromAsset");
    for (const XmlElement& child : e.children) {
        if (auto animation = DependentAnimation::Load(child)) {
            AppendUnlessSame(asset->_dependAnimList, *animation);
        } else if (auto material = DependentMaterial::Load(child)) {
            AppendUnlessSame(asset->_dependMatList, *material);
        } else if (auto texture = DependentTexture::Load(child)) {
            AppendUnlessSame(asset->_dependTexList, *texture);
        }
    }
    return asset;
}

std::string Asset::ToXMLString() const {
    std::string xml = Tabs(2) + "<" + TAG + Attribute("File", File) +
                      Attribute("Version", std::to_string(Version)) + Attribute("FromAsset", FromAsset) +
                      ">\n";
    for (const auto& entry : _dependTexList) xml += Tabs(3) + entry.ToXMLString() + "\n";
    for (const auto& entry : _dependMatList) xml += Tabs(3) + entry.ToXMLString() + "\n";
    for (const auto& entry : _dependAnimList) xml += Tabs(3) + entry.ToXMLString() + "\n";
    return xml + Tabs(2) + "</" + TAG + ">\n\n";
}

// Package

Asset* Package::GetAsset(const std::string& assetFile) const {
    for (const auto& asset : _assetDict) {
        if (asset->File == assetFile) return asset.get();
    }
    return nullptr;
}

bool Package::AddAsset(const std::string& assetFile, int version, const std::string& fromAsset) {
    if (HasAsset(assetFile)) return false;
    auto asset = std::make_unique<Asset>();
    asset->File = assetFile;
    asset->Version = version;
    asset->FromAsset = fromAsset;
    _assetDict.push_back(std::move(asset));
    return true;
}

std::vector<std::string> Package::GetAllAssetFile() const {
    std::vector<std::string> files;
    for (const auto& asset : _assetDict) files.push_back(asset->File);
    return files;
}

std::unique_ptr<Package> Package::Load(const XmlElement& e) {
    if (e.tag != TAG) return nullptr;
    auto package = std::make_unique<Package>();
    package->File = Text(e, "File");
    package->Version = StrParser::ParseDecInt(e.GetAttribute("Version"), 0);
    package->CreateTime = ParseDouble(e.GetAttribute("CreateTime"));
    for (const XmlElement& child : e.children) {
        auto asset = Asset::Load(child);
        if (asset && !package->HasAsset(asset->File)) package->_assetDict.push_back(std::move(asset));
    }
    return package;
}

std::string Package::ToXMLString() const {
    std::string xml = Tabs(1) + "<" + TAG + Attribute("File", File) +
                      Attribute("Version", std::to_string(Version)) +
                      Attribute("CreateTime", fmt::format("{:.15g}", CreateTime)) + ">\n";
    for (const auto& asset : _assetDict) xml += asset->ToXMLString();
    return xml + Tabs(1) + "</" + TAG + ">\n\n";
}

// Manifest

void Manifest::Load(const XmlElement& e) {
    if (e.tag != TAG || e.children.empty()) return;
    for (const XmlElement& child : e.children) {
        auto package = Package::Load(child);
        if (package && !FindPackage(package->File)) _packageDict.push_back(std::move(package));
    }
}

std::string Manifest::ToXMLString() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Packages>\n";
    for (const auto& package : _packageDict) xml += package->ToXMLString();
    return xml + "</Packages>\n";
}

Package* Manifest::FindPackage(const std::string& packageFile) const {
    for (const auto& package : _packageDict) {
        if (package->File == packageFile) return package.get();
    }
    return nullptr;
}

std::vector<std::string> Manifest::GetAllPackageFiles() const {
    std::vector<std::string> files;
    for (const auto& package : _packageDict) files.push_back(package->File);
    return files;
}

int Manifest::GetPackageVersion(const std::string& package) const {
    const Package* found = FindPackage(package);
    if (!found) throw std::out_of_range("the manifest has no package " + package);
    return found->Version;
}

std::vector<std::string> Manifest::GetAllAssetFileInPackage(const std::string& packageFile) const {
    const Package* package = FindPackage(packageFile);
    return package ? package->GetAllAssetFile() : std::vector<std::string>{};
}

Package* Manifest::GetAssetPackage(const std::string& assetFile) const {
    for (const auto& package : _packageDict) {
        if (package->HasAsset(assetFile)) return package.get();
    }
    return nullptr;
}

bool Manifest::GetAssetPackage(const std::string& assetFile, std::string& packageFile,
                               int& packageVersion) const {
    double createTime = 0;
    return GetAssetPackage(assetFile, packageFile, packageVersion, createTime);
}

bool Manifest::GetAssetPackage(const std::string& assetFile, std::string& packageFile, int& packageVersion,
                               double& createTime) const {
    const Package* package = GetAssetPackage(assetFile);
    packageFile = package ? package->File : "";
    packageVersion = package ? package->Version : 0;
    createTime = package ? package->CreateTime : 0;
    return package != nullptr;
}

Asset* Manifest::GetAsset(const std::string& assetFile) const {
    const Package* package = GetAssetPackage(assetFile);
    return package ? package->GetAsset(assetFile) : nullptr;
}

bool Manifest::GetFromAssetFlag(const std::string& assetFile, std::string& assetFlag) const {
    const Asset* asset = GetAsset(assetFile);
    assetFlag = asset ? asset->FromAsset : "";
    return asset != nullptr;
}

int Manifest::GetAssetDependTexCount(const std::string& assetFile) const {
    const Asset* asset = GetAsset(assetFile);
    return asset ? asset->GetDependTexCount() : 0;
}

int Manifest::GetAssetDependMatCount(const std::string& assetFile) const {
    const Asset* asset = GetAsset(assetFile);
    return asset ? asset->GetDependMatCount() : 0;
}

int Manifest::GetAssetDependAnimCount(const std::string& assetFile) const {
    const Asset* asset = GetAsset(assetFile);
    return asset ? asset->GetDependAnimCount() : 0;
}

bool Manifest::GetAssetDependTexByIndex(const std::string& assetFile, int index, std::string& texAsset,
                                        std::string& texPropertyName) const {
    const Asset* asset = GetAsset(assetFile);
    const DependentTexture* entry = asset ? asset->GetDependTexByIndex(index) : nullptr;
    texAsset = entry ? entry->Asset : "";
    texPropertyName = entry ? entry->PropertyName : "";
    return entry != nullptr;
}

bool Manifest::GetAssetDependMatByIndex(const std::string& assetFile, int index, std::string& matAsset,
                                        int& matIndex, std::string& matTransform) const {
    const Asset* asset = GetAsset(assetFile);
    const DependentMaterial* entry = asset ? asset->GetDependMatByIndex(index) : nullptr;
    matAsset = entry ? entry->Asset : "";
    matIndex = entry ? entry->MaterialIndex : 0;
    matTransform = entry ? entry->TransformPath : "";
    return entry != nullptr;
}

bool Manifest::GetAssetDependAnimByIndex(const std::string& assetFile, int index, std::string& animAsset,
                                         std::string& animName, std::string& animTransform) const {
    const Asset* asset = GetAsset(assetFile);
    return TellAnimation(asset ? asset->GetDependAnimByIndex(index) : nullptr, animAsset, animName,
                         animTransform);
}

bool Manifest::GetAssetDependAnim(const std::string& assetFile, const std::string& animAssetFile,
                                  std::string& animAsset, std::string& animName,
                                  std::string& animTransform) const {
    const Asset* asset = GetAsset(assetFile);
    return TellAnimation(asset ? asset->GetDependAnimation(animAssetFile) : nullptr, animAsset, animName,
                         animTransform);
}

bool Manifest::GetDependentType(const std::string& assetFile, const std::string& dependAssetFile,
                                std::string& dependType) const {
    dependType = "";
    const Asset* asset = GetAsset(assetFile);
    if (!asset) return false;
    if (asset->GetDependTexture(dependAssetFile)) {
        dependType = DependentTexture::TAG;
    } else if (asset->GetDependAnimation(dependAssetFile)) {
        dependType = DependentAnimation::TAG;
    } else if (asset->GetDependMaterial(dependAssetFile)) {
        dependType = DependentMaterial::TAG;
    }
    return !dependType.empty();
}

std::string Manifest::CreateNewPackage(double createTime) {
    int largest = 0;
    for (const auto& package : _packageDict)
        largest = std::max(largest, StrParser::ParseDecInt(package->File, 0));
    const std::string name = fmt::format("{:0{}d}", largest + 1, PACKAGE_NAME_DIGITS);
    auto package = std::make_unique<Package>();
    package->File = name;
    package->CreateTime = createTime;
    _packageDict.push_back(std::move(package));
    return name;
}

bool Manifest::AddAssetToPackage(const std::string& assetFile, int version, const std::string& fromAsset,
                                 const std::string& packageFile) {
    Package* package = FindPackage(packageFile);
    if (HasAsset(assetFile) || !package) return false;
    return package->AddAsset(assetFile, version, fromAsset);
}

bool Manifest::AddDependTexToAsset(const std::string& assetFile, const std::string& texAssetFile,
                                   const std::string& texPropertyName) {
    Asset* asset = GetAsset(assetFile);
    return asset && asset->AddDependTexture(texAssetFile, texPropertyName);
}

bool Manifest::AddDependMatToAsset(const std::string& assetFile, const std::string& matAssetFile,
                                   const std::string& transformPath, int matIndex) {
    Asset* asset = GetAsset(assetFile);
    return asset && asset->AddDependMaterial(matAssetFile, transformPath, matIndex);
}

bool Manifest::AddDependAnimToAsset(const std::string& assetFile, const std::string& animAssetFile,
                                    const std::string& animName, const std::string& transformPath) {
    Asset* asset = GetAsset(assetFile);
    return asset && asset->AddDependAnimaion(animAssetFile, animName, transformPath);
}

bool Manifest::RemovePackage(const std::string& packageName) {
    return std::erase_if(_packageDict, [&](const auto& package) { return package->File == packageName; }) > 0;
}

bool Manifest::UpdatePackageVersion(const std::string& packageName, int version) {
    if (Package* package = FindPackage(packageName); package && package->Version < version) {
        package->Version = version;
    }
    return true;
}

}  // namespace online::cloud
