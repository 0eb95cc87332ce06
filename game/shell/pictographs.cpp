/*
 * Registers single animation frames with TextLayout under text keys, driven by a table in which
 * one row covers a run of consecutive frames. The packs named in the table have to be loaded
 * first: a missing pack or animation throws, and the rows handled before it stay registered.
 */
#include "game/shell/pictographs.h"

#include "framework/base/exceptions.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {

namespace {

/// Consecutive frames of an animation. The keys of several are `key` followed by 0, 1 and so on.
struct PictographRun {
    const char* key;
    int count;
    int pack;
    int seb;
    int firstFrame;
    Point offset;
    int margin;
};

constexpr int GAME = AppData::RSRES_RODOVOVI;
constexpr int COMMON = AppData::RSRES_RODOVOVI_COM;

// The row "rp1" registers rp10 to rp13 on frames 4 to 7. Rows may share frames: rp2 and rp3 both
// show frames 8 to 11 and differ in offset and margin alone.
constexpr PictographRun PICTOGRAPHS[] = {
    {"rp0", 4, GAME, RESRODOVOVI_SEB_PICT_RESEARCH, 0, {1, -2}, 1},
    {"rp1", 4, GAME, RESRODOVOVI_SEB_PICT_RESEARCH, 4, {1, -2}, 1},
    {"rp2", 4, GAME, RESRODOVOVI_SEB_PICT_RESEARCH, 8, {1, -2}, 1},
    {"rp3", 4, GAME, RESRODOVOVI_SEB_PICT_RESEARCH, 8, {1, -1}, 2},
    {"pp0", 8, GAME, RESRODOVOVI_SEB_PICT_STATUS, 0, {1, -2}, 1},
    {"pp1", 8, GAME, RESRODOVOVI_SEB_PICT_STATUS, 0, {1, -2}, 3},
    {"assist", 1, GAME, RESRODOVOVI_SEB_PICT_ASSIST, 0, {2, 1}, 2},
    {"money00", 1, GAME, RESRODOVOVI_SEB_PICT_MONEY, 0, {0, 0}, 0},
    {"money01", 1, GAME, RESRODOVOVI_SEB_PICT_MONEY, 1, {0, -1}, 0},
    {"season16_0", 4, COMMON, RESRODOVOVICOM_SEB_PICT_SEASON, 0, {1, -2}, 2},
    {"semester_0", 3, GAME, RESRODOVOVI_SEB_PICT_SEMESTER, 0, {1, -2}, 2},
    {"ppFace", 3, GAME, RESRODOVOVI_SEB_PICT_FACE, 0, {1, 1}, 1},
};

}  // namespace

void RegisterPictographs(const AppData& apdat) {
    for (const PictographRun& run : PICTOGRAPHS) {
        const ResourceManager& pack = Require(apdat.GetResourceManager(run.pack));
        // Checked before the run's first frame is added, so that the error can name the run's key.
        if (!pack.GetSeb(run.seb))
            throw IOException(std::string("no animation for the pictograph ") + run.key);
        for (int i = 0; i < run.count; ++i) {
            // A single frame keeps its key unchanged, as "assist" does, while "season16_0" becomes
            // season16_00 to season16_03.
            const std::string key = run.count == 1 ? run.key : run.key + std::to_string(i);
            TextLayout::AddPictograph(key, pack.seb[run.seb], run.firstFrame + i, 0, run.offset.x,
                                      run.offset.y, run.margin);
        }
    }
}

}  // namespace game
