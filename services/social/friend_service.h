// The maker's friend service: nicknames and play minutes, friend requests and friendships between the users
// that the maker's login knows by their friend ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/online/error_code.h"

namespace services {

class Database;
class Host;

void StartFriendService(Host& host);

/// What the friend scripts refuse, with the code of their error report. A player who names their own id is
/// refused as not found, but told that it is their own.
struct FriendRefusal {
    int code;
    bool ownId = false;
};

/// The message of a refusal, in English or Japanese. "&" starts the second line of the game's error form,
/// "<friend_max>" stands for the limit and "<0>" for the other player's nickname.
std::string FriendRefusalMessage(int code, bool english);
std::string FriendRefusalMessage(const FriendRefusal& refusal, bool english);

/// Reports its refusals with the friend codes of ErrorCode.
class FriendService : public framework::ErrorCode {
public:
    static constexpr int STATE_APPLY = 1;
    static constexpr int STATE_FRIEND = 3;

    /// The most friends anyone may have, whatever a client asks for.
    static constexpr int FRIEND_LIMIT = 5;
    static constexpr size_t NAME_MAX_BYTES = 64;

    explicit FriendService(Database& db);

    /// Sets the nickname, the play minutes or both; a user without a nickname is no one's friend yet.
    void Register(int64_t me, const std::optional<std::string>& name, std::optional<int64_t> minutes);
    /// Friends and the requests that wait for `me`, as "id|name|state|minutes|updated" records joined by ",".
    std::string List(int64_t me);
    /// One record; refuses an id that names no one with a nickname.
    std::string Search(int64_t me, int64_t other);
    void Apply(int64_t me, int64_t other, int max);
    void Approve(int64_t me, int64_t other, int max);
    /// Turns down a request, or ends a friendship; neither side is told.
    void Refuse(int64_t me, int64_t other);
    /// Someone with a nickname who is neither `me`, a friend nor asked; empty when there is no one.
    std::string Random(int64_t me);

    /// Refuses when `me` has registered no nickname yet.
    void RequireRegistered(int64_t me);

private:
    std::string Record(int64_t id, int state);
    bool Exists(int64_t id);
    bool AreFriends(int64_t a, int64_t b);
    bool HasRequest(int64_t from, int64_t to);
    int64_t FriendCount(int64_t id);
    void BecomeFriends(int64_t a, int64_t b);

    Database& db_;
};

}  // namespace services
