// A language and a country.
#pragma once

#include <string>
#include <utility>

namespace framework {

// A plain value: copies are independent, and two locales are the same when their texts are.
class JLocale {
public:
    JLocale() = default;
    // The texts are stored as given, without changing case, so "EN" and "en" make different
    // locales.
    JLocale(std::string language, std::string country)
        : language_(std::move(language)), country_(std::move(country)) {}

    /// The device's locale, or the preference "LANGUAGE_EMULATION" ("en-US") when a developer set it.
    static const JLocale& GetDefault();

    // The reference points into this object and must not be used after it is gone.
    const std::string& GetLanguage() const { return language_; }
    const std::string& GetCountry() const { return country_; }
    /// "ja-JP", or "ja" without a country.
    std::string ToString() const { return country_.empty() ? language_ : language_ + "-" + country_; }

    // Compares language and country, so UK and US differ although both have the language "en".
    bool operator==(const JLocale&) const = default;
    bool Equals(const JLocale& other) const { return *this == other; }

    // Only declared here, because the class is still incomplete at this point; the definitions
    // follow it.
    static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN, GERMANY,
        ITALIAN, ITALY, JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE, TAIWAN,
        TRADITIONAL_CHINESE, UK, US;

private:
    std::string language_;
    std::string country_;
};

// Being inline, these can stand in a header that many source files include and still be one object
// each.
inline const JLocale JLocale::CANADA{"en", "CA"};
inline const JLocale JLocale::CANADA_FRENCH{"fr", "CA"};
inline const JLocale JLocale::CHINA{"zh", "CN"};
inline const JLocale JLocale::CHINESE{"zh", ""};
inline const JLocale JLocale::ENGLISH{"en", ""};
inline const JLocale JLocale::FRANCE{"fr", "FR"};
inline const JLocale JLocale::FRENCH{"fr", ""};
inline const JLocale JLocale::GERMAN{"de", ""};
inline const JLocale JLocale::GERMANY{"de", "DE"};
inline const JLocale JLocale::ITALIAN{"it", ""};
inline const JLocale JLocale::ITALY{"it", "IT"};
inline const JLocale JLocale::JAPAN{"ja", "JP"};
inline const JLocale JLocale::JAPANESE{"ja", ""};
inline const JLocale JLocale::KOREA{"ko", "KR"};
inline const JLocale JLocale::KOREAN{"ko", ""};
// Equal to CHINA and SIMPLIFIED_CHINESE, so a comparison cannot tell the three apart. TAIWAN and
// TRADITIONAL_CHINESE are such a pair too.
inline const JLocale JLocale::PRC{"zh", "CN"};
inline const JLocale JLocale::ROOT{"", ""};
inline const JLocale JLocale::SIMPLIFIED_CHINESE{"zh", "CN"};
inline const JLocale JLocale::TAIWAN{"zh", "TW"};
inline const JLocale JLocale::TRADITIONAL_CHINESE{"zh", "TW"};
// The country code is "GB", so ToString gives "en-GB".
inline const JLocale JLocale::UK{"en", "GB"};
inline const JLocale JLocale::US{"en", "US"};

}  // namespace framework
