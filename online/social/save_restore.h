// Puts a downloaded save, or a downloaded save store, in place of the device's own. Everything is read and
// checked before the first record is written, so a damaged download changes nothing.
#pragma once

#include <optional>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/io/property.h"
#include "game/forward.h"

namespace online::social {

using framework::Bytes;
using framework::ByteView;
using framework::Property;
using framework::Vector;

class SaveRestore {
public:
    enum class Content {
        NOT_FOUND,     ///< the download was empty
        INCOMPATIBLE,  ///< a save store from a kind of build that this one cannot read
        GAME_SAVE,     ///< one save, for manual slot 1
        WHOLE_STORE,   ///< every record, the system save among them
        NOTHING,       ///< a package kind that carries nothing for the save store
    };

    /// Checks the whole download. Throws when the package is truncated or a record is not what its place
    /// needs; an empty blob stands for an empty slot.
    static SaveRestore Check(ByteView data, int appliType);

    /// A system save with its defaults, loaded from `record`; damaged bytes throw.
    static Property ParseSystemSave(ByteView record);

    Content GetContent() const { return content_; }
    /// The game records, 1 to 4, that Apply writes.
    Vector<int> WrittenRecords() const;
    /// Writes what was checked and the slots' summaries; with `system` the system save too, which then
    /// also replaces the one in memory. Each game record that it writes over is first copied aside under
    /// the name that the question gave; a copy that fails throws before anything is written. A failed
    /// write throws; what was written before it stays.
    void Apply(game::AppData& apdat, bool system) const;

private:
    Content content_ = Content::NOT_FOUND;
    std::optional<Bytes> package_;
    /// By record number; none leaves the record alone.
    Vector<std::optional<Bytes>> records_;
    Vector<std::optional<Property>> games_;
    std::optional<Property> system_;
};

}  // namespace online::social
