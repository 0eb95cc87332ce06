// The request and response numbers of the server protocol. A request and its response share one value,
// so most values have two names. 0x6001 to 0x6008 belong to the login server, the others to the game server.
#pragma once

#include <cstdint>
#include <string>

namespace online::net {

enum PacketOpcode : int32_t {
    LOGIN_CHALLENGE_REQ = 0x6001,
    LOGIN_CHALLENGE_RES = 0x6001,
    LOGIN_PROOF_REQ = 0x6002,
    LOGIN_PROOF_RES = 0x6002,
    CONFORM_SERVER_REQ = 0x6003,
    CONFORM_SERVER_RES = 0x6003,
    USER_BINDING_REQ = 0x6004,
    USER_BINDING_RES = 0x6004,
    USER_UNBINDING_REQ = 0x6005,
    USER_UNBINDING_RES = 0x6005,
    CHANNEL_AND_VERSION_REQ = 0x6006,
    CHANNEL_AND_VERSION_RES = 0x6006,
    VERIFY_SESSION_REQ = 0x6007,
    VERIFY_SESSION_RES = 0x6007,
    OPEN_GAME_REQ = 0x0008,
    OPEN_GAME_RES = 0x0008,
    ALL_GAME_BULLETIN_BOARD = 0x6008,
    C2GS_HEARTBEAT_REQ = 0x1007,
    GS2C_HEARTBEAT_RES = 0x1007,
    NETWORK_CHECK_CONNECT = 0x1000,
    C2GS_LOGIN_GAME_SERVER_REQ = 0x1002,
    GS2C_LOGIN_GAME_SERVER_RES = 0x1002,
    C2GS_RECONNECT_REQ = 0x1006,
    GS2C_RECONNECT_RES = 0x1006,
    Check_Player_Name_Res = 0x1008,
    Check_Player_Name_Req = 0x1008,
    C2GS_CREATE_ROLE_REQ = 0x1001,
    GS2C_CREATE_ROLE_RES = 0x1001,
    C2GS_OSS_GET_BUCKET_KEY_REQ = 0x2004,
    GS2C_OSS_GET_BUCKET_KEY_RES = 0x2004,
    C2GS_OSS_GET_BUCKET_REQ = 0x2002,
    GS2C_OSS_GET_BUCKET_RES = 0x2002,
    C2GS_OSS_PUT_BUCKET_REQ = 0x2001,
    GS2C_OSS_PUT_BUCKET_RES = 0x2001,
    C2GS_OSS_DEL_BUCKET_REQ = 0x2003,
    GS2C_OSS_DEL_BUCKET_RES = 0x2003,
    C2GS_OSS_NOTIFY_End_REQ = 0x2005,
    GS2C_OSS_NOTIFY_End_RES = 0x2005,
    GS2C_MANAGER_KICK_OUT = 0x1004,
    C2GS_RECHARGE_ADD_REQ = 0x2501,
    GS2C_RECHARGE_ADD_RES = 0x2501,
    C2GS_RECHARGE_UPDATE_STATE_REQ = 0x2502,
    GS2C_RECHARGE_UPDATE_STATE_RES = 0x2502,
    GS2C_MULTIPLE_LOGIN = 0x1003,
};

/// A second numbering that nothing uses.
enum SGPacketOpcode : int32_t {
    C2S_Login = 0x0101,
    S2C_Login = 0x0101,
};

/// The opcode's response name for log lines ("LOGIN_PROOF_RES"), or its value in hexadecimal.
std::string OpcodeName(int32_t opcode);

/// The text as a decimal 32-bit number, white space and a sign allowed around it; 0 when it is none.
int32_t ParseDecimal(const std::string& text);

}  // namespace online::net
