// Turns an object loaded from a bundle into a ready one: an object template is copied and its dependent
// materials and animation clips bound to the children that the manifest names; a material is copied and
// its dependent textures set. Objects of other types come back as they are.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "online/cloud/asset_objects.h"

namespace online::cloud {

class Manifest;

class IProcessData {
public:
    virtual ~IProcessData() = default;
    /// The run-time type name of the loaded object.
    virtual std::string Type() const = 0;
    virtual std::string LogString() const = 0;
    virtual std::shared_ptr<AssetObject> DefaultReturn() const = 0;
};

/// Handlers by type name; the first registration of a name wins.
template <class T>
class AssetProcessor {
public:
    using ProcessDelegate = std::function<std::shared_ptr<AssetObject>(T&)>;

    void Register(const std::string& type, ProcessDelegate processDelegate) {
        _processDelegates.emplace(type, std::move(processDelegate));
    }
    std::shared_ptr<AssetObject> Process(T& processData) const {
        const auto found = _processDelegates.find(processData.Type());
        return found == _processDelegates.end() ? processData.DefaultReturn() : found->second(processData);
    }

private:
    std::map<std::string, ProcessDelegate> _processDelegates;
};

using DependObjects = std::map<std::string, std::shared_ptr<AssetObject>>;

class AssetCreator {
public:
    class ProcessData : public IProcessData {
    public:
        ProcessData(std::string assetFile, std::shared_ptr<AssetObject> assetObject,
                    DependObjects dependObjects, const Manifest* manifest)
            : _assetFile(std::move(assetFile)),
              _assetObject(std::move(assetObject)),
              _dependObjects(std::move(dependObjects)),
              _manifest(manifest) {}

        std::string Type() const override { return _assetObject ? _assetObject->TypeName() : ""; }
        std::string LogString() const override { return "AssetCreator: " + _assetFile; }
        std::shared_ptr<AssetObject> DefaultReturn() const override { return _assetObject; }

        const std::string& AssetFile() const { return _assetFile; }
        const std::shared_ptr<AssetObject>& GetAssetObject() const { return _assetObject; }
        const DependObjects& GetDependObjects() const { return _dependObjects; }
        const Manifest* ManifestInst() const { return _manifest; }
        bool IsCloned() const { return _isCloned; }
        void IsCloned(bool cloned) { _isCloned = cloned; }

    private:
        std::string _assetFile;
        std::shared_ptr<cloud::AssetObject> _assetObject;
        DependObjects _dependObjects;
        const Manifest* _manifest;
        bool _isCloned = false;
    };

    /// Registers the template and material handlers, once.
    static void Initialize();
    static std::shared_ptr<AssetObject> CreateAsset(const std::string& assetFile,
                                                    const std::shared_ptr<AssetObject>& assetObject,
                                                    const DependObjects& dependObjects,
                                                    const Manifest* manifest, bool& clonedObject);

private:
    static std::shared_ptr<AssetObject> CreateTemplate(ProcessData& data);
    static std::shared_ptr<AssetObject> CreateMaterial(ProcessData& data);

    static inline AssetProcessor<ProcessData> _processor;
    static inline bool _initialized = false;
};

}  // namespace online::cloud
