// The codes with which the game server answers a request, in the `errorcode` field of every reply. The game
// and the local game server both read them here.
#pragma once

#include <cstdint>

namespace framework {

class ReplyCode {
public:
    static constexpr int32_t SUCCESS = 10000;
    static constexpr int32_t INVALID_CLIENT_PARAMETER = 10002;
    static constexpr int32_t LOGIN_FAILED = 10003;
    static constexpr int32_t INVALID_ACCOUNT = 10004;
    /// With `isenforceupgrade`, the version check refuses to go on.
    static constexpr int32_t VERSION_NEED_UPDATE = 10037;
};

}  // namespace framework
