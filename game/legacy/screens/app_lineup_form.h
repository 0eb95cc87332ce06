// The maker's other apps as a scrolling list of three framed rows under the heading "オルヴェインニュース".
// On Android the decide key opens a row's link at once; elsewhere a dialog with "サイトへ行く" comes first.
// Drawn in a layout of 320 x 320 units mapped onto a 240 x 240 square in the middle of the screen.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/legacy/screens/app_lineup_catalogue.h"
#include "game/shell/my_form_base.h"

namespace legacy::screens {

class AppLineupForm : public game::MyFormBase {
public:
    static constexpr int FORM_ID = 1;
    static constexpr int STATE_SELECT = 0;
    static constexpr int STATE_DIALOG = 1;
    static constexpr int SHOW_MAX = 3;
    /// Where the app store's pages are, off Android; a setting.
    static inline std::string appStoreHost = "https://apps.apple.com";
    /// The maker's portal site, off Android; a setting.
    static inline std::string siteUrl = "https://www.example.com/";

    AppLineupForm() : MyFormBase(FORM_ID) {}

    bool Init() override;
    bool Update() override;
    void Draw(framework::Graphics& g) override;
    bool Resume() override { return true; }
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override { return "LineupForm:" + std::to_string(state_); }

    void ChangeState(int state);
    void ScrollControl(int num, int showMax);
    void ScrollUpdate(int num, int showMax) { ScrollUpdate(num, showMax, focus_); }
    void ScrollUpdate(int num, int showMax, int value);

    /// Thumb top and length of a scroll bar, or nothing when it has no length.
    static std::optional<std::array<int, 2>> DrawVerticalScroll(framework::Graphics& g, int x, int y, int w,
                                                                int h, int value, int maximum,
                                                                int largeChange, bool touch);
    /// The link a chosen record leads to off Android, or nothing.
    static std::optional<std::string> DialogLink(const AppLineupCatalogue::LineupObj& record, bool android);

    int state_ = STATE_SELECT;
    int focus_ = 0;
    int scroll_ = 0;
    int animFrame1_ = 0;
    int animFrame2_ = 0;

private:
    static int RecordCount();
    const AppLineupCatalogue::LineupObj* Focused() const;
    void Render(framework::Graphics& g);
    void DrawRows(framework::Graphics& g);
    void DrawDialog(framework::Graphics& g);
};

}  // namespace legacy::screens
