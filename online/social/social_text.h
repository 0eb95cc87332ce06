// The texts of the friends and support screens in the current language. Their English is kept here, as
// these screens word it; a language pack still translates the Japanese through the common tables.
#pragma once

#include <string>

namespace online::social {

struct SocialText {
    /// The text in the current language.
    static std::string LT(const std::string& japanese);
    /// Then fills "<0>", "<1>"... with the tab-separated parts of `args`, once, left to right, so that a
    /// part holding a placeholder of its own is left as it is.
    static std::string LT(const std::string& japanese, const std::string& args);
    /// Fills the placeholders of an already translated text in one pass.
    static std::string Fill(const std::string& text, const std::string& args);
};

}  // namespace online::social
