// The manifest of a set of bundle packages: which assets each package holds, the versions, and what each
// asset depends on (textures for named material properties, materials for numbered slots of a child's
// renderer, animation clips added under a name to a child). It is read from and written to XML.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/xml.h"

namespace online::cloud {

using platform::XmlElement;

struct DependentTexture {
    static constexpr const char* TAG = "DependentTexture";
    std::string Asset;
    std::string PropertyName;

    bool IsSame(const DependentTexture& other) const;
    static std::optional<DependentTexture> Load(const XmlElement& e);
    std::string ToXMLString() const;
};

struct DependentMaterial {
    static constexpr const char* TAG = "DependentMaterial";
    std::string Asset;
    int MaterialIndex = 0;
    std::string TransformPath;

    bool IsSame(const DependentMaterial& other) const;
    static std::optional<DependentMaterial> Load(const XmlElement& e);
    std::string ToXMLString() const;
};

struct DependentAnimation {
    static constexpr const char* TAG = "DependentAnimation";
    std::string Asset;
    std::string AnimationName;
    std::string TransformPath;

    bool IsSame(const DependentAnimation& other) const;
    static std::optional<DependentAnimation> Load(const XmlElement& e);
    std::string ToXMLString() const;
};

class Asset {
public:
    static constexpr const char* TAG = "Asset";

    std::string File;
    int Version = 0;
    std::string FromAsset;

    int GetDependTexCount() const { return static_cast<int>(_dependTexList.size()); }
    int GetDependMatCount() const { return static_cast<int>(_dependMatList.size()); }
    int GetDependAnimCount() const { return static_cast<int>(_dependAnimList.size()); }
    /// Null outside 0 to count - 1.
    const DependentTexture* GetDependTexByIndex(int index) const;
    const DependentMaterial* GetDependMatByIndex(int index) const;
    const DependentAnimation* GetDependAnimByIndex(int index) const;
    /// The first entry for that asset, or null.
    const DependentTexture* GetDependTexture(const std::string& texAssetFile) const;
    const DependentMaterial* GetDependMaterial(const std::string& matAssetFile) const;
    const DependentAnimation* GetDependAnimation(const std::string& animAssetFile) const;
    /// Appends unless the same entry is there; always true.
    bool AddDependTexture(const std::string& texAssetFile, const std::string& texPropertyName);
    bool AddDependMaterial(const std::string& matAssetFile, const std::string& transformPath, int matIndex);
    bool AddDependAnimaion(const std::string& animAssetFile, const std::string& animName,
                           const std::string& transformPath);
    bool HasDependTexture(const DependentTexture& entry) const;
    bool HasDependMaterial(const DependentMaterial& entry) const;
    bool HasDependAnimation(const DependentAnimation& entry) const;

    /// Null unless the tag is "Asset".
    static std::unique_ptr<Asset> Load(const XmlElement& e);
    std::string ToXMLString() const;

private:
    std::vector<DependentTexture> _dependTexList;
    std::vector<DependentMaterial> _dependMatList;
    std::vector<DependentAnimation> _dependAnimList;
};

class Package {
public:
    static constexpr const char* TAG = "Package";

    std::string File;
    double CreateTime = 0;
    int Version = 0;

    bool HasAsset(const std::string& assetFile) const { return GetAsset(assetFile) != nullptr; }
    Asset* GetAsset(const std::string& assetFile) const;
    /// False when the asset is there already.
    bool AddAsset(const std::string& assetFile, int version, const std::string& fromAsset);
    std::vector<std::string> GetAllAssetFile() const;

    /// Null unless the tag is "Package".
    static std::unique_ptr<Package> Load(const XmlElement& e);
    std::string ToXMLString() const;

private:
    /// In insertion order.
    std::vector<std::unique_ptr<Asset>> _assetDict;
};

class Manifest {
public:
    static constexpr const char* TAG = "Packages";

    /// Merges the packages of a "Packages" element; a package already held keeps its first reading.
    void Load(const XmlElement& e);
    std::string ToXMLString() const;

    std::vector<std::string> GetAllPackageFiles() const;
    /// Throws std::out_of_range for an unknown package.
    int GetPackageVersion(const std::string& package) const;
    /// Empty for an unknown package.
    std::vector<std::string> GetAllAssetFileInPackage(const std::string& packageFile) const;
    /// The first package in order that holds the asset, or null.
    Package* GetAssetPackage(const std::string& assetFile) const;
    bool GetAssetPackage(const std::string& assetFile, std::string& packageFile, int& packageVersion) const;
    bool GetAssetPackage(const std::string& assetFile, std::string& packageFile, int& packageVersion,
                         double& createTime) const;
    Asset* GetAsset(const std::string& assetFile) const;
    bool HasAsset(const std::string& assetFile) const { return GetAsset(assetFile) != nullptr; }
    bool GetFromAssetFlag(const std::string& assetFile, std::string& assetFlag) const;
    int GetAssetDependTexCount(const std::string& assetFile) const;
    int GetAssetDependMatCount(const std::string& assetFile) const;
    int GetAssetDependAnimCount(const std::string& assetFile) const;
    bool GetAssetDependTexByIndex(const std::string& assetFile, int index, std::string& texAsset,
                                  std::string& texPropertyName) const;
    bool GetAssetDependMatByIndex(const std::string& assetFile, int index, std::string& matAsset,
                                  int& matIndex, std::string& matTransform) const;
    bool GetAssetDependAnimByIndex(const std::string& assetFile, int index, std::string& animAsset,
                                   std::string& animName, std::string& animTransform) const;
    bool GetAssetDependAnim(const std::string& assetFile, const std::string& animAssetFile,
                            std::string& animAsset, std::string& animName, std::string& animTransform) const;
    /// Looks among the textures, then the animations, then the materials.
    bool GetDependentType(const std::string& assetFile, const std::string& dependAssetFile,
                          std::string& dependType) const;

    /// The next free numeric name, at least five digits.
    std::string CreateNewPackage(double createTime);
    bool AddAssetToPackage(const std::string& assetFile, int version, const std::string& fromAsset,
                           const std::string& packageFile);
    bool AddDependTexToAsset(const std::string& assetFile, const std::string& texAssetFile,
                             const std::string& texPropertyName);
    bool AddDependMatToAsset(const std::string& assetFile, const std::string& matAssetFile,
                             const std::string& transformPath, int matIndex);
    bool AddDependAnimToAsset(const std::string& assetFile, const std::string& animAssetFile,
                              const std::string& animName, const std::string& transformPath);
    bool RemovePackage(const std::string& packageName);
    /// Raises the version only; always true.
    bool UpdatePackageVersion(const std::string& packageName, int version);

private:
    Package* FindPackage(const std::string& packageFile) const;

    /// In insertion order.
    std::vector<std::unique_ptr<Package>> _packageDict;
};

}  // namespace online::cloud
