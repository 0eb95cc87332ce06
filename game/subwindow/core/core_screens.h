#pragma once
// The system windows. Each is defined in the file of its name.

#include <memory>

#include "framework/base/point.h"
#include "game/subwindow/core/sub_screen.h"

namespace framework {
class TextLayout;
}

namespace game {

std::unique_ptr<SubScreen> MakeTalkScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeDialogScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSaveScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeNewsScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeReportScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeEventScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMatchEventScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMainMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSubMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSaveMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeMatchMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeSchoolMenuScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeConfigScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeManualScreen(SubForm& form);
/// Sizes and styles the text of a manual page for the current language.
void SetUpManualPage(TextLayout& layout);
/// Sizes and styles the body of a news window.
void SetUpNewsPage(TextLayout& layout);
/// The lines that a laid-out news body takes.
int NewsLines(const TextLayout& layout);
/// Sizes and styles the text of a talk window's page.
void SetUpTalkPage(TextLayout& layout);
/// Where the body of a talk stands in the pixels of its window, and its size.
constexpr Point TALK_BODY_AT{18, 82}, TALK_BODY_SIZE{204, 113};
std::unique_ptr<SubScreen> MakeClearPointScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeFadeScreen(SubForm& form);
std::unique_ptr<SubScreen> MakeCueScreen(SubForm& form);

}  // namespace game
