#pragma once

// The brushes that the match screens share: fitted text, pictures, numbers, figures and buttons.

#include <optional>
#include <string>

#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "game/ui/loop_frame.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game::match_kit {

using namespace window_kit;

constexpr int NAME_SHADOW = OpaqueColor(0, 27, 140);
constexpr int BUTTON_SHADOW = OpaqueColor(1, 41, 115);

constexpr int DIGITS_SCORE = RESRODOVOVICOM_SEB_NUMBER21;

// Families of a figure's animations
constexpr int WALK = CharaAnimeData::CHARAANIME_OFFSETID_00_WALK;
constexpr int RUN = CharaAnimeData::CHARAANIME_OFFSETID_01_RUN;
constexpr int CHEER = CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER;

constexpr int SELECT_BUTTON_HEIGHT = 18;

int ViewWidth();
int ViewHeight();
int ViewCenter();

// ---- Text ----

struct TextStyle {
    int color = BLACK;
    std::optional<int> shadow = {};
    int size = 11;
    /// A text wider than this shrinks, and stays centred on its line; 0 for no limit.
    int fit = 0;
    int anchor = LEFT;
};

int TextWidth(Graphics& g, const std::string& text, const TextStyle& style);
void DrawText(Graphics& g, const std::string& text, int x, int y, const TextStyle& style);
/// A speech bar that points left, or right when `mirrored`. The text is drawn separately.
void DrawSpeechBar(Graphics& g, int x, int y, int width, bool mirrored = false);
constexpr TextStyle SpeechStyle(int size, int fit = 0) {
    return {AppData::COLOR_FUKIDASHI1, AppData::COLOR_FUKIDASHI2, size, fit};
}

// ---- Pictures of the main pack, and numbers ----

Point SizeOf(int img);
void DrawArt(Graphics& g, int img, int x, int y);
void DrawArtCentered(Graphics& g, int img, int x, int y);
void DrawFrame(Graphics& g, int seb, int frame, int x, int y);
/// Repeats the picture's middle between two ends of `cap` pixels.
void DrawWide(Graphics& g, Image* picture, int x, int y, int width, int cap);
void DrawWide(Graphics& g, int img, int x, int y, int width, int cap);
/// The same in both directions.
void DrawPanel(Graphics& g, int img, int x, int y, int width, int height);
void DrawNumber(Graphics& g, int digits, int64_t value, int x, int y, int anchor = LEFT);
void DrawArea(Graphics& g, int areaId, int x, int y);
void DrawRank(Graphics& g, int rank, int x, int y);
/// The rank letter of a school's war potential.
void DrawStrength(Graphics& g, const TeamData& team, int x, int y);
/// The red plate that heads a screen.
void DrawHeading(Graphics& g, const std::string& text, int centerX, int y);
/// The same plate cut down to its title, for a screen that opens over the school's top bar: the whole
/// ribbon reached over the bar's clock and hid the hour.
void DrawHeadingFitted(Graphics& g, const std::string& text, int centerX, int y);
/// A bare window, a title over an empty box, that any tap goes on from.
void DrawBareWindow(Graphics& g, const std::string& title);

// ---- Figures ----

struct Pose {
    int family = WALK;
    int direct = Player::DIRECT_DOWN_RIGHT;
    int frame = 0;
    int flag = FIGURE_WITHOUT_GEAR;
};

void DrawFigure(Graphics& g, PlayerData& student, int x, int y, const Pose& pose = {});
/// With a shadow, which stays on the ground while the figure is `rise` pixels lower (a jump is negative).
void DrawOnGround(Graphics& g, PlayerData& student, int x, int y, const Pose& pose = {}, int rise = 0);
/// The `index`th player of another school.
void DrawRival(Graphics& g, const TeamData& team, int index, int x, int y, int direct);
void DrawCheerleader(Graphics& g, int charaId, int direct, int frame, int x, int y);

// ---- Buttons ----

/// A select button that sends VALUE_SELECT with `index`, and carries the cursor while that is the choice.
void DrawChoice(Graphics& g, const SubForm& form, int index, int selectStrId, int x, int y, int width,
                bool touchable = true);

// ---- Flow ----

/// Pushes a new window of that type above `form`.
std::shared_ptr<SubForm> OpenWindow(SubForm& form, int type, TournamentData* tournament = nullptr);
/// Puts a new window of that type in the place of `form`.
std::shared_ptr<SubForm> ReplaceWindow(SubForm& form, int type, TournamentData* tournament = nullptr);
/// A megaphone that rises with a chime, after `wait` updates.
void AddAssistEffect(int x, int y, int wait);

/// The state of an animation, and the frames spent in it.
struct Phase {
    void Enter(int next) {
        state = next;
        count = 0;
    }
    void Next() { Enter(state + 1); }

    int state = 0;
    int count = 0;
};

/// Where `count` falls among ascending end frames. The last state never ends.
Phase PhaseAt(Span<int> ends, int count);

}  // namespace game::match_kit
