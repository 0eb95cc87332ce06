// One animation of a figure in one direction: where each of its five parts goes in each frame.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"

namespace game {

class CharaAnimeData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int PIDX_FILE = 0;
    static constexpr int PIDX_FRAME = 1;
    static constexpr int PIDX_OX = 2;
    static constexpr int PIDX_OY = 3;
    static constexpr int PIDX_OZ = 4;
    static constexpr int PIDX_MAX = 5;

    // Families. The rows for the directions follow a family's first row.
    static constexpr int CHARAANIME_OFFSETID_00_WALK = 0;
    static constexpr int CHARAANIME_OFFSETID_01_RUN = 1;
    static constexpr int CHARAANIME_OFFSETID_02_SLIDING = 2;
    static constexpr int CHARAANIME_OFFSETID_03_HEADSLIDING = 3;
    static constexpr int CHARAANIME_OFFSETID_04_CARRY_SHOULDER = 4;
    static constexpr int CHARAANIME_OFFSETID_05_CHEER = 5;
    static constexpr int CHARAANIME_OFFSETID_06_YO = 6;
    static constexpr int CHARAANIME_OFFSETID_07_HEY = 7;
    static constexpr int CHARAANIME_OFFSETID_08_HEYRUN = 8;
    static constexpr int CHARAANIME_OFFSETID_09_BOW = 9;
    static constexpr int CHARAANIME_OFFSETID_10_CRY = 10;
    static constexpr int CHARAANIME_OFFSETID_11_DEFFENCE = 11;
    static constexpr int CHARAANIME_OFFSETID_12_THROW = 12;
    static constexpr int CHARAANIME_OFFSETID_13_SWING1 = 13;
    static constexpr int CHARAANIME_OFFSETID_14_SWING2 = 14;
    static constexpr int CHARAANIME_OFFSETID_15_DEADBALL = 15;
    static constexpr int CHARAANIME_OFFSETID_16_WHIFF1 = 16;
    static constexpr int CHARAANIME_OFFSETID_17_WHIFF2 = 17;
    static constexpr int CHARAANIME_OFFSETID_18_WHIFF3 = 18;
    static constexpr int CHARAANIME_OFFSETID_19_BUNT = 19;
    static constexpr int CHARAANIME_OFFSETID_20_CATCHER = 20;
    static constexpr int CHARAANIME_OFFSETID_21_APPLAUSE = 21;
    static constexpr int CHARAANIME_OFFSETID_22_TEACH = 22;

    /// The count at which each frame ends; likewise for the swing.
    static constexpr Array<int, 4> SUBWINDOW_ANIME_THROW = {27, 32, 34, 51};
    static constexpr Array<int, 4> SUBWINDOW_ANIME_SWING = {27, 28, 30, 47};

    /// By PIDX_, then by frame.
    using Part = Array<Vector<int>, PIDX_MAX>;

    CharaAnimeData() = default;
    explicit CharaAnimeData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();

    int GetFrameNum() const { return body_[PIDX_FILE].Size(); }
    CharaAnimeSebData& GetCharaAnimeSebData(int frame) const;
    CharaFaceSebData& GetCharaFaceSebData(int frame) const;
    /// The family's first row; null when no row claims it.
    static CharaAnimeData* Get_charaAnimeData(int offsetId) { return data_charaAnimeDatas[offsetId]; }
    static int Get_subWindowAnimeIndex(int charaAnimeOffsetId, int updateCnt);

    static inline Array<CharaAnimeData*, 30> data_charaAnimeDatas{};

    std::string name_;
    int charaAnimeSebDataId_ = 0;
    int direct_ = 0;
    bool isUseBody_ = false;
    Part body_{};
    bool isUseHead_ = false;
    Part head_{};
    bool isUseHelmet_ = false;
    Part helmet_{};
    bool isUseGlove_ = false;
    Part glove_{};
    bool isUseBat_ = false;
    Part bat_{};
    std::string explain_;
    int dataOffSetIndex_ = -1;  ///< The family that starts at this row.
};

}  // namespace game
