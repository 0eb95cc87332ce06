// One recommended app of the maker under the title "オススメアプリ情報": its banner, its explanation revealed
// in steps, and the command "タイトル画面へ" below. Choosing the app opens its page; the command closes the
// form. The entries are the house adverts that the line-up picked for showing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "framework/online/lineup_manager.h"
#include "game/shell/my_form_base.h"

namespace legacy::screens {

class RecommendedAppForm : public game::MyFormBase {
public:
    static constexpr int FORMID_LINEUP = 903;
    static constexpr int TYPE_MAIN = 0;
    static constexpr const char* LAYOUT_PACK = "lineup_layout.dat";

    RecommendedAppForm() : MyFormBase(FORMID_LINEUP) {}
    explicit RecommendedAppForm(int type) : MyFormBase(FORMID_LINEUP), type_(type) {}

    /// With no advert to show the form closes itself at once.
    bool Init() override;
    bool Update() override;
    void Draw(framework::Graphics& g) override;
    bool Resume() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override { return "LineupForm:" + std::to_string(type_); }

    void SetSoftlabel();
    framework::Rectangle DrawCommand(framework::Graphics& g, const std::string& str, int x, int y, int anchor,
                                     bool active, int margin, bool cursor);
    /// Whether the layout pack is loaded; it lives from Init to Finish.
    static bool IsLayoutLoaded() { return resLineupLayout_ != nullptr; }

    int type_ = TYPE_MAIN;
    /// 0 .. n - 1 an entry, n the command.
    int select_ = 0;
    int loopCounter_ = 0;
    int frame_ = 0;
    std::vector<framework::LineupPtr> linups_;
    std::unique_ptr<framework::TextLayout> lay_;
    /// The visible heights of the text box at each reveal step.
    std::vector<int> clip_;
    /// False while the text is revealed; true once input is taken.
    bool push_ = false;

private:
    int Count() const { return static_cast<int>(linups_.size()); }
    void LayOut(int top);
    void DrawReveal(framework::Graphics& g, int ox, int top);
    void DrawCommandButton(framework::Graphics& g, int ox, int top);

    static inline std::unique_ptr<framework::ResourceManager> resLineupLayout_;
};

}  // namespace legacy::screens
