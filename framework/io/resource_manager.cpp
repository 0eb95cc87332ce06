/*
 * Turns a pack's list files into tables of images, animations and sounds that are addressed by
 * number. LoadReady reads the lists and must run before LoadStart, which fills the tables line by
 * line, then moves lists and tables together to their final numbers. Pictures are decoded side by
 * side beforehand, while the tables are filled in slices on the UI thread through StartAsyncTask.
 * The flag loaded_ steers a pass: while it is false the pack's own entries are loaded, afterwards
 * those that point to another pack.
 */
#include "framework/io/resource_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_entry.h"
#include "framework/io/sound_ogg.h"
#include "platform/fault.h"
#include "platform/threads.h"

namespace framework {
namespace {

// The position of an ending is the format number passed to LoadSound, so the order must match the
// SOUND_ constants: "ogg" at position 6 is SOUND_OGG.
constexpr Array SOUND_EXT = {"mld", "mmf", "spf", "mid", "wav", "jet", "ogg"};
// Indexed by the RES_ constants, so the order must match them.
constexpr Array LIST_FILE = {"img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"};
constexpr int DISPOSE_YIELD_TIME = 200;
constexpr int NO_INDEX = -1;
/// Keeps a damaged list from sizing the tables.
constexpr int MAX_INDEX = 32767;

// The inflater is held by pointer so that references given out by OpenJarCache stay valid when the
// vector grows and moves its elements.
struct JarCache {
    int RsId;
    int RcId;
    std::unique_ptr<JarInflater> Jar;
};
// UI thread only.
constinit std::vector<JarCache> jarCache;

bool IsOfOtherPack(const std::string& entry) {
    return entry.starts_with("../") || entry.starts_with("..\\");
}

// Turns a missing file into an exception, which inside LoadInto becomes a report and an empty
// slot.
Bytes ReadFile(const JarInflater& jar, const std::string& name) {
    std::optional<Bytes> data = jar.GetData(name);
    if (!data) throw std::runtime_error("not in the pack");
    return std::move(*data);
}

/// Fills a slot; a failure leaves it empty, is reported and does not end the load.
template <class Resource, class Make>
void LoadInto(std::shared_ptr<Resource>& slot, const char* logText, const std::string& name, Make make) {
    try {
        // The slot is assigned only after make returns, so a resource that fails halfway through
        // its settings never reaches the table.
        slot = make();
    } catch (const std::exception& error) {
        Log::Error(logText + name, error);
        platform::ReportFault(fmt::format("cannot load {}: {}", name, error.what()));
    }
}

/// The file of the entry, with its palette applied.
Bytes ReadPicture(const JarInflater& jar, const ImageEntry& entry) {
    Bytes data = ReadFile(jar, entry.file);
    // A palette that the pack lacks is passed on as empty bytes and raises no error here.
    if (!entry.paletteFile.empty())
        Image::OverwritePaletteData(data, jar.GetData(entry.paletteFile).value_or(Bytes()));
    return data;
}

bool IsDecodedAtLoad(const ImageEntry& entry) {
    return !entry.res && !entry.bin;
}

// An entry with only "res" gets a path and reads nothing now. "bin" wins when both are set: the
// bytes are read here and stay encoded. Other entries use the picture decoded beforehand or, if
// there is none, decode here, so that the exception reaches LoadInto.
std::shared_ptr<Image> MakeImage(const JarInflater& jar, const ImageEntry& entry,
                                 std::optional<Image::Decoded>& decoded) {
    if (entry.res && !entry.bin) {
        return std::make_shared<Image>(jar.GetDirectory() + entry.file, entry.paletteFile, entry.format,
                                       entry.filter);
    }
    // Emptying the element as it is used keeps its pixels from staying in the array until the
    // whole image list is done.
    if (decoded) return Image::Load(std::move(*std::exchange(decoded, std::nullopt)));
    Bytes data = ReadPicture(jar, entry);
    if (entry.bin) return std::make_shared<Image>(std::move(data), entry.format, entry.filter);
    return ResourceManager::LoadImage(data, entry.format, entry.filter);
}

/// Gives each line without an index the smallest one that no line holds.
void FillIndexes(Vector<int>& indexes) {
    // NO_INDEX is in this set too, which does no harm because the search starts at 0. For {-1, 0,
    // -1, 2} the first gap gets 1 and the second gets 3, giving {1, 0, 3, 2}.
    const std::set<int> held(indexes.begin(), indexes.end());
    int next = 0;
    for (int& index : indexes) {
        if (index != NO_INDEX) continue;
        while (held.contains(next)) ++next;
        index = next++;
    }
}

// Needs one index for each line. Two lines with indexes 4 and 0 give a table of five: the second
// line lands at 0, the first at 4, and 1 to 3 stay default. When two lines share an index the
// later one wins, in the list and in its table alike.
template <class T>
void Scatter(Vector<T>& byLine, const Vector<int>& indexes) {
    int size = byLine.Size();
    for (const int index : indexes) size = std::max(size, index + 1);
    auto byIndex = Vector<T>::Filled(size);
    for (int line = 0; line < byLine.Size(); ++line) byIndex[indexes[line]] = std::move(byLine[line]);
    byLine = std::move(byIndex);
}

template <class Resource>
void DisposeAll(const Vector<std::shared_ptr<Resource>>& resources) {
    // Saves a trip to the UI thread, for instance when a new manager is disposed at the start of
    // its first load.
    if (resources.IsEmpty()) return;
    ResourceManager::StartAsyncTask(DISPOSE_YIELD_TIME, [&](int index) {
        if (index >= resources.Size()) return false;
        // Only the objects are disposed here; the pointers stay in the table until _init clears
        // it.
        if (resources[index]) resources[index]->Dispose();
        return true;
    });
}

}  // namespace

ResourceManager::ResourceManager(ListName imgList, ListName sebList, ListName sndList, ListName figList,
                                 ListName actList, ListName texList, ListName grpList) {
    // In the order of the RES_ constants, because the loop pairs it with LIST_FILE by position.
    const Array<ListName, RES_END> given = {imgList, sebList, sndList, figList, actList, texList, grpList};
    for (int list = 0; list < RES_END; ++list) listFile_[list] = given[list].value_or(LIST_FILE[list]);
}

ResourceManager::~ResourceManager() {
    Dispose();
}

// Takes a sum of RECORD_ bits and affects only resources loaded afterwards. The default of 255
// includes all three.
ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
    recordNameBits_ = bits;
    return *this;
}

void ResourceManager::Load(ByteView data) {
    JarInflater jar(Bytes(data.begin(), data.end()));
    Load(jar);
}

void ResourceManager::Load(const std::string& directory) {
    // Cuts from the last dot on, so "stage.jar" opens "stage". Without a dot rfind gives npos and
    // the whole string is used.
    JarInflater jar(std::string_view(directory).substr(0, directory.rfind('.')));
    // A name that is already set stays, so loading a second pack does not rename the first in
    // reports.
    if (packName_.empty()) packName_ = jar.GetDirectory();
    Load(jar);
}

void ResourceManager::Load(JarInflater& jar) {
    LoadReady(jar);
    LoadStart(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
    // Once loaded, the lists are in resource order and must stay so, because a second load fills
    // slots by those positions.
    if (loaded_) return;
    Dispose();
    if (!jar.GetDirectory().empty()) directory_ = "Data/" + jar.GetDirectory();
    for (int list = 0; list < RES_END; ++list) {
        if (listFile_[list].empty()) continue;
        // A list file that the pack lacks counts as an empty list.
        list_[list] = StringUtil::LoadStringArray(jar, listFile_[list]).value_or(Vector<std::string>());
        // Trimming also makes blank lines empty, which CheckFileEffective then skips.
        for (std::string& line : list_[list]) line = StringEx::Trim(line);
    }
}

void ResourceManager::LoadStart(JarInflater& jar) {
    if (loaded_) {
        LoadLines(jar);
    } else {
        Array<Vector<int>, RES_END> indexes;
        // The numbers must be cut off first, because LoadLines parses what is left of each line as
        // an entry.
        for (int list = 0; list < RES_END; ++list) indexes[list] = TakeIndexes(list);
        img.SetSize(list_[RES_IMAGE].Size());
        seb.SetSize(list_[RES_SEB].Size());
        sound.SetSize(list_[RES_SOUND].Size());
        LoadLines(jar);
        // Lists and tables move in one call, so no other UI work runs between two moves, when an
        // entry and its resource would be at different positions.
        OnUiThread([&] {
            for (int list = 0; list < RES_END; ++list) MoveToIndexes(list, indexes[list]);
        });
    }
    // Follows the move because LoadOptimize is handed the whole image table, which by now is at
    // its final numbers.
    LoadOptionFiles(jar);
    PackAtlases();
    // Set last: during the first pass CheckFileEffective needs it to be false, and IsLoaded must
    // not answer true before the atlases are packed.
    loaded_ = true;
}

// Splits the number from each line: "12", a tab and "hero.png" give index 12 and leave "hero.png"
// in the list. A line without a tab is kept whole and gets NO_INDEX.
Vector<int> ResourceManager::TakeIndexes(int list) {
    Vector<int> indexes;
    for (std::string& line : list_[list]) {
        const Vector<std::string> cells = StringUtil::Split(line, "\t");
        if (cells.Size() < 2) {
            indexes.Add(NO_INDEX);
            continue;
        }
        indexes.Add(CheckIndex(JInteger::ParseInt(cells[0]), MAX_INDEX + 1));
        line = cells[1];
    }
    return indexes;
}

// Serves both passes. The position passed to the loaders is a line number in the first pass and a
// resource number in later ones.
void ResourceManager::LoadLines(JarInflater& jar) {
    const auto forEachLine = [this](int list, const std::function<void(int)>& load) {
        if (list_[list].IsEmpty()) return;
        StartAsyncTask(YieldTime, [&](int line) {
            if (line >= list_[list].Size()) return false;
            if (CheckFileEffective(list_[list][line])) load(line);
            return true;
        });
    };
    // Made anew for each pass, so an animation is copied only from a line loaded from the same
    // pack.
    std::map<std::string, int> firstSebLines;
    auto decoded = DecodePictures(jar);
    forEachLine(RES_IMAGE, [&](int line) { LoadImageLine(jar, line, decoded[line]); });
    forEachLine(RES_SEB, [&](int line) { LoadSebLine(jar, line, firstSebLines); });
    forEachLine(RES_SOUND, [&](int line) { LoadSoundLine(line); });
}

std::vector<std::optional<Image::Decoded>> ResourceManager::DecodePictures(const JarInflater& jar) const {
    // Decoding is most of the work of a load. It needs no UI thread and its pictures are independent, so
    // they are decoded side by side once read; what fails here is tried again later and reported then.
    std::vector<std::pair<int, Bytes>> files;
    for (int line = 0; line < list_[RES_IMAGE].Size(); ++line) {
        if (!CheckFileEffective(list_[RES_IMAGE][line])) continue;
        try {
            const ImageEntry entry = ImageEntry::Parse(list_[RES_IMAGE][line]);
            if (IsDecodedAtLoad(entry)) files.emplace_back(line, ReadPicture(jar, entry));
        } catch (const std::exception&) {
            continue;
        }
    }
    // Sized by list line and not by file, so that LoadLines can index it with the line.
    std::vector<std::optional<Image::Decoded>> decoded(list_[RES_IMAGE].Size());
    // Needs no lock: the vector has its full size already, and each call writes only the element
    // of its own line.
    platform::Threads::ForEachAtOnce(static_cast<int>(files.size()), [&](int file) {
        const auto& [line, data] = files[file];
        const ImageEntry entry = ImageEntry::Parse(list_[RES_IMAGE][line]);
        try {
            decoded[line] = Image::Decode(data, entry.format, entry.filter);
        } catch (const std::exception&) {
            decoded[line].reset();
        }
    });
    return decoded;
}

void ResourceManager::LoadImageLine(JarInflater& jar, int line, std::optional<Image::Decoded>& decoded) {
    const ImageEntry entry = ImageEntry::Parse(list_[RES_IMAGE][line]);
    LoadInto(img[line], "loadImageに失敗:", Where(entry.file), [&] {
        std::shared_ptr<Image> image = MakeImage(jar, entry, decoded);
        image->SetStandardResolution(entry.standardSize.width, entry.standardSize.height);
        image->useBin_ = entry.bin;
        image->origin_ = Where(entry.file);
        image->imageAtlasId_ = entry.atlasId;
        image->renderQueue_ = entry.renderQueue;
        if (recordNameBits_ & RECORD_IMAGE_NAMES) image->SetName(entry.file);
        return image;
    });
}

void ResourceManager::LoadSebLine(JarInflater& jar, int line, std::map<std::string, int>& firstLines) {
    const SebEntry entry = SebEntry::Parse(list_[RES_SEB][line]);
    const int first = firstLines.try_emplace(entry.file, line).first->second;
    LoadInto(seb[line], "loadSebに失敗:", Where(entry.file), [&] {
        // A repeated file is copied from its first line and not read again, unless that line
        // failed. Each line still gets its own object, since its options are applied to it below.
        auto animation = first != line && seb[first] ? std::make_shared<Seb>(*seb[first])
                                                     : LoadSeb(ReadFile(jar, entry.file));
        if (recordNameBits_ & RECORD_SEB_NAMES) animation->SetName(entry.file);
        // A plain pointer back to this manager, which Dispose sets to null.
        animation->manager_ = this;
        animation->Reverse(entry.mirrorU, entry.mirrorV);
        if (entry.cacheSize > 0) animation->SetCacheSize(entry.cacheSize);
        return animation;
    });
}

void ResourceManager::LoadSoundLine(int line) {
    const std::string name = Config::ConvertExtension(StringEx::ToLowerCase(list_[RES_SOUND][line]));
    const auto extension = std::find_if(SOUND_EXT.begin(), SOUND_EXT.end(),
                                        [&](const char* ending) { return name.ends_with(ending); });
    // An unknown ending leaves the slot empty without a report; GetSound reports it when the sound
    // is asked for.
    if (extension == SOUND_EXT.end()) return;
    LoadInto(sound[line], "loadSoundに失敗:", Where(name), [&] {
        std::shared_ptr<SoundBase> loaded =
            LoadSound(directory_ + name, static_cast<int>(extension - SOUND_EXT.begin()));
        if (loaded && (recordNameBits_ & RECORD_SOUND_NAMES)) loaded->name_ = name;
        return loaded;
    });
}

std::string ResourceManager::Where(const std::string& entry) const {
    return entry + " in " + PackName();
}

std::string ResourceManager::PackName() const {
    if (!packName_.empty()) return packName_;
    // Packs read from bytes have no names of their own, so the first entry stands for it.
    for (const auto& list : list_) {
        for (const std::string& entry : list) {
            if (!entry.empty()) return "the pack with " + entry;
        }
    }
    return "a pack without entries";
}

// Accepts any id, since it also names resources that are missing; `list` must be a RES_ constant
// below RES_END. Gives "picture 7 (hero.png) in stage", or "picture 7 in stage" if there is no
// entry.
std::string ResourceManager::Describe(int list, int id) const {
    constexpr Array KINDS = {"picture", "animation", "sound", "figure", "action table", "texture", "group"};
    const bool listed = id >= 0 && id < list_[list].Size() && !list_[list][id].empty();
    return fmt::format("{} {}{} in {}", KINDS[list], id, listed ? " (" + list_[list][id] + ")" : "",
                       PackName());
}

std::string ResourceManager::DescribeSeb(const Seb& animation) const {
    for (int id = 0; id < seb.Size(); ++id) {
        // Compares addresses, because several slots can hold copies of the same file.
        if (seb[id].get() == &animation) return Describe(RES_SEB, id);
    }
    return "an animation that has left " + PackName();
}

template <class Resource>
Resource* ResourceManager::FindOrReport(const Vector<std::shared_ptr<Resource>>& resources, int list,
                                        int id) const {
    // Negative numbers, numbers past the end and empty slots are treated alike. The table keeps
    // ownership, so the pointer must not be used after Dispose.
    if (id >= 0 && id < resources.Size() && resources[id]) return resources[id].get();
    platform::ReportFault("missing " + Describe(list, id));
    return nullptr;
}

// The list and its table get the same indexes, so that an entry and its resource share one number.
void ResourceManager::MoveToIndexes(int list, Vector<int> indexes) {
    FillIndexes(indexes);
    Scatter(list_[list], indexes);
    if (list == RES_IMAGE) Scatter(img, indexes);
    if (list == RES_SEB) Scatter(seb, indexes);
    if (list == RES_SOUND) Scatter(sound, indexes);
}

void ResourceManager::LoadOptionFiles(JarInflater& jar) {
    // On the UI thread, because a directory's files are looked up there one by one.
    StartAsyncTask(YieldTime, [&](int id) {
        if (id >= img.Size()) return false;
        // Returning false here would end the walk at the first empty slot.
        if (!img[id]) return true;
        const std::string file = Image::GetOptionFile(GetFileName(list_[RES_IMAGE][id]));
        if (jar.Exist(file)) img[id]->LoadOptimize(ReadFile(jar, file), img);
        return true;
    });
}

void ResourceManager::PackAtlases() {
    std::map<int, ImageArray> byAtlas;
    for (const std::shared_ptr<Image>& image : img) {
        // Images with a negative atlas id stay out. A second load groups the images of the first
        // again, along with the new ones.
        if (image && image->imageAtlasId_ >= 0) byAtlas[image->imageAtlasId_].Add(image);
    }
    if (byAtlas.empty()) return;
    OnUiThread([&] {
        for (const auto& [id, images] : byAtlas) {
            ImageAtlasManager::GetInstance().ImageToAtlas(id, ImageAtlasManager::DEFAULT_SIZE, images,
                                                          std::nullopt);
        }
    });
}

void ResourceManager::Dispose(bool keepFileList) {
    DisposeAll(sound);
    DisposeAll(seb);
    DisposeAll(img);
    // Pictographs and balloons may keep an animation for longer than this manager lives.
    for (const std::shared_ptr<Seb>& animation : seb) {
        if (animation) animation->manager_ = nullptr;
    }
    _init(keepFileList);
}

void ResourceManager::_init(bool keepFileList) {
    img.Clear();
    seb.Clear();
    sound.Clear();
    // With the lists kept, LoadStart alone can load again: after a finished load the lines carry
    // no numbers, so FillIndexes gives each line its present position.
    if (!keepFileList) list_ = {};
    loaded_ = false;
}

std::shared_ptr<Image> ResourceManager::LoadImage(ByteView src, Image::Format format,
                                                  Image::Filter filterMode) {
    return Image::Load(src, format, filterMode);
}

std::shared_ptr<Seb> ResourceManager::LoadSeb(ByteView src) {
    return std::make_shared<Seb>(src);
}

std::shared_ptr<SoundBase> ResourceManager::LoadSound(const std::string& file, int format) {
    // The other formats give null without an exception, so their slots stay empty and nothing is
    // reported at load.
    return format == SOUND_OGG ? SoundOGG::Load(Config::ConvertExtension(file)) : nullptr;
}

// "../common/hero.png" gives "hero.png", while "sub/hero.png" keeps its folder because it belongs
// to this pack.
std::string ResourceManager::GetFileName(const std::string& file) {
    return StringEx::Trim(IsOfOtherPack(file) ? file.substr(file.find_last_of("/\\") + 1) : file);
}

bool ResourceManager::CheckFileEffective(const std::string& file) const {
    // Before the first load ends "hero.png" passes and "../hero.png" does not; afterwards it is
    // the other way round.
    return !file.empty() && IsOfOtherPack(file) == loaded_;
}

// Returns only when `method` has answered false, so callers may capture their locals by reference.
void ResourceManager::StartAsyncTask(int yieldTime, const AsyncProcessMethod& method) {
    // Lives outside the slice so that the next slice goes on where the last one stopped.
    int index = 0;
    const auto runSlice = [&] {
        const int64_t begin = JSystem::CurrentTimeMillis();
        while (method(index)) {
            ++index;
            // Checked after the work, so each slice handles at least one index. With a limit of
            // 150 and steps of 60 milliseconds, a slice ends after the third step, at 180.
            if (JSystem::CurrentTimeMillis() - begin >= yieldTime) return true;
        }
        return false;
    };
    for (bool unfinished = true; unfinished;) unfinished = OnUiThread(runSlice);
}

Image* ResourceManager::GetImage(int id) const {
    return FindOrReport(img, RES_IMAGE, id);
}

Seb* ResourceManager::GetSeb(int id) const {
    return FindOrReport(seb, RES_SEB, id);
}

SoundBase* ResourceManager::GetSound(int id) const {
    return FindOrReport(sound, RES_SOUND, id);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int seb) const {
    if (const Seb* animation = GetSeb(seb)) animation->Draw(g, x, y, img);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int seb, int frame) const {
    const Seb* animation = GetSeb(seb);
    // Frame 19 of an animation with 8 frames draws frame 3. The length check also prevents a
    // division by zero.
    if (animation && animation->GetMaxFrame() > 0)
        animation->DrawFrame(g, x, y, img, frame % animation->GetMaxFrame());
}

// The reference stays valid until CloseJarCache, which destroys all the cached packs.
JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
    for (const JarCache& cached : jarCache) {
        if (cached.RsId == rsId && cached.RcId == rcId) return *cached.Jar;
    }
    jarCache.push_back({rsId, rcId, std::make_unique<JarInflater>(RecordStore::ReadRecord(rsId, rcId))});
    return *jarCache.back().Jar;
}

void ResourceManager::CloseJarCache() {
    jarCache.clear();
}

}  // namespace framework
