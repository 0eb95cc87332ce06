// Good or bad news. An event text is tab-separated pages of "kind&data&message", of which the first is shown.

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/event_scene.h"
#include "game/subwindow/core/window_kit.h"

namespace game {
namespace {

/// Throws when the page is malformed.
SubForm::EventPage ParsePage(const std::string& page, const SubForm::TextArgs& arg) {
    Vector<std::string> fields = StringUtil::Split(page, "&");
    for (std::string& field : fields) field = window_kit::FillPlaceholders(field, arg);
    return {JInteger::ParseInt(fields[0]), JInteger::ParseInt(fields[1]), fields[2]};
}

class EventScreen : public EventScene {
public:
    using EventScene::EventScene;

    void Update() override {
        if (!UpdateScene(Page().kind) && BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        constexpr MessageBox JAPANESE{158, 49, Graphics::ANCHOR_CENTER};
        constexpr MessageBox ENGLISH{158, 46, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE};
        DrawScene(g, Page().kind, Page().text, SubForm::Jp() ? JAPANESE : ENGLISH);
    }

private:
    const SubForm::EventPage& Page() const { return form_.eventPages_[form_.page_]; }
};

}  // namespace

std::shared_ptr<SubForm> SubForm::MakeEvent(const std::string& text, const TextArgs& arg) {
    try {
        auto form = std::make_shared<SubForm>(TYPE_EVENT);
        for (const std::string& page : StringUtil::Split(text, "\t"))
            form->eventPages_.Add(ParsePage(page, arg));
        // A kind that no page can have would open an empty window of the default type; show nothing instead.
        const int kind = form->eventPages_[0].kind;
        if (kind < EVENT_HAPPY || kind > EVENT_END)
            throw FormatException("Unknown event kind " + std::to_string(kind));
        return form;
    } catch (const std::exception& error) {
        Log::Info(error);
        return MakeWait(0);
    }
}

std::unique_ptr<SubScreen> MakeEventScreen(SubForm& form) {
    return std::make_unique<EventScreen>(form);
}

}  // namespace game
