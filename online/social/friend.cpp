/*
 * Turns the service's friend records into Friend values and moves friends and play times to and
 * from the saved stream. Parse decodes, filters and marks a name, while Read takes the stored name
 * as it is. No field names are written, so each Read must take the values in the order in which
 * its Write put them.
 */
#include "online/social/friend.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/base/url_decoder.h"
#include "framework/io/stream_util.h"
#include "framework/text/language.h"

namespace online::social {

using framework::JInteger;
using framework::Language;
using framework::StreamUtil;

namespace {

constexpr int FIELD_ID = 0;
constexpr int FIELD_NAME = 1;
constexpr int FIELD_STATE = 2;
constexpr int FIELD_MINUTE = 3;
constexpr int FIELD_UPDATED = 4;

// Adds the mark at most once, so a name already marked can pass through again unchanged.
std::string WithMark(std::string name) {
    if (!name.ends_with(Language::NO_TRANSLATION_MARK)) name += Language::NO_TRANSLATION_MARK;
    return name;
}

}  // namespace

Friend::Friend(std::optional<std::string> friendId, const std::string& name, int state, int minute,
               int updated)
    : friendId_(std::move(friendId)),
      name_(WithMark(name)),
      state_(state),
      minute_(minute),
      updated_(updated) {}

Friend Friend::Parse(const std::string& record) {
    const auto fields = framework::StringUtil::Split(record, "|");
    Friend person;
    // A record that ends early yields nullopt here: "12" alone keeps state_ at STATE_APPLY and the
    // minutes at 0.
    const auto field = [&fields](int index) -> std::optional<std::string> {
        if (index < fields.Size()) return fields[index];
        return std::nullopt;
    };
    person.friendId_ = field(FIELD_ID);
    if (const auto name = field(FIELD_NAME)) {
        std::string decoded = framework::URLDecoder::Decode(*name);
        // Filtered after decoding, since the marks can arrive encoded: "a%3Cb" becomes "a<b" and
        // then "ab".
        std::erase_if(decoded, [](char c) { return c == '<' || c == '>' || c == '\t'; });
        person.name_ = decoded;
    }
    // Runs also when the name field is missing, so the name is then the mark alone.
    person.name_ = WithMark(person.name_);
    if (const auto state = field(FIELD_STATE)) person.state_ = JInteger::ParseInt(*state);
    if (const auto minute = field(FIELD_MINUTE)) person.minute_ = JInteger::ParseInt(*minute);
    if (const auto updated = field(FIELD_UPDATED)) person.updated_ = JInteger::ParseInt(*updated);
    return person;
}

void Friend::Write(framework::OutputStream& os) const {
    StreamUtil::WriteOptionalString(os, friendId_);
    StreamUtil::WriteInt(os, state_);
    StreamUtil::WriteInt(os, minute_);
    StreamUtil::WriteInt(os, updated_);
    StreamUtil::WriteString(os, name_);
}

Friend Friend::Read(framework::InputStream& is) {
    Friend person;
    person.friendId_ = StreamUtil::ReadOptionalString(is);
    person.state_ = StreamUtil::ReadInt(is);
    person.minute_ = StreamUtil::ReadInt(is);
    person.updated_ = StreamUtil::ReadInt(is);
    person.name_ = StreamUtil::ReadString(is);
    return person;
}

// Minutes come before the state here, the reverse of Friend::Write; swapping them would misread
// records already saved.
void FriendPlayTimeData::Write(framework::OutputStream& os) const {
    StreamUtil::WriteOptionalString(os, friendId_);
    StreamUtil::WriteInt(os, minute_);
    StreamUtil::WriteInt(os, state_);
}

FriendPlayTimeData FriendPlayTimeData::Read(framework::InputStream& is) {
    FriendPlayTimeData data;
    data.friendId_ = StreamUtil::ReadOptionalString(is);
    data.minute_ = StreamUtil::ReadInt(is);
    data.state_ = StreamUtil::ReadInt(is);
    return data;
}

}  // namespace online::social
