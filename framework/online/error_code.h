// The error codes that the maker's services give in the first line of an error reply.
#pragma once

namespace framework {

// The codes are plain ints, so they compare directly with what HttpObject::ReadReply parses and
// Http::GetErrorCode returns. They are all positive: 0 there means that no error is recorded, and
// the client's own ERROR_CONNECTION is -98, so neither can be mistaken for one of these. The
// parser does not check a code against this list, so callers must expect other numbers too.
class ErrorCode {
public:
    static constexpr int ERROR_NG = 1;
    static constexpr int ERROR_MAINTENANCE = 2;
    static constexpr int ERROR_CHECK_SUM = 3;
    static constexpr int ERROR_VERSIONUP = 4;
    static constexpr int ERROR_PARAM_MISSING = 5;
    static constexpr int ERROR_PARAM_NG = 6;
    static constexpr int ERROR_USER_AGENT = 7;
    static constexpr int ERROR_WRITE_FILE = 9;
    static constexpr int ERROR_READ_FILE = 10;
    static constexpr int ERROR_MAKE_DIR = 11;
    static constexpr int ERROR_DB_CONNECT = 100;
    static constexpr int ERROR_DB_TRANSACTION = 101;
    static constexpr int ERROR_DB_COMMIT = 102;
    static constexpr int ERROR_DB_ROLLBACK = 103;
    static constexpr int ERROR_DB_QUERY = 104;
    static constexpr int ERROR_FRIEND_FULL = 200;
    static constexpr int ERROR_FRIEND_APPLY_FULL = 201;
    static constexpr int ERROR_FRIEND_ALREADY_APPLY = 202;
    static constexpr int ERROR_FRIEND_ALREADY_FRIEND = 203;
    static constexpr int ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
    static constexpr int ERROR_FRIEND_FAILE_APPROBE = 205;
    static constexpr int ERROR_FRIEND_CONNECTION = 206;
    static constexpr int ERROR_GIFT_NOT_FOUND = 210;
};

}  // namespace framework
