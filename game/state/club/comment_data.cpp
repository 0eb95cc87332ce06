/*
 * Fills a remark's row from one line of its table, taking the fields strictly in column order, and
 * keeps the changing part, paramI_, separate: a new game clears it and the save carries it, while
 * text and weights come from Load.
 */
#include "game/state/club/comment_data.h"

#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"

namespace game {

void CommentData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    type_ = line.NextInt();
    typeIndex_ = line.NextInt();
    selectRate_ = line.NextInt();
    termsScript_ = line.NextScript();
    msg_ = line.NextText();
    spProcType_ = line.NextInt();
    flag_ = line.NextInt();
}

void CommentData::Init() {
    paramI_ = {};
}

void CommentData::NewGame() {
    Init();
}

void CommentData::ChangeState(int state) {
    EnterState(state);
}

void CommentData::Serialize(OutputStream& os) const {
    WriteRow(os, *this, paramI_);
}

void CommentData::Deserialize(InputStream& is) {
    ReadRow(is, *this, paramI_);
}

}  // namespace game
