/*
 * Keeps the place and the arguments of a paused script and moves them to and from a stream. Both
 * directions share one fixed layout: the seven ints in the same order, the text, then the argument
 * count and the arguments.
 */
#include "game/ui/delay_event.h"

#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"

namespace game {

DelayEvent::DelayEvent(int delayId, int line, int wait, int hour, int talkCharaType, int talkCharaId,
                       int talkSpProcType, const std::string& args, const Vector<int>& argi)
    : delayId_(delayId),
      line_(line),
      wait_(wait),
      hour_(hour),
      talkCharaType_(talkCharaType),
      talkCharaId_(talkCharaId),
      talkSpProcType_(talkSpProcType),
      args_(args),
      argi_(argi) {}

void DelayEvent::Serialize(OutputStream& os) const {
    for (const int field : {delayId_, line_, wait_, hour_, talkCharaType_, talkCharaId_, talkSpProcType_}) {
        StreamUtil::WriteInt(os, field);
    }
    StreamUtil::WriteString(os, args_);
    // The count goes first so that Deserialize knows how many to read: arguments 4 and 9 are
    // written as 2, 4, 9.
    StreamUtil::WriteInt(os, argi_.Size());
    for (const int value : argi_) StreamUtil::WriteInt(os, value);
}

void DelayEvent::Deserialize(InputStream& is) {
    for (int* field : {&delayId_, &line_, &wait_, &hour_, &talkCharaType_, &talkCharaId_, &talkSpProcType_}) {
        *field = StreamUtil::ReadInt(is);
    }
    args_ = StreamUtil::ReadString(is);
    const int count = StreamUtil::ReadInt(is);
    // The fields above are already overwritten here, so after this throw the object mixes new
    // fields with old arguments.
    if (count < 0) throw IOException("a waiting event has a negative number of arguments");
    argi_.Clear();
    for (int i = 0; i < count; ++i) argi_.Add(StreamUtil::ReadInt(is));
}

}  // namespace game
