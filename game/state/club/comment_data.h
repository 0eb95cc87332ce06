// The row of a remark that someone may make, the principal's or a student's: its kind, its weight, the
// conditions under which it fits, and whether it has been made this semester.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class CommentData : public BaseData {
public:
    static constexpr int FLAG_TERM_SEMESTER = 1;
    static constexpr int FLAG_TERM_SEMESTER_ONEACT = 2;
    static constexpr int PARAMI_ACTINFO = 0;
    static constexpr int PARAMI_MAX = 1;

    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    void Set_actInfo(int actInfo) { paramI_[PARAMI_ACTINFO] = actInfo; }
    int Get_actInfo() const { return paramI_[PARAMI_ACTINFO]; }

    std::string name_;
    int type_ = 0;
    int typeIndex_ = 0;
    int selectRate_ = 0;
    Script termsScript_;
    std::string msg_;
    int spProcType_ = 0;
    Array<int, PARAMI_MAX> paramI_{};

protected:
    /// A remark made once is spent when it is chosen.
    void NoteChosen() {
        if (Check(FLAG_TERM_SEMESTER_ONEACT)) Set_actInfo(0);
    }
    /// A remark made once a semester is spent again when the semester turns.
    template <typename Rows>
    static void TurnSemester(Rows& rows) {
        for (CommentData& comment : rows) {
            if (comment.Check(FLAG_TERM_SEMESTER)) comment.Set_actInfo(0);
        }
    }
};

}  // namespace game
