// The pictures, animations and sounds of one pack, each at the number its list file gives it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/graphics/image.h"

namespace framework {

class Graphics;
class JarInflater;
class Seb;
class SoundBase;

class ResourceManager {
public:
    // The list files of a pack
    static constexpr int RES_IMAGE = 0;
    static constexpr int RES_SEB = 1;
    static constexpr int RES_SOUND = 2;
    static constexpr int RES_FIGURE = 3;
    static constexpr int RES_ACT_TABLE = 4;
    static constexpr int RES_TEXTURE = 5;
    static constexpr int RES_GROUP = 6;
    static constexpr int RES_END = 7;

    // Sound formats; only OGG has a player
    static constexpr int SOUND_MLD = 0;
    static constexpr int SOUND_MMF = 1;
    static constexpr int SOUND_SPF = 2;
    static constexpr int SOUND_MIDI = 3;
    static constexpr int SOUND_WAVE = 4;
    static constexpr int SOUND_JET = 5;
    static constexpr int SOUND_OGG = 6;

    // Which resources are told their file names
    static constexpr int RECORD_IMAGE_NAMES = 1;
    static constexpr int RECORD_SEB_NAMES = 2;
    static constexpr int RECORD_SOUND_NAMES = 4;

    /// Milliseconds that loading may hold the UI thread at a time.
    static constexpr int YieldTime = 150;

    /// Does the work for one index; false when the index is past the end.
    using AsyncProcessMethod = std::function<bool(int index)>;
    /// Replaces the default name of a list file; an empty name skips that list.
    using ListName = std::optional<std::string>;

    explicit ResourceManager(ListName imgList = {}, ListName sebList = {}, ListName sndList = {},
                             ListName figList = {}, ListName actList = {}, ListName texList = {},
                             ListName grpList = {});
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;
    ~ResourceManager();
    ResourceManager& SetRecordNameBits(int bits);

    // Loading, from any thread. A second load adds the entries that begin with "../".
    void Load(ByteView data);
    void Load(const std::string& directory);
    void Load(JarInflater& jar);
    void LoadReady(JarInflater& jar);
    void LoadStart(JarInflater& jar);
    bool IsLoaded() const { return loaded_; }
    void Dispose(bool keepFileList = false);

    static std::shared_ptr<Image> LoadImage(ByteView src, Image::Format format, Image::Filter filterMode);
    static std::shared_ptr<Seb> LoadSeb(ByteView src);
    static std::shared_ptr<SoundBase> LoadSound(const std::string& file, int format);
    static std::string GetFileName(const std::string& file);
    bool CheckFileEffective(const std::string& file) const;
    /// Calls `method` for 0, 1, 2... on the UI thread, letting it go every `yieldTime` milliseconds.
    static void StartAsyncTask(int yieldTime, const AsyncProcessMethod& method);

    // Resources by number. One that is missing is reported as a fault and gives null.
    Image* GetImage(int id) const;
    Seb* GetSeb(int id) const;
    SoundBase* GetSound(int id) const;

    /// Draws all layers of the animation's current frame.
    void DrawSeb(Graphics& g, float x, float y, int seb) const;
    /// `frame` wraps at the animation's length.
    void DrawSeb(Graphics& g, float x, float y, int seb, int frame) const;

    /// A pack of a record store, kept open until the end of the repaint.
    static JarInflater& OpenJarCache(int rsId, int rcId);
    static void CloseJarCache();

    ImageArray img;
    Vector<std::shared_ptr<Seb>> seb;
    Vector<std::shared_ptr<SoundBase>> sound;
    /// The entries of each list file; once loaded, by resource number.
    Array<Vector<std::string>, RES_END> list_;
    /// How reports name the resource `id` of a list: its kind, number and entry, and the pack.
    std::string Describe(int list, int id) const;
    /// Describe of the animation, found among this pack's.
    std::string DescribeSeb(const Seb& animation) const;

    /// The file of the pack, which every report names; when it is empty, reports name the pack by its first
    /// entry. Loading from a directory sets the directory.
    std::string packName_;

private:
    void _init(bool keepFileList);
    Vector<int> TakeIndexes(int list);
    void LoadLines(JarInflater& jar);
    /// By image line; empty for a line whose picture is not decoded at load or does not decode.
    std::vector<std::optional<Image::Decoded>> DecodePictures(const JarInflater& jar) const;
    void LoadImageLine(JarInflater& jar, int line, std::optional<Image::Decoded>& decoded);
    void LoadSebLine(JarInflater& jar, int line, std::map<std::string, int>& firstLines);
    void LoadSoundLine(int line);
    /// The entry, and the pack it is in.
    std::string Where(const std::string& entry) const;
    std::string PackName() const;
    template <class Resource>
    Resource* FindOrReport(const Vector<std::shared_ptr<Resource>>& resources, int list, int id) const;
    void MoveToIndexes(int list, Vector<int> indexes);
    void LoadOptionFiles(JarInflater& jar);
    void PackAtlases();

    Array<std::string, RES_END> listFile_;
    std::string directory_;
    bool loaded_ = false;
    int recordNameBits_ = 255;
};

}  // namespace framework
