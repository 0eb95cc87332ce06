// One person as the friend service reports them, and what the friend record keeps of a friend's play time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base/input_stream.h"
#include "framework/base/output_stream.h"

namespace online::social {

class Friend {
public:
    static constexpr int STATE_APPLY = 1;       ///< their request waits for the player's answer
    static constexpr int STATE_APPLY_WAIT = 2;  ///< never given to an entry
    static constexpr int STATE_FRIEND = 3;

    Friend() = default;
    /// The name gets the no-translation mark when it lacks one.
    Friend(std::optional<std::string> friendId, const std::string& name, int state, int minute, int updated);

    /// One record of a reply, "id|name|state|minutes|updated", the name URL-encoded; missing fields keep
    /// their defaults. A number that is no decimal integer throws. Marks that would act inside the screens'
    /// texts ("<", ">", tabs) are dropped from the name.
    static Friend Parse(const std::string& record);

    /// As the friend record keeps it; the name is read back as stored.
    void Write(framework::OutputStream& os) const;
    static Friend Read(framework::InputStream& is);

    std::optional<std::string> friendId_;
    std::string name_;
    int state_ = STATE_APPLY;
    int minute_ = 0;
    int updated_ = 0;
};

using FriendPtr = std::shared_ptr<const Friend>;

/// A friend's play minutes at the last refresh that saw them as a friend, and their state then; -1 once they
/// are a friend no more.
struct FriendPlayTimeData {
    std::optional<std::string> friendId_;
    int minute_ = 0;
    int state_ = 0;

    void Write(framework::OutputStream& os) const;
    static FriendPlayTimeData Read(framework::InputStream& is);
};

}  // namespace online::social
