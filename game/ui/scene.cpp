// AppData: collecting the things of a map and sorting them by depth. scene_drawing.cpp draws them.
#include <utility>

#include "game/shell/app_data.h"
#include "game/shell/my_config.h"

namespace game {
namespace {

/// The greater of the first two different depths; nothing when all are equal.
std::optional<int> PivotDepth(const Vector<SceneObject>& objects, int first, int last) {
    for (int i = first + 1; i <= last; ++i) {
        if (objects[i].depth != objects[first].depth) return std::max(objects[i].depth, objects[first].depth);
    }
    return std::nullopt;
}

/// Moves what lies behind `depth` to the front of the range, and answers with the first of the rest.
int Partition(Vector<SceneObject>& objects, int first, int last, int depth) {
    int left = first;
    int right = last;
    while (left <= right) {
        while (left <= last && objects[left].depth < depth) ++left;
        while (right >= first && objects[right].depth >= depth) --right;
        if (left > right) break;
        std::swap(objects[left++], objects[right--]);
    }
    return left;
}

/// Our own sort, since the order of equal depths shows in the picture and must be the same everywhere.
void QuickSort(Vector<SceneObject>& objects, int first, int last) {
    while (const auto depth = PivotDepth(objects, first, last)) {
        const int split = Partition(objects, first, last, *depth);
        // The shorter side is the one that recurses, which keeps the stack shallow.
        if (split - first < last - split) {
            QuickSort(objects, first, split - 1);
            first = split;
        } else {
            QuickSort(objects, split, last);
            last = split - 1;
        }
    }
}

}  // namespace

void AppData::ClearZSortObjects() {
    gameObjects_[ZLIST_TMP].Clear();
}

void AppData::InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x, int y,
                               int /*dark*/, int scale, int alpha) {
    if (MyConfig::DEBUG_CHECK_DEPTHTEST) depth *= ZSCALE_INSERT;
    gameObjects_[ZLIST_TMP].Add({type, id, depth, img, seb, frame, x, y, scale, alpha});
}

void AppData::InsertGroundObject(int type, int depth, int img, int seb, int frame, int x, int y, int alpha) {
    InsertGameObject(type, 0, depth, img, seb, frame, x, y, 0, 100, alpha);
    gameObjects_[ZLIST_TMP].LastElement().ground = true;
}

void AppData::zsort(int zlist) {
    QuickSort(gameObjects_[zlist], 0, gameObjects_[zlist].Size() - 1);
}

}  // namespace game
