// How the rest of the program opens the store's screens.
#pragma once

#include <functional>

#include "online/store/store_forward.h"

namespace online::store {

/// The confirmation of one product, as the title's and the banner's ad-removal buttons open it.
void PushBillingItemForm(int itemId);
/// The title's ad-removal button, while ad removal is not owned; true when drawn.
bool DrawAdRemovalButton(Graphics& g, int x, int y, int w, int h);
/// The title's language button; see LanguageForm.
void DrawLanguageButton(Graphics& g, std::function<void()> onChanged, int anchor);
bool OnLanguageButtonTouch(const TouchEvent& e);

}  // namespace online::store
