// The high-score screen.
#pragma once

#include <string>

#include "game/shell/my_form_base.h"

namespace game {

class RankForm : public MyFormBase {
public:
    static constexpr int STATE_TOP = 0;
    static constexpr int PAGE_SCORE = 0;
    static constexpr int PAGE_MONEY = 1;

    RankForm();

    /// Notes the club's area and starting nine in the system save; the caller writes it.
    static void Set_highScoreWindowInfo();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override;

    /// False while the page's school name is still the placeholder.
    static bool HasRecord(int page);

private:
    void DrawBody(Graphics& g);
    void DrawTeam(Graphics& g);
    void DrawSchool(Graphics& g);
    void DrawValue(Graphics& g);

    int state_ = STATE_TOP;
    int page_ = PAGE_SCORE;
    int frame_ = 0;
};

}  // namespace game
