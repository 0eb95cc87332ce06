// A face that figures can wear.
#pragma once

#include <string>

#include "game/state/club/base_data.h"

namespace game {

// A table row of which state_ alone goes into the save; the fields below come from Load.
class FaceImgData : public BaseData {
public:
    // Each flag is one bit, so a row can carry several, such as 1 + 8 = 9.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_PASSER = 2;
    static constexpr int FLAG_NOTDISP_HELMET = 4;
    static constexpr int FLAG_NEWGAME_SELECTABLE = 8;
    static constexpr int FLAG_COACH_FACE_MAN = 16;
    static constexpr int FLAG_COACH_FACE_WOMAN = 32;

    FaceImgData() = default;
    explicit FaceImgData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    // Setting points both of these at the last row with the matching coach flag.
    static inline FaceImgData* data_coachFace_man = nullptr;
    static inline FaceImgData* data_coachFace_woman = nullptr;

    std::string fileName_;
    int img_ = 0;
    int gender_ = 0;
    int spCharaId_ = -1;  ///< -1 for an ordinary face.
    int spCharaBodyImg_ = 0;
};

}  // namespace game
