/*
 * Cuts short excerpts out of delimited records and steps menu values by the left and right keys.
 * The excerpt functions split a record, check that the wanted field exists, then take part of it
 * by character counts. The step functions keep no state and return the new value.
 */
#include "game/debug/row_texts.h"

#include <algorithm>

#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "game/shell/app_data.h"

namespace game {

namespace {

constexpr int TALK_TEXT_FIELD = 4;
constexpr int TALK_EXCERPT_LENGTH = 10;
constexpr int EVENT_TEXT_FIELD = 2;
constexpr int EVENT_EXCERPT_START = 10;
constexpr int EVENT_EXCERPT_LENGTH = 15;
constexpr int VOLUME_LEVELS = 6;

}  // namespace

std::string TalkExcerpt(const std::string& talkRecord) {
    const Vector<std::string> fields = StringUtil::Split(talkRecord, "\t");
    if (fields.Size() <= TALK_TEXT_FIELD) return "";
    const std::string& text = fields[TALK_TEXT_FIELD];
    const int length = std::min(TALK_EXCERPT_LENGTH, StringEx::Length(text) - 1);
    return length > 0 ? StringEx::SubstringJ(text, 0, length) : "";
}

std::string EventMsgExcerpt(const std::string& eventMsg) {
    const Vector<std::string> fields = StringUtil::Split(eventMsg, "&");
    if (fields.Size() <= EVENT_TEXT_FIELD) return "";
    const std::string& text = fields[EVENT_TEXT_FIELD];
    if (StringEx::Length(text) <= EVENT_EXCERPT_START) return "";
    // With 20 characters the limit is 20 - 11 = 9, so positions 10 to 18 are taken and the last,
    // 19, stays out.
    const int length =
        AppData::Clamp(EVENT_EXCERPT_LENGTH, 0, StringEx::Length(text) - (EVENT_EXCERPT_START + 1));
    return StringEx::SubstringJ(text, EVENT_EXCERPT_START, EVENT_EXCERPT_START + length);
}

int StepVirtualMonth(int target, int now, bool left, bool right) {
    if (left) target = std::max(target - 1, now);
    if (right) ++target;
    return target;
}

int StepVolumeLevel(int level, bool left, bool right) {
    // Adding the number of levels keeps the remainder from going negative: 0 steps left to 5.
    if (left) level = (level + VOLUME_LEVELS - 1) % VOLUME_LEVELS;
    if (right) level = (level + VOLUME_LEVELS + 1) % VOLUME_LEVELS;
    return level;
}

int StepOverride(int value, int size, bool left, bool right) {
    if (!left && !right) return value;
    if (value < 0) return 0;
    if (left) --value;
    if (right) ++value;
    // Left from entry 0 gives -1 by itself, so only the upper end needs a test.
    return value >= size ? -1 : value;
}

}  // namespace game
