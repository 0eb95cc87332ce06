#include "game/state/players/face_img_data.h"

#include "framework/io/stream_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/table_line.h"

namespace game {

FaceImgData::FaceImgData(const std::string& src) {
    Load(src);
}

void FaceImgData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    fileName_ = line.NextText();
    img_ = line.NextInt();
    gender_ = line.NextInt();
    spCharaId_ = line.NextInt();
    spCharaBodyImg_ = line.NextInt();
    flag_ = line.NextInt();
}

void FaceImgData::Setting() {
    const Table<FaceImgData>& faces = AppData::GetInstance().faceImgData_;
    data_coachFace_man = faces.LastWithFlag(FLAG_COACH_FACE_MAN);
    data_coachFace_woman = faces.LastWithFlag(FLAG_COACH_FACE_WOMAN);
}

void FaceImgData::NewGame() {
    // A new game starts from the table, not from the game played before it; a load reads the saved
    // states over this, and a continued game lays its found rows over it afterwards.
    ResetState();
    if (Check(FLAG_INIT | FLAG_NEWGAME_SELECTABLE)) ChangeState(STATE_FINDED);
}

void FaceImgData::ChangeState(int state) {
    EnterState(state);
}

void FaceImgData::Serialize(OutputStream& os) const {
    StreamUtil::WriteShort(os, state_);
}

void FaceImgData::Deserialize(InputStream& is) {
    state_ = StreamUtil::ReadShort(is);
}

}  // namespace game
