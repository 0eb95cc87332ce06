/*
 * Keeps text hints that say which image lies where in which texture atlas, so atlases can be set
 * up again from a stored layout. Save writes the hints of the live atlases together with the load
 * list, and Load reads them back and tells whether that list still equals the current one. SetHint
 * then creates the atlases, while Check, GetImgList and GetAtlasIndex look images up in the hints.
 * All of these lookups work on what the last Load left in the shared hint list, so Load has to
 * come first.
 */
#include "game/legacy/loading/image_atlas_util.h"

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "game/legacy/util/string_array_stream.h"

namespace legacy::loading {

using framework::ImageAtlasManager;
using framework::Log;
using framework::StreamUtil;

// Each read moves the stream on, so the order of these lines is the text format: name, x, y,
// width, height, as in "hero,0,64,32,48".
ImageAtlasUtil::Hint::ImageInfo::ImageInfo(const std::string& text) {
    util::StringArrayStream stream(text, ",");
    name_ = stream.GetString();
    x_ = stream.GetInt();
    y_ = stream.GetInt();
    w_ = stream.GetInt();
    h_ = stream.GetInt();
}

// An image fits its place when both name and size agree. A null or unnamed image never does, and a
// matching name with another size is logged with both sizes.
bool ImageAtlasUtil::Hint::ImageInfo::Check(const framework::Image* img) const {
    if (!img) return false;
    const std::string& name = img->GetName();
    if (name.empty()) {
        Log::Info("画像読込時に画像名を消さないでください");
        return false;
    }
    if (name != name_) return false;
    if (img->GetWidth() == w_ && img->GetHeight() == h_) return true;
    Log::Info("org " + name + " : " + std::to_string(img->GetWidth()) + "," +
              std::to_string(img->GetHeight()));
    Log::Info("atl " + name_ + " : " + std::to_string(w_) + "," + std::to_string(h_));
    return false;
}

// The text holds a count and that many number pairs, then a second count and that many image
// lines, such as "1", "0,64", "1", "hero,0,0,32,48" on separate lines. The whole text is kept too,
// because SetHint hands it on unparsed.
ImageAtlasUtil::Hint::Hint(int index, const std::string& text) : text_(text), atlasIndex_(index) {
    util::StringArrayStream stream(text, "\n");
    for (int n = stream.GetInt(); n > 0; --n) {
        const auto point = framework::StringUtil::Split(stream.GetString(), ",");
        heightPointList_.push_back(
            {framework::JInteger::ParseInt(point[0]), framework::JInteger::ParseInt(point[1])});
    }
    for (int m = stream.GetInt(); m > 0; --m) imgInfoList_.emplace_back(stream.GetString());
}

// Every place in the hint needs a matching image, but extra images do no harm. A hint without
// places fits any array.
bool ImageAtlasUtil::Hint::Fits(const framework::ImageArray& imgs) const {
    for (const ImageInfo& place : imgInfoList_) {
        bool found = false;
        for (const auto& img : imgs) {
            if (place.Check(img.get())) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

framework::Bytes ImageAtlasUtil::Save() {
    const ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    // Collected first because the count is written ahead of the entries and empty atlas slots are
    // skipped; the id is stored with each hint since the numbers may have gaps.
    std::vector<std::pair<int, std::string>> found;
    for (int id = 0; id < atlases.GetAtlasCount(); ++id) {
        if (const framework::ImageAtlas* atlas = atlases.GetAtlas(id))
            found.emplace_back(id, atlas->GetHint());
    }
    framework::ByteArrayOutputStream os;
    StreamUtil::WriteInt(os, static_cast<int>(found.size()));
    for (const auto& [id, hint] : found) {
        StreamUtil::WriteInt(os, id);
        StreamUtil::WriteString(os, hint);
    }
    StreamUtil::WriteInt(os, static_cast<int>(loadList_.size()));
    for (const PackSize& pair : loadList_) {
        StreamUtil::WriteInt(os, pair[0]);
        StreamUtil::WriteInt(os, pair[1]);
    }
    return os.ToByteArray();
}

// The result is true only if the stored load list equals `list`. On a mismatch the hints that were
// read stay in place, so the caller must decide by the result whether to use them.
bool ImageAtlasUtil::Load(const std::optional<framework::Bytes>& dat,
                          const std::vector<std::vector<int>>& list) {
    hints_.clear();
    loadList_.clear();
    if (!dat || dat->empty()) return false;
    try {
        framework::ByteArrayInputStream is(*dat);
        for (int n = StreamUtil::ReadInt(is); n > 0; --n) {
            // Read into a local first: the evaluation order of function arguments is not fixed,
            // and the id has to leave the stream before the text.
            const int id = StreamUtil::ReadInt(is);
            hints_.emplace_back(id, StreamUtil::ReadString(is));
        }
        for (int n = StreamUtil::ReadInt(is); n > 0; --n) {
            const int pack = StreamUtil::ReadInt(is);
            loadList_.push_back({pack, StreamUtil::ReadInt(is)});
        }
    } catch (const std::exception& error) {
        if (framework::Config::DEBUG) {
            Log::DebugLog(framework::DescribeException(error));
            Log::Info("ImageAtlasのヒントの読込に失敗しました");
        }
        // A failure can come halfway through, so entries already read are dropped and no partial
        // layout remains.
        hints_.clear();
        loadList_.clear();
        return false;
    }

    // The sizes are compared first, which keeps the index valid in both lists. Order counts too:
    // the same pairs in another order are a mismatch. Each entry needs two numbers, otherwise at()
    // throws to the caller.
    bool same = loadList_.size() == list.size();
    for (size_t i = 0; same && i < list.size(); ++i)
        same = loadList_[i][0] == list[i].at(0) && loadList_[i][1] == list[i].at(1);
    loadList_.clear();
    // From here on the current list is held, so the next Save stores it rather than the one just
    // read.
    for (const auto& entry : list) loadList_.push_back({entry.at(0), entry.at(1)});
    return same;
}

bool ImageAtlasUtil::SetHint() {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    for (const Hint& hint : hints_) {
        // Atlases are square, with the hint's size used for both sides. The atlas must exist
        // before its hint text can be attached.
        atlases.CreateImageAtlas(hint.atlasIndex_, hint.imgSize(), hint.imgSize(),
                                 framework::Image::Format::ARGB32, framework::Image::Filter::Default);
        framework::ImageAtlas* atlas = atlases.GetAtlas(hint.atlasIndex_);
        if (!atlas)
            throw framework::InvalidOperationException("SetHint: atlas " + std::to_string(hint.atlasIndex_) +
                                                       " was not made");
        atlas->SetHint(hint.text_);
    }
    return !hints_.empty();
}

bool ImageAtlasUtil::Check(int size, const framework::ImageArray& imgs) {
    for (const Hint& hint : hints_) {
        // One hint of the right size whose places are all matched is enough.
        if (hint.imgSize() == size && hint.Fits(imgs)) return true;
    }
    return false;
}

std::vector<std::pair<std::shared_ptr<framework::Image>, int>> ImageAtlasUtil::GetImgList(
    const framework::ImageArray& imgs) {
    std::vector<std::pair<std::shared_ptr<framework::Image>, int>> list;
    for (const auto& img : imgs) {
        // Null images are left out, so positions in the result need not match those in `imgs`. An
        // image no hint names is kept with index -1.
        if (img) list.emplace_back(img, GetAtlasIndex(img->GetName()));
    }
    return list;
}

// Compares names only, not sizes, and the first hint in loading order wins if several contain the
// name.
int ImageAtlasUtil::GetAtlasIndex(const std::string& name) {
    for (const Hint& hint : hints_) {
        for (const auto& place : hint.imgInfoList_) {
            if (place.name_ == name) return hint.atlasIndex_;
        }
    }
    return -1;
}

}  // namespace legacy::loading
