/*
 * Answers what each layer of a sprite animation shows at a given frame, and how much room the
 * frames take. The constructor reads the bytes into a `SebData` and measures every frame once;
 * copies share both results, while the current frame, the mirroring and the cache belong to each
 * object. A lookup goes from `GetSprite` through the cache to `DecodeSprite`, which finds the keys
 * around the frame, has them unpacked and mirrored, and places the sprite between them. The
 * measured bounds are kept unmirrored and are mirrored when asked for.
 */
#include "framework/graphics/seb.h"

#include <algorithm>

#include "framework/base/byte_array_input_stream.h"
#include "framework/graphics/seb_data.h"
#include "framework/io/resource_manager.h"

namespace framework {
namespace {

constexpr int MIRROR_HORIZONTAL = 2;
constexpr int MIRROR_VERTICAL = 1;
/// Positions between two keys are worked out in these fractions of a pixel.
constexpr int TWEEN_UNIT = 4096;

/// The sprite fields that a mirror in one direction touches.
struct Axis {
    // These are indexes into a `Sprite`, not values, so that one function can mirror in either
    // direction.
    int revers, trans, source, extent;
};
constexpr Axis HORIZONTAL{Seb::SP_REVERS_U, Seb::SP_TRANS_X, Seb::SP_U, Seb::SP_W};
constexpr Axis VERTICAL{Seb::SP_REVERS_V, Seb::SP_TRANS_Y, Seb::SP_V, Seb::SP_H};

/// Rounds the extent down to an even number, so that a centred sprite keeps its place.
int MirrorStart(int start, int extent) {
    // A sprite 5 wide that starts at -2 gives 2 - 4 = -2 and stays put, where an exact mirror
    // would move it to -3.
    return -start - 2 * (extent / 2);
}

void MirrorSprite(Sprite& sprite, const Axis& axis) {
    // Toggled rather than set, so that a key stored as mirrored turns back to its plain form.
    sprite[axis.revers] ^= 1;
    if (sprite[Seb::SP_TEX_ID] == Seb::TEXID_HIDELINE) {
        for (const int field : {axis.trans, axis.source, axis.extent}) sprite[field] = -sprite[field];
    } else {
        sprite[axis.trans] = MirrorStart(sprite[axis.trans], sprite[axis.extent]);
    }
}

// Only the position moves between two keys; picture, size, blend and colour stay those of the
// earlier one. The keys must have different frame numbers, which the strict order checked on
// reading ensures.
Sprite Tween(const Sprite& from, const Sprite& to, int frameNo) {
    const int elapsed = frameNo - from[Seb::SP_FRAME_NO];
    const int span = to[Seb::SP_FRAME_NO] - from[Seb::SP_FRAME_NO];
    Sprite sprite = from;
    // The cache in `GetSprite` finds an entry by this number, so it must be the frame asked for
    // and not the key's.
    sprite[Seb::SP_FRAME_NO] = frameNo;
    for (const int field : {Seb::SP_TRANS_X, Seb::SP_TRANS_Y}) {
        // From x = 0 at frame 10 to x = 10 at frame 13, a frame's step is 40960 / 3 = 13653 units.
        // Frame 12 is two steps on, 27306 / 4096, which is cut to 6.
        sprite[field] += elapsed * ((to[field] - from[field]) * TWEEN_UNIT / span) / TWEEN_UNIT;
    }
    return sprite;
}

bool TakesUpRoom(const Sprite& sprite) {
    const int tex = sprite[Seb::SP_TEX_ID];
    return tex != Seb::TEXID_NONE && tex != Seb::TEXID_HIDELINE && tex != Seb::TEXID_HIDERECT;
}

void Extend(std::optional<Seb::Bounds>& bounds, const Seb::Bounds& more) {
    // The first rectangle is taken as it is, so the origin is not drawn into the bounds by
    // accident. Later, (0, 0, 4, 4) joined with (2, -1, 5, 3) gives (0, -1, 7, 5).
    const Seb::Bounds old = bounds.value_or(more);
    const int x = std::min(old.x, more.x);
    const int y = std::min(old.y, more.y);
    bounds = {x, y, std::max(old.x + old.w, more.x + more.w) - x,
              std::max(old.y + old.h, more.y + more.h) - y};
}

}  // namespace

struct Seb::FrameBounds {
    Bounds whole;
    Vector<Bounds> frames;
};

Seb::Seb(ByteView data) {
    ByteArrayInputStream stream(data);
    data_ = std::make_shared<SebData>(SebData::Read(stream));
    maxFrame_ = data_->frameCount;
    // This goes last, as measuring looks sprites up through `data_` and `maxFrame_`. No mirroring
    // is set yet, so the bounds come out unmirrored.
    bounds_ = MeasureFrames();
}

Seb::Seb(const Seb& seb)
    : name_(seb.name_),
      maxFrame_(seb.maxFrame_),
      manager_(seb.manager_),
      data_(seb.data_),
      bounds_(seb.bounds_) {}

// Lets go of this object's share of the frames only; copies go on playing. Afterwards there are no
// layers, so `GetSprite` gives nothing, and `Frame` leaves the current frame at 0.
void Seb::Dispose() {
    currentFrame_ = 0;
    maxFrame_ = 0;
    data_.reset();
    SetCacheSize(0);
}

std::string Seb::ToString() const {
    return "[" + name_ + "] Seb";
}

const ImageArray& Seb::GetImages() const {
    return Require(manager_).img;
}

int Seb::GetLayersNum() const {
    return data_ ? data_->layerHeads_.Size() : 0;
}

void Seb::Frame() {
    if (maxFrame_ > 0) currentFrame_ = (currentFrame_ + 1) % maxFrame_;
}

void Seb::Reverse(bool u, bool v) {
    // Cached sprites hold mirrored positions, so they are worthless once the mirroring changes.
    // The list of each layer stays, only emptied.
    for (auto& recent : cache_) recent.clear();
    flip_ = (u ? MIRROR_HORIZONTAL : 0) | (v ? MIRROR_VERTICAL : 0);
}

bool Seb::IsFlipHorizontal() const {
    return (flip_ & MIRROR_HORIZONTAL) != 0;
}

void Seb::SetCacheSize(int size) {
    cacheSize_ = size;
    cache_.Clear();
    if (size > 0) cache_.SetSize(GetLayersNum());
}

std::optional<Sprite> Seb::GetSprite(int frameNo, int lineNo) const {
    // Figures are drawn from the first line of each part's animation, which a damaged file may lack.
    if (lineNo < 0 || lineNo >= GetLayersNum()) return std::nullopt;
    // A size of 0 or less turns the cache off and every call decodes afresh.
    if (cacheSize_ <= 0 || lineNo >= cache_.Size()) return DecodeSprite(frameNo, lineNo);

    std::vector<Sprite>& recent = cache_[lineNo];
    const auto hit = std::find_if(recent.begin(), recent.end(),
                                  [&](const Sprite& sprite) { return sprite[SP_FRAME_NO] == frameNo; });
    if (hit != recent.end()) {
        // Moves the hit to the front and keeps the order of the rest: frames 7, 6, 5 become 5, 7,
        // 6 after a hit on 5. The last entry is thus the one unused for longest, and the first to
        // be dropped.
        std::rotate(recent.begin(), hit, hit + 1);
        return recent.front();
    }
    const std::optional<Sprite> sprite = DecodeSprite(frameNo, lineNo);
    // Frames at which the layer shows nothing are not remembered, so they are searched for each
    // time.
    if (sprite) {
        if (std::ssize(recent) == cacheSize_) recent.pop_back();
        recent.insert(recent.begin(), *sprite);
    }
    return sprite;
}

Vector<std::optional<Sprite>> Seb::GetSprites(int frameNo) const {
    auto sprites = Vector<std::optional<Sprite>>::Filled(GetLayersNum());
    for (int line = 0; line < sprites.Size(); ++line) sprites[line] = GetSprite(frameNo, line);
    return sprites;
}

std::optional<Sprite> Seb::DecodeSprite(int frameNo, int lineNo) const {
    const SebData& data = Require(data_);
    const int16_t* frames = data.spriteFrames_.data();
    const int16_t* first = frames + data.layerHeads_[lineNo];
    const int16_t* end = frames + data.GetLayerEnd(lineNo);
    // Finds the first key at or after the frame. With keys at 0, 10 and 20, frame 10 is that key
    // itself, 14 lies between the last two, and 21 shows nothing.
    const int16_t* next = std::lower_bound(first, end, frameNo);
    // The end is tested first because an empty layer has no first key to read. Past this line, a
    // frame without a key of its own has a key before it in the same layer.
    if (next == end || frameNo < *first) return std::nullopt;

    // Keys are numbered through all layers, not from the start of this one.
    const int key = static_cast<int>(next - frames);
    if (*next == frameNo) return ConvBufferToSprite(key);
    return Tween(ConvBufferToSprite(key - 1), ConvBufferToSprite(key), frameNo);
}

// Mirrors before any tweening, so that `Tween` works between two positions that are both mirrored
// already.
Sprite Seb::ConvBufferToSprite(int index) const {
    Sprite sprite = Require(data_).GetKey(index);
    if (flip_ & MIRROR_HORIZONTAL) MirrorSprite(sprite, HORIZONTAL);
    if (flip_ & MIRROR_VERTICAL) MirrorSprite(sprite, VERTICAL);
    return sprite;
}

std::shared_ptr<const Seb::FrameBounds> Seb::MeasureFrames() const {
    auto result = std::make_shared<FrameBounds>();
    std::optional<Bounds> whole;
    for (int frame = 0; frame < maxFrame_; ++frame) {
        std::optional<Bounds> bounds;
        for (const std::optional<Sprite>& sprite : GetSprites(frame)) {
            if (!sprite || !TakesUpRoom(*sprite)) continue;
            const Sprite& s = *sprite;
            Extend(bounds, {s[SP_TRANS_X], s[SP_TRANS_Y], s[SP_W], s[SP_H]});
        }
        // An empty frame counts as the point (0, 0).
        result->frames.Add(bounds.value_or(Bounds{}));
        // An empty frame therefore stretches the whole to take in the origin.
        Extend(whole, result->frames.LastElement());
    }
    result->whole = whole.value_or(Bounds{});
    return result;
}

Seb::Bounds Seb::GetBoundingRect() const {
    return Mirror(bounds_->whole);
}

// The frame must be from 0 to one less than the number of frames measured.
Seb::Bounds Seb::GetBoundingRect(int frame) const {
    return Mirror(bounds_->frames[frame]);
}

Seb::Bounds Seb::Mirror(Bounds bounds) const {
    if (flip_ & MIRROR_HORIZONTAL) bounds.x = MirrorStart(bounds.x, bounds.w);
    if (flip_ & MIRROR_VERTICAL) bounds.y = MirrorStart(bounds.y, bounds.h);
    return bounds;
}

}  // namespace framework
