// The whole state of a running match as bytes, kept in memory and read back into the same objects.
#include <fmt/format.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/log.h"
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/club/save_fields.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"
#include "game/world/saved_lists.h"

namespace game {
namespace {

// Closes every snapshot. Reading it back at the right place shows that the reader took as many
// bytes as the writer put out.
constexpr int END_MARKER = 9999;
/// An out record's integers: its type and its base.
constexpr int OUT_RECORD_LENGTH = 2;

// Writer and reader both walk this table, so their order cannot drift apart. Changing it changes
// the layout of the bytes.
constexpr Array PLAYER_VECTORS = {
    &Player::pos_, &Player::old_pos_,          &Player::goalPos_,   &Player::v_,
    &Player::a_,   &Player::grounderCatchPos_, &Player::digestPos_, &Player::savePos_dispInTenant_};
constexpr Array BALL_VECTORS = {&Ball::pos_,      &Ball::posShadow_, &Ball::old_pos_, &Ball::old_posShadow_,
                                &Ball::startPos_, &Ball::goalPos_,   &Ball::fallPos_, &Ball::catchPos_,
                                &Ball::v_,        &Ball::a_};

using Players = Vector<std::shared_ptr<Player>>;

// Writes no length: the reader fills a container that already has the right size.
void WriteFloats(OutputStream& os, Span<float> values) {
    for (const float value : values) StreamUtil::WriteFloat(os, value);
}

template <typename Floats>
void ReadFloats(InputStream& is, Floats& values) {
    for (float& value : values) value = StreamUtil::ReadFloat(is);
}

void WriteCountedInts(OutputStream& os, Span<int> values) {
    StreamUtil::WriteInt(os, values.Size());
    WriteInts(os, values);
}

// A count of zero or less yields an empty list.
Vector<int> ReadCountedInts(InputStream& is) {
    Vector<int> values;
    for (int left = StreamUtil::ReadInt(is); left > 0; --left) values.Add(StreamUtil::ReadInt(is));
    return values;
}

// Writes ids instead of figures, because the figures themselves are saved once through
// playerList_. The layout equals that of WriteCountedInts, which is why ReadPlayerIds can use
// ReadCountedInts.
void WritePlayerIds(OutputStream& os, const Players& players) {
    StreamUtil::WriteInt(os, players.Size());
    for (const auto& player : players)
        StreamUtil::WriteInt(os, Require(player).paramI_[Player::PARAMI_PLAYERID]);
}

// Looks the ids up in the team, so the list points at the team's existing figures again and not at
// copies.
Players ReadPlayerIds(InputStream& is, const Team& team) {
    Players players;
    for (const int id : ReadCountedInts(is)) players.Add(team.GetPlayerFormPlayerId(id));
    return players;
}

// An id is looked up within a team, hence the side in front of it. A reference to nobody still
// writes two integers, which keeps the length fixed.
void WriteSideAndId(OutputStream& os, const std::weak_ptr<Player>& reference) {
    const auto player = reference.lock();
    for (const int slot : {Player::PARAMI_TEAMID, Player::PARAMI_PLAYERID})
        StreamUtil::WriteInt(os, player ? player->paramI_[slot] : NO_SAVED_ID);
}

// Both integers are read before the side is tested; returning after the first would shift
// everything that follows in the stream.
std::shared_ptr<Player> ReadSideAndId(InputStream& is, const GameManager& match) {
    const int side = StreamUtil::ReadInt(is);
    const int id = StreamUtil::ReadInt(is);
    return side == NO_SAVED_ID ? nullptr : match.teams_[side]->GetPlayerFormPlayerId(id);
}

}  // namespace

void GameManager::SerializeMatchData(int dataIndex) {
    ByteArrayOutputStream os;
    SerializeMatchData(os);
    bin_matchData_[dataIndex] = os.ToByteArray();
}

// An empty slot leaves the running match as it is.
void GameManager::DeserializeMatchData(int dataIndex) {
    if (bin_matchData_[dataIndex].empty()) return;
    ByteArrayInputStream is(bin_matchData_[dataIndex]);
    DeserializeMatchData(is);
}

// The order here is the format: DeserializeMatchData has to read the same fields in the same
// sequence, and a field added to one needs its twin in the other.
void GameManager::SerializeMatchData(OutputStream& os) const {
    WriteInts(os, paramI_);
    for (const auto& team : teams_) team->SerializeMatchData(os);
    StreamUtil::WriteInt(os, ballList_.Size());
    for (const auto& ball : ballList_) ball->SerializeMatchData(os);
    StreamUtil::WriteInt(os, refereeList_.Size());
    for (const auto& referee : refereeList_) referee->SerializeMatchData(os);
    for (const bool covered : isBaseOn_) StreamUtil::WriteBoolean(os, covered);
    WriteInts(os, count_[ARYIDX_GAME]);
    WriteInts(os, score_);
    GameCamera::GetInstance().SerializeMatchData(os);
    StreamUtil::WriteInt(os, END_MARKER);
}

void GameManager::DeserializeMatchData(InputStream& is) {
    ReadInts(is, paramI_);
    // The teams come before the balls, because a ball finds its holder and its releaser by id
    // among the teams' figures.
    for (const auto& team : teams_) team->DeserializeMatchData(is);
    const int ballNum = StreamUtil::ReadInt(is);
    // Balls are refilled in place, so the list must already hold as many as were saved. It also
    // keeps valid the links to the ball that the players have just restored.
    for (int i = 0; i < ballNum; ++i) ballList_[i]->DeserializeMatchData(is);
    refereeList_.Clear();
    for (int left = StreamUtil::ReadInt(is); left > 0; --left) {
        // Referees, unlike players and balls, are built anew, so pointers to the earlier ones do
        // not lead to the restored figures.
        const auto referee = std::make_shared<Player>();
        referee->DeserializeMatchData(is);
        refereeList_.Add(referee);
    }
    for (bool& covered : isBaseOn_) covered = StreamUtil::ReadBoolean(is);
    ReadInts(is, count_[ARYIDX_GAME]);
    ReadInts(is, score_);
    GameCamera::GetInstance().DeserializeMatchData(is);
    // A wrong marker is only logged; by then the state has been overwritten.
    const int marker = StreamUtil::ReadInt(is);
    Log::Info(
        fmt::format("Match restored: end marker {}, {}", marker, marker == END_MARKER ? "right" : "wrong"));
}

void Team::SerializeMatchData(OutputStream& os) const {
    // No count is written for the roster, so the bytes fit only a team with the same number of
    // figures in the same order.
    for (const auto& player : playerList_) player->SerializeMatchData(os);
    WritePlayerIds(os, offencePlayerList_);
    WritePlayerIds(os, offencePlayerList_save_);
    WriteInts(os, paramI_);
    WriteInts(os, deffenceRoleFlag_);
    StreamUtil::WriteInt(os, outInfoList_.Size());
    for (const OutInfo& out : outInfoList_) {
        WriteCountedInts(os, Array<int, OUT_RECORD_LENGTH>{out.outType, out.base});
        StreamUtil::WriteInt(os, Require(out.player).paramI_[Player::PARAMI_PLAYERID]);
    }
    WritePlayerIds(os, digestBatterList_);
}

void Team::DeserializeMatchData(InputStream& is) {
    // The figures are restored first, since the id lists below are resolved against them.
    for (const auto& player : playerList_) player->DeserializeMatchData(is);
    offencePlayerList_ = ReadPlayerIds(is, *this);
    offencePlayerList_save_ = ReadPlayerIds(is, *this);
    ReadInts(is, paramI_);
    ReadInts(is, deffenceRoleFlag_);
    outInfoList_.Clear();
    for (int left = StreamUtil::ReadInt(is); left > 0; --left) {
        const Vector<int> record = ReadCountedInts(is);
        // Braces evaluate from left to right, and the record was read on the line before, so the
        // player's id is taken from the stream after type and base, as it was written.
        outInfoList_.Add({record[0], record[1], GetPlayerFormPlayerId(StreamUtil::ReadInt(is))});
    }
    digestBatterList_ = ReadPlayerIds(is, *this);
}

void Player::SerializeMatchData(OutputStream& os) const {
    for (const auto vector : PLAYER_VECTORS) StreamUtil::WriteVector3D(os, this->*vector);
    WritePoint(os, address_);
    WritePoint(os, addressInfo_);
    WriteInts(os, paramI_);
    WriteFloats(os, paramF_);
    WriteInts(os, batterP_);
    WriteInts(os, runP_);
    WriteInts(os, ballHolderP_);
    WriteInts(os, refereeP_);
    WriteInts(os, carP_);
    // A flag is enough here, because the reader takes the match's own ball from GetBall.
    StreamUtil::WriteInt(os, haveBall_.expired() ? 0 : 1);
    StreamUtil::WriteInt(os, script_.Size());
    for (const auto& command : script_) WriteCountedInts(os, *command);
    WriteFloats(os, moveSpeedAry_);
}

void Player::DeserializeMatchData(InputStream& is) {
    for (const auto vector : PLAYER_VECTORS) this->*vector = StreamUtil::ReadVector3D(is);
    address_ = ReadPoint(is);
    addressInfo_ = ReadPoint(is);
    ReadInts(is, paramI_);
    ReadFloats(is, paramF_);
    ReadInts(is, batterP_);
    ReadInts(is, runP_);
    ReadInts(is, ballHolderP_);
    ReadInts(is, refereeP_);
    ReadInts(is, carP_);
    // Links to the ball object before its contents are restored, which works because the ball is
    // refilled in place later.
    haveBall_ = StreamUtil::ReadInt(is) == 1 ? gameManager_->GetBall() : nullptr;
    script_.Clear();
    // Each queued command carries its own length, so commands of different sizes can follow one
    // another.
    for (int left = StreamUtil::ReadInt(is); left > 0; --left)
        script_.Add(std::make_shared<QueuedCommand>(ReadCountedInts(is)));
    ReadFloats(is, moveSpeedAry_);
}

void Ball::SerializeMatchData(OutputStream& os) const {
    WriteSideAndId(os, havePlayer_);
    WriteSideAndId(os, releasePlayer_);
    for (const auto vector : BALL_VECTORS) StreamUtil::WriteVector3D(os, this->*vector);
    WriteInts(os, paramI_);
    WriteFloats(os, paramF_);
    WritePoint(os, address_);
    WritePoint(os, addressInfo_);
}

void Ball::DeserializeMatchData(InputStream& is) {
    // The holder and the releaser lead the record, as in the writer, and become references to
    // figures of the restored teams.
    havePlayer_ = ReadSideAndId(is, *gameManager_);
    releasePlayer_ = ReadSideAndId(is, *gameManager_);
    for (const auto vector : BALL_VECTORS) this->*vector = StreamUtil::ReadVector3D(is);
    ReadInts(is, paramI_);
    ReadFloats(is, paramF_);
    address_ = ReadPoint(is);
    addressInfo_ = ReadPoint(is);
}

}  // namespace game
