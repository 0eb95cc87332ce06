// One hint of the tutorial, which slides in on the school map until its goal is met.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class TutorialData : public BaseData {
public:
    static constexpr int FLAG_NOTUSE = 1;
    static constexpr int PARAMI_STATE = 0;
    static constexpr int PARAMI_STATECNT = 1;
    static constexpr int PARAMI_PX = 2;
    static constexpr int PARAMI_PY = 3;
    static constexpr int PARAMI_MAX = 4;
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_DISP = 1;
    static constexpr int STATE_DISAPPEAR = 2;
    static constexpr int STATE_FINISH = 3;
    static constexpr int TUTORIAL_POPUP_WIDTH = 250;
    static constexpr int TUTORIAL_POPUP_HEIGHT = 18;
    static constexpr int TUTORIAL_POPUP_MOVETIME = 10;
    static constexpr Array<int, 2> TUTORIAL_POPUP_DISAPPEAR_ANIME = {30, 40};

    TutorialData() = default;
    explicit TutorialData(const std::string& src);
    void Load(const std::string& src);
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    static void Update_tutorial();
    static bool IsExist_tutorial();
    static void Draw_tutorialAll(Graphics& g);
    /// Whether the hint on screen is on its way in or out, and so only partly shown.
    static bool IsMoving_tutorial();
    void Draw_tutorial(Graphics& g);
    /// Plays the sound now, or once the hint comes out from under the window that hides it.
    void Chime(int sound);
    /// Where the hint's frame is placed on the screen now, from the left.
    int GetX() const;

    std::string explain_;
    Script termsScript_discover_;
    Script termsScript_finish_;
    int delayTime_ = 0;
    int saveDataVer_ = 0;
    Array<int, PARAMI_MAX> paramI_{};
    /// How far the hint has come in from the right edge, where it has moved since the game was loaded: it
    /// keeps to that edge when the window is resized while another window stops the hint's updates.
    std::optional<int> shownWidth_;

private:
    void PlayDueChime();

    /// Whether a window over the map met the hint where it rests, at the last repaint.
    bool coveredAtRest_ = false;
    std::optional<int> chimeDue_;
};

}  // namespace game
