/*
 * Runs and paints an event scene for the screens that derive from it, with form_.frame_ as the one
 * clock for the jingle, the characters' hops, the uncovering of the message and the blinking mark.
 * UpdateScene moves that clock: a decide press during the animation jumps to its end, and a later
 * press pops the window. DrawScene only reads the clock, so skipping ahead needs no other state to
 * change. Draw_tempEventWindow stands apart and paints just an empty event window with its
 * backdrop.
 */
#include "game/subwindow/core/event_scene.h"

#include <algorithm>

#include "framework/base/graph.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/window_kit.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace window_kit;

struct Hop {
    int from, to, length, edging;
};
using Hops = Array<Hop, 3>;

// Each hop starts at the height where the one before ended, so the motion has no jumps. This table
// lasts 20 + 10 + 10 = 40 frames.
constexpr Hops ANIME_EVENT_YOROKOBI_JUMP = {{-13, 0, 20, 50}, {0, -3, 10, -50}, {-3, 0, 10, 50}};
constexpr Hops ANIME_EVENT_KANASHIMI_JUMP = {{0, -7, 19, -50}, {-7, -1, 19, 50}, {-1, -3, 8, -50}};

constexpr Array<int, 2> CHARACTER_X = {93, 146};
constexpr int SECOND_CHARACTER_LAG = 3;
constexpr int REVEAL_START = 5;
constexpr int REVEAL_HEIGHT = 48;

int HeightAt(const Hops& hops, int frame) {
    // Whole hops are taken off the frame until it falls inside one: frame 25 of the happy table
    // becomes frame 5 of the second hop. The last hop is not taken off, so Easing also receives
    // frames beyond its length.
    int index = 0;
    while (index < hops.Size() - 1 && frame >= hops[index].length) frame -= hops[index++].length;
    const Hop& hop = hops[index];
    return Graph::Easing(hop.from, hop.to, hop.length, frame, hop.edging);
}

void DrawCharacters(Graphics& g, bool happy, int frame) {
    const ClipScope clip(g, 0, 67, LAYOUT_SIZE, 76);
    for (int i = 0; i < CHARACTER_X.Size(); ++i) {
        // The second character follows three frames behind, so its time is negative during the
        // first frames of the scene.
        const int time = frame - i * SECOND_CHARACTER_LAG;
        // Height is subtracted because y grows downward. The sad getter already takes off 3, which
        // the 140 makes up for, so both cases come to 143 minus the height in the table.
        const int y = happy ? 143 - EventScene::GetAnimeEventYorokobiJumpY(time)
                            : 140 - EventScene::GetAnimeEventKanashimiJumpY(time);
        EventPack().DrawSeb(g, CHARACTER_X[i], y,
                            happy ? RESRODOVOVIEVENT_SEB_CHARA_GLAD : RESRODOVOVIEVENT_SEB_CHARA_SAD, i);
    }
}

int RevealedHeight(int frame) {
    constexpr int TIME = EventScene::EVENTMSG_ANIME_TIME - REVEAL_START;
    // Multiplying before dividing keeps the whole-number steps fine. Nothing shows up to frame 5,
    // frame 20 gives 48 * 15 / 30 = 24 pixels, and from frame 35 all 48 show.
    return REVEAL_HEIGHT * std::clamp(frame - REVEAL_START, 0, TIME) / TIME;
}

}  // namespace

int EventScene::GetAnimeEventYorokobiJumpY(int frame) {
    return HeightAt(ANIME_EVENT_YOROKOBI_JUMP, frame);
}

int EventScene::GetAnimeEventKanashimiJumpY(int frame) {
    return HeightAt(ANIME_EVENT_KANASHIMI_JUMP, frame) - 3;
}

bool EventScene::UpdateScene(int mood) {
    if (form_.frame_ == 1 && mood == SubForm::EVENT_HAPPY) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY);
    if (form_.frame_ == 1 && mood == SubForm::EVENT_UNHAPPY) apdat_.PlayJingle(RESSOUND_SND_JINGLE_SAD);
    if (!DecidePressed()) return false;
    if (form_.frame_ < EVENTMSG_ANIME_TIME) {
        form_.frame_ = EVENTMSG_ANIME_TIME;
    } else {
        form_.Pop();
    }
    // A press that only skipped the animation also counts as handled, so EventScreen does not look
    // at the back key in the same update.
    return true;
}

void EventScene::DrawScene(Graphics& g, int mood, const std::string& message, const MessageBox& box) {
    const bool happy = mood == SubForm::EVENT_HAPPY;
    apdat_.DrawWindow(g, 230, 179, 0, SubForm::LT("イベント"));
    apdat_.DrawBox(g, 14, 151, 225, 214);
    // Any mood but the happy one gets the second backdrop, while characters appear only for the
    // two moods that have them.
    DrawPictureCentered(g, EventPack(), happy ? RESRODOVOVIEVENT_IMG_BACK00 : RESRODOVOVIEVENT_IMG_BACK01,
                        CENTER_X, 65);
    if (happy || mood == SubForm::EVENT_UNHAPPY) DrawCharacters(g, happy, form_.frame_);
    {
        const ClipScope reveal(g, 0, 158, LAYOUT_SIZE, RevealedHeight(form_.frame_));
        TextLayout::Draw(g, message, 28, box.y, 182, box.height, AppData::COLOR_BLACK, 6, box.anchor);
    }
    // Counting from the end of the animation starts the mark in the visible part of its blink.
    if (form_.frame_ >= EVENTMSG_ANIME_TIME)
        SubForm::Draw_btmCursor(g, 215, 206, form_.frame_ - EVENTMSG_ANIME_TIME);
    AddTapToDecide();
}

void SubForm::Draw_tempEventWindow(Graphics& g, const std::string& titleStr, bool backMini) {
    AppData::GetInstance().DrawWindow(g, 230, 176, 0, LT(titleStr));
    AppData::GetInstance().DrawBox(g, 15, 152, 226, 212);
    DrawPictureCentered(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK04, CENTER_X, 69);
    if (backMini) DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_EVENT_BACKMINI, CENTER_X, 74);
}

}  // namespace game
