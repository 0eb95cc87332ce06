/*
 * Turns tab-separated rows into animations and answers which sheet or frame to show. Load reads
 * one row; once the whole table is loaded, Setting indexes the first row of each family by
 * pointer, so it must run again if the table's rows move. The body's file list sets the number of
 * frames, and the body's and head's file lists hold the indices into the tables of body and head
 * sheets.
 */
#include "game/ui/chara_anime_data.h"

#include <fmt/format.h>

#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "game/shell/app_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"

namespace game {
namespace {

void LogUnevenLists(const char* name, const CharaAnimeData::Part& part, int frames) {
    for (int i = 0; i < part.Size(); ++i) {
        if (part[i].Size() == frames) continue;
        Log::Info(
            fmt::format("■CharaAnimeData Load() ★★★ 項目数が違います!! {0}, i = {1} ★★★ elementNum = {2}, "
                        "{0}_[i].Length = {3}",
                        name, i, frames, part[i].Size()));
    }
}

}  // namespace

CharaAnimeData::CharaAnimeData(const std::string& src) {
    Load(src);
}

void CharaAnimeData::Load(const std::string& src) {
    const Vector<std::string> cells = StringUtil::Split(src, "\t");
    int column = 0;
    // Both readers advance the same column, so the calls below must keep the order of the file. A
    // part takes six columns: the body 4 to 9, the head 10 to 15, and so on to the bat at 28 to
    // 33.
    const auto nextInt = [&] { return JInteger::ParseInt(cells[column++]); };
    const auto readPart = [&](const char* name, bool& isUsed, Part& part) {
        isUsed = nextInt() == 1;
        for (Vector<int>& list : part) list = StringUtil::SplitIntegers(cells[column++], "&");
        LogUnevenLists(name, part, GetFrameNum());
    };
    id_ = nextInt();
    name_ = cells[column++];
    charaAnimeSebDataId_ = nextInt();
    direct_ = nextInt();
    // The body comes first because the length check of every part counts frames by its file list.
    readPart("body", isUseBody_, body_);
    readPart("head", isUseHead_, head_);
    readPart("helmet", isUseHelmet_, helmet_);
    readPart("glove", isUseGlove_, glove_);
    readPart("bat", isUseBat_, bat_);
    dataOffSetIndex_ = nextInt();
    explain_ = cells[column++];
    flag_ = nextInt();
}

void CharaAnimeData::Setting() {
    data_charaAnimeDatas.Fill(nullptr);
    for (CharaAnimeData& row : AppData::GetInstance().charaAnimeData_) {
        // -1 means that the row starts no family. Other values must fit the 30 slots, and the last
        // row to claim a slot keeps it.
        if (row.dataOffSetIndex_ != -1) data_charaAnimeDatas[row.dataOffSetIndex_] = &row;
    }
}

CharaAnimeSebData& CharaAnimeData::GetCharaAnimeSebData(int frame) const {
    return AppData::GetInstance().charaAnimeSebData_[body_[PIDX_FILE][frame]];
}

CharaFaceSebData& CharaAnimeData::GetCharaFaceSebData(int frame) const {
    return AppData::GetInstance().charaFaceSebData_[head_[PIDX_FILE][frame]];
}

int CharaAnimeData::Get_subWindowAnimeIndex(int charaAnimeOffsetId, int updateCnt) {
    const auto& ends =
        charaAnimeOffsetId == CHARAANIME_OFFSETID_12_THROW ? SUBWINDOW_ANIME_THROW : SUBWINDOW_ANIME_SWING;
    // Loops the animation: for a throw, count 80 becomes 80 % 51 = 29, which is past 27 but below
    // 32, so frame 1. The remainder stays below the last end, so the search stops inside the list.
    const int count = updateCnt % ends[ends.Size() - 1];
    int frame = 0;
    while (count >= ends[frame]) ++frame;
    return frame;
}

}  // namespace game
