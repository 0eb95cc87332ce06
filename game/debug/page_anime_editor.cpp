// Page 1 of the menu: edits an animation of the figures frame by frame, in memory only.
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"

namespace game {

namespace {

using A = CharaAnimeData;

/// Rows from the first part row on: the head's first row, the helmet's, glove's and bat's switch rows, the
/// end.
constexpr int FIRST_PART_ROW = 7;
// Counted from FIRST_PART_ROW, so the head's frame sits on page row 7 + 5 = 12. The body takes the
// five rows before it, the head four, and each small part five: a switch and four values.
constexpr int HEAD_START = 5;
constexpr int HELMET_START = 9;
constexpr int GLOVE_START = 14;
constexpr int BAT_START = 19;
constexpr int PARTS_END = 24;

// Ties a part's switch and value table to its labels through member pointers, so one loop can draw
// all three parts and another can edit them. The record is supplied at use with `rec.*`.
struct SmallPart {
    bool A::*used;
    A::Part A::*table;
    Array<const char*, 5> labels;  ///< The switch, the frame, then x, y and z.
};
// Must keep the order of STARTS in Page1Act, which picks an entry by the same index.
constexpr SmallPart SMALL_PARTS[] = {
    {&A::isUseHelmet_, &A::helmet_, {"ﾍﾙﾒｯﾄ_使用", "ﾍﾙﾒｯﾄ_frame", "ﾍﾙﾒｯﾄ_ox", "ﾍﾙﾒｯﾄ_oy", "ﾍﾙﾒｯﾄ_oz"}},
    {&A::isUseGlove_, &A::glove_, {"ｸﾞﾛｰﾌﾞ_使用", "ｸﾞﾛｰﾌﾞ_frame", "ｸﾞﾛｰﾌﾞ_ox", "ｸﾞﾛｰﾌﾞ_oy", "ｸﾞﾛｰﾌﾞ_oz"}},
    {&A::isUseBat_, &A::bat_, {"ﾊﾞｯﾄ_使用", "ﾊﾞｯﾄ_frame", "ﾊﾞｯﾄ_ox", "ﾊﾞｯﾄ_oy", "ﾊﾞｯﾄ_oz"}}};
constexpr const char* BODY_OFFSETS[] = {"体_ox", "体_oy", "体_oz"};
constexpr const char* HEAD_OFFSETS[] = {"頭_ox", "頭_oy", "頭_oz"};

std::string Num(int value) {
    return std::to_string(value);
}

// Gives 0 for a missing pack, an index outside it or an empty slot. wrapValue ignores a size of 0,
// so the value then stays as it is.
int MaxFrame(const ResourceManager* pack, int seb) {
    if (!pack || seb < 0 || seb >= pack->seb.Size() || !pack->seb[seb]) return 0;
    return pack->seb[seb]->GetMaxFrame();
}

}  // namespace

// Adds the rows in the order that Page1Act decodes by number, so a new row here shifts the
// constants there. While the animation runs, this method also moves charaAnimeData_frame_, the
// frame being edited.
DebugForm::Rows DebugForm::Page1Rows() {
    A& rec = apdat_->charaAnimeData_[charaAnimeData_dataId_];
    if (charaAnimeData_anime_ == 1) {
        const CharaAnimeSebData& seb = apdat_->charaAnimeSebData_[rec.charaAnimeSebDataId_];
        if (!seb.animeFrame_.IsEmpty() && seb.animeFrame_.LastElement() > 0) {
            // The list holds running end times, the last one being the cycle length. With {4, 10,
            // 12} and frame_ at 17, t is 17 % 12 = 5, which has passed 4 but not 10, so j becomes
            // 1.
            const int t = frame_ % seb.animeFrame_.LastElement();
            int j = 0;
            while (j < seb.animeFrame_.Size() - 1 && t >= seb.animeFrame_[j]) ++j;
            charaAnimeData_frame_ = j;
        }
    }
    const int f = charaAnimeData_frame_;
    // The selected frame can lie past the record's frames; the value rows then stay blank instead
    // of reading beyond the tables.
    const bool hasFrame = f < rec.GetFrameNum();
    const auto value = [&](const A::Part& part, int entry) { return hasFrame ? Num(part[entry][f]) : ""; };

    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("ｱﾆﾒ_ﾃﾞｰﾀ", rec.name_));
    rows.Add(Entry("ｱﾆﾒ_方向", Num(charaAnimeData_direct_)));
    rows.Add(Entry("ｱﾆﾒ_ﾌﾚｰﾑ", Num(f)));
    rows.Add(Entry("ｱﾆﾒ_ｱﾆﾒｰｼｮﾝ", OnOff(charaAnimeData_anime_)));
    rows.Add(Entry("ﾃﾞｰﾀﾛｸﾞｱｳﾄ"));
    rows.Add(Entry("PlayerData", LT(apdat_->playerData_[charaAnimeData_playerDataId_].GetFullName())));
    rows.Add(Entry("体_file", hasFrame ? apdat_->charaAnimeSebData_[rec.body_[A::PIDX_FILE][f]].name_ : ""));
    rows.Add(Entry("体_frame", value(rec.body_, A::PIDX_FRAME)));
    for (int e = 0; e < 3; ++e) rows.Add(Entry(BODY_OFFSETS[e], value(rec.body_, A::PIDX_OX + e)));
    rows.Add(Entry("頭_frame", value(rec.head_, A::PIDX_FRAME)));
    for (int e = 0; e < 3; ++e) rows.Add(Entry(HEAD_OFFSETS[e], value(rec.head_, A::PIDX_OX + e)));
    for (const SmallPart& part : SMALL_PARTS) {
        rows.Add(Entry(part.labels[0], OnOff(rec.*part.used)));
        for (int e = 0; e < 4; ++e)
            rows.Add(Entry(part.labels[1 + e], value(rec.*part.table, A::PIDX_FRAME + e)));
    }
    return rows;
}

DebugForm::Flow DebugForm::Page1Act(int row) {
    A& rec = apdat_->charaAnimeData_[charaAnimeData_dataId_];
    const bool left = LeftRepeat();
    const bool right = RightRepeat();
    const int f = charaAnimeData_frame_;
    const auto wrapValue = [&](int& v, int size) {
        if (size <= 0) return;
        // Adding the size first keeps a step left from 0 positive: with size 6, (0 + 6 - 1) % 6 =
        // 5.
        if (left) v = (v + size - 1) % size;
        if (right) v = (v + size + 1) % size;
    };
    const auto nudge = [&](int& v) {
        if (left) --v;
        if (right) ++v;
    };
    switch (row) {
        case 1: {
            const int before = charaAnimeData_dataId_;
            Wrap(charaAnimeData_dataId_, apdat_->charaAnimeData_.Size());
            if (charaAnimeData_dataId_ != before) SetCharaAnimeData(charaAnimeData_dataId_);
            return Flow::GoOn;
        }
        case 3: Wrap(charaAnimeData_frame_, rec.GetFrameNum()); return Flow::GoOn;
        case 4:
            if (left || right) charaAnimeData_anime_ = 1 - charaAnimeData_anime_;
            return Flow::GoOn;
        case 5:
            if (FireRepeat()) LogoutCharaAnimeData();
            return Flow::GoOn;
        case 6: Wrap(charaAnimeData_playerDataId_, apdat_->playerData_.Size()); return Flow::GoOn;
        default: break;
    }
    const int p = row - FIRST_PART_ROW;
    // Ends the rows that have no case above, such as row 2 with p = -5, and guards the table
    // accesses below against a frame that the record lacks.
    if (p < 0 || p >= PARTS_END || f >= rec.GetFrameNum()) return Flow::GoOn;
    if (p < HEAD_START) {
        // p serves directly as the table entry, which relies on the entries running file, frame,
        // x, y, z from 0.
        int& v = rec.body_[p][f];
        if (p == A::PIDX_FILE) {
            wrapValue(v, apdat_->charaAnimeSebData_.Size());
        } else if (p == A::PIDX_FRAME) {
            // The limit comes from the body file set for this very frame, while the head below is
            // measured by slot 0 of its pack.
            wrapValue(v, MaxFrame(apdat_->resRodovoviBody_.get(), rec.GetCharaAnimeSebData(f).seb_));
        } else {
            nudge(v);
        }
        return Flow::GoOn;
    }
    if (p < HELMET_START) {
        int& v = rec.head_[A::PIDX_FRAME + p - HEAD_START][f];
        if (p == HEAD_START) {
            wrapValue(v, MaxFrame(apdat_->resRodovoviHead_.get(), 0));
        } else {
            nudge(v);
        }
        return Flow::GoOn;
    }
    constexpr int STARTS[] = {HELMET_START, GLOVE_START, BAT_START};
    // Goes from the last start down, so the first start not above p owns the row. For p = 16 the
    // bat's 19 is skipped and the glove's 14 matches; 16 - 14 = 2 is then the x entry.
    for (int i = 2; i >= 0; --i) {
        if (p < STARTS[i]) continue;
        const SmallPart& part = SMALL_PARTS[i];
        if (p == STARTS[i]) {
            if (left || right) rec.*part.used = !(rec.*part.used);
        } else {
            nudge((rec.*part.table)[p - STARTS[i]][f]);
        }
        break;
    }
    return Flow::GoOn;
}

}  // namespace game
