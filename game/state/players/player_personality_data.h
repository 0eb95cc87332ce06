// A student's personality, which brings a skill of its own.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "game/state/club/base_data.h"

namespace game {

// Mixes fixed data, which Load reads from text, with progress that changes during play.
class PlayerPersonalityData : public BaseData {
public:
    // The flags are single bits that can be combined in one number, so a new one needs an unused
    // power of two.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_NOTUSE = 2;
    static constexpr int FLAG_NEWGAME_SELECTABLE = 4;
    static constexpr int PARAMI_ACTINFO = 0;
    static constexpr int PARAMI_MAX = 1;
    static constexpr Array<const char*, 3> SCENEDIGESTMSG_CONNECTIONTYPE_STR = {"の", "な", ""};

    PlayerPersonalityData() = default;
    explicit PlayerPersonalityData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    std::string name_;
    int icon_ = 0;
    std::string explain_;
    int sceneDigestMsg_connectionType_ = 0;
    std::string str_matchUse_;
    // Cleared by Init for a new game and written to the save, unlike the text fields above.
    Array<int, PARAMI_MAX> paramI_{};
};

}  // namespace game
