// The rest of an event script, waiting to run.
#pragma once

#include <string>

#include "framework/base/vector.h"
#include "game/forward.h"

namespace game {

class DelayEvent {
public:
    DelayEvent() = default;
    DelayEvent(int delayId, int line, int wait, int hour, int talkCharaType, int talkCharaId,
               int talkSpProcType, const std::string& args, const Vector<int>& argi);

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    int delayId_ = -1;  ///< Names the script; see AppData::GetDelayId.
    int line_ = 0;      ///< The first command to run.
    int wait_ = 0;
    int hour_ = -1;
    int talkCharaType_ = -1;
    int talkCharaId_ = 0;
    int talkSpProcType_ = 0;
    std::string args_;
    Vector<int> argi_;
};

}  // namespace game
