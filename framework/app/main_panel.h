// The name-entry panel: it explains why a text is refused and opens again until one is accepted or the user
// backs out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/canvas.h"
#include "framework/app/fep_panel.h"
#include "framework/base/array.h"

namespace framework {

class MainPanel : public FepPanel {
public:
    /// Receives the accepted text, or nothing when the user backed out.
    using OnFinishMethod = std::function<void(const std::optional<std::string>& result)>;

    MainPanel() = default;
    MainPanel(const std::string& label, const std::string& defaultText, int maxLength,
              int inputMode = TextBox::MODE_TEXT, const std::optional<std::string>& itemName = {});

    /// `maxLength` is in width units: a full-width character counts 2.
    void Init(const std::string& label, const std::string& defaultText, int maxLength,
              int inputMode = TextBox::MODE_TEXT, const std::optional<std::string>& itemName = {});
    void SetItemName(const std::string& name) { itemName_ = name; }
    /// In pixels of the default font.
    static int GetStringWidth(const std::string& str);

    /// Blocks until the panel has ended.
    virtual std::optional<std::string> Show(Canvas& canvas);
    /// Returns at once; the top form is not updated until the panel has ended.
    virtual void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
    void ComponentAction(Component* c, int type, int param) override;

    std::shared_ptr<Label> lbl1;
    std::shared_ptr<TextBox> txtBox;
    std::shared_ptr<Button> btn;
    std::shared_ptr<Button> btn2;
    Canvas* bkCanvas_ = nullptr;
    int maxLength_ = 0;
    int maxWidth_ = 0;                  ///< of maxLength_ letters "w"
    std::string prohibition_ = "/|<>";  ///< refused ASCII characters
    std::string itemName_ = "名前";
    bool endMark_ = true;
    bool trim_ = false;
    int inputMode_ = TextBox::MODE_TEXT;
    bool end_ = false;
    std::optional<std::string> result_;
    std::string defaultText_;   ///< what the field starts with
    std::string originalText_;  ///< the default text before it was cut to fit

private:
    std::string FittingPrefix(const std::string& text) const;
    std::optional<std::string> Refusal(const std::string& text) const;
    void Decide();

    Array<Canvas::SoftLabel, Canvas::SOFT_KEY_COUNT> bkSoftLabels_ = {};
    OnFinishMethod onFinishMethod_;
    bool blocking_ = false;
};

}  // namespace framework
