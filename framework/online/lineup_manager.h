// The house-advert line-up: adverts for the maker's other apps, read from the packaged "lineup.dat" and
// refreshed from the maker's service, picked by a weighted draw that favours apps never shown, and the
// per-app show counts that travel in the service state.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

class Image;
class JarInflater;

/// One advert for one app in one language.
class LineupData {
public:
    /// The weight that a never-shown app with a priority gains.
    static constexpr int NEVER_SHOWN_BOOST = 10000000;

    /// Parses "explain@url@file@priority@ratios"; throws on a missing piece or a bad number.
    void Load(int gameId, const std::string& src);

    int GetGameId() const { return gameId_; }
    const std::string& GetExplain() const { return explain_; }
    const std::string& GetURL() const { return url_; }
    int GetPriority() const { return priority_; }
    /// "gm", the game id, the suffix and ".png".
    std::string GetFileName() const;
    const std::shared_ptr<Image>& GetImage() const { return image_; }
    /// 0 for an entry that may not be shown here; otherwise the ratio for this app or the default one.
    int GetRatio() const;

private:
    friend class LineupManager;

    int gameId_ = 0;
    std::string explain_;
    std::string url_;
    std::string file_;
    int priority_ = 0;
    Vector<Array<int, 2>> ratio_;
    std::shared_ptr<Image> image_;
};

using LineupPtr = std::shared_ptr<LineupData>;

/// Not thread-safe: Start, Load, Write and UnloadImage must not run at the same time.
class LineupManager {
public:
    static constexpr const char* PACK = "lineup.dat";
    static constexpr const char* LIST = "list.bin";
    static constexpr const char* TOKEN = "update.txt";
    static constexpr const char* FOLDER = "lineup/";

    LineupManager() = default;
    virtual ~LineupManager();
    LineupManager(const LineupManager&) = delete;
    LineupManager& operator=(const LineupManager&) = delete;

    /// The registered line-up; null until the game's exists.
    static LineupManager* GetInstance() { return instance_; }

    void Init() {}
    /// Replaces the show counts with a block that Write made.
    void Load(ByteView data);
    /// A 16-bit count, then one byte per game id.
    Bytes Write() const;
    /// Takes a compressed list in the current language; a damaged one changes nothing and gives false.
    bool LoadLineupList(ByteView data);
    /// Refreshes the list from the service and picks `num` adverts with banners; blocks on the network.
    void Start(int num);
    void UnloadImage();
    const Vector<LineupPtr>& GetShowableLineups() const { return showLineups_; }
    const Vector<LineupPtr>& GetLineupList() const { return lineupList_; }
    const Vector<int>& GetShowCounts() const { return showCount_; }

    /// Files under "lineup/" in the app's own storage; `key` is a name the game made, never a server's.
    static void PutPreferences(const std::string& key, const std::optional<Bytes>& data);
    static std::optional<Bytes> GetPreferences(const std::string& key);
    static bool ExistPreferences(const std::string& key);

protected:
    static void Register(LineupManager* manager) { instance_ = manager; }

private:
    static inline LineupManager* instance_ = nullptr;

    void MakeAppliLinkUrl();
    /// The list stored from the service, else the pack's.
    std::optional<Bytes> StoredList(const JarInflater& pack);
    void RefreshList(const JarInflater& pack);
    void GrowShowCounts();
    Vector<int> Weights() const;
    /// The banner's bytes from the pack, the stored files or the service, decoded; a banner from the
    /// service is stored only once it decodes.
    std::shared_ptr<Image> LoadBanner(const JarInflater& pack, const LineupData& entry);

    std::string appliLinkUrl_;
    Vector<LineupPtr> lineupList_;
    Vector<int> showCount_;
    Vector<LineupPtr> showLineups_;
};

}  // namespace framework
