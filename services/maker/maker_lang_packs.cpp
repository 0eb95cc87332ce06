/*
 * Takes in the language packs that the game uploads, lends recent ones back to it and serves pages
 * about them to browsers. One handler on the script's path tells the callers apart: a request with
 * the parameter "_1" goes to LangPacks::Serve, which knows the modes lib, check and set, and the
 * others go to Download or Page. They share one table, keyed by file name and the hash that the
 * client sends, so a file can have several packs, of which the pages and downloads take the
 * newest. The other routes return fixed pages.
 */
#include "services/maker/maker_lang_packs.h"

#include <httplib.h>

#include <cctype>
#include <memory>

#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "services/database.h"
#include "services/host.h"
#include "services/maker/maker_accounts.h"
#include "services/maker/maker_request.h"

namespace services {
namespace {

using framework::Vector;

const char* const SCHEMA =
    "CREATE TABLE IF NOT EXISTS maker_lang_packs (file TEXT NOT NULL, version INTEGER NOT NULL, "
    "hash INTEGER NOT NULL, language TEXT NOT NULL, text TEXT NOT NULL, user_id TEXT NOT NULL, "
    "received INTEGER NOT NULL DEFAULT (strftime('%s')), PRIMARY KEY (file, hash))";

constexpr const char* SCRIPT = "/com/cgi/langpack.php";
constexpr size_t MAX_FILE_NAME = 128;
constexpr size_t MAX_PACK_BYTES = 4 * 1024 * 1024;
constexpr int MAX_LIBRARY_PACKS = 20;

const char* const HELP_PAGE = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Language packs</title></head>
<body>
<h1>Language packs</h1>
<p>A language pack is a text file that puts every line of the game into another language.</p>
<ol>
<li>On the title screen, open the language button and choose "Make a pack from English" or "Make a pack
from Japanese". The game uploads a template with every text it shows, and this page lists it.</li>
<li>Open the template in a spreadsheet or a text editor and write your translation beside each line.
Keep the number at the start of each line as it is.</li>
<li>Put the finished file on any web address, open the language button again and enter that address.
The game downloads the pack and switches to it at once.</li>
</ol>
<p>To go back, choose one of the built-in languages from the same list. They work without a connection.</p>
</body></html>
)";

const char* const TERMS_PAGE_EN = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Terms of purchase</title></head>
<body>
<h1>Terms of purchase</h1>
<p>Coins and the removal of adverts are sold only inside the game. This copy of the game reaches no store,
so nothing is ever charged.</p>
<p>Coins belong to the game they were bought in and cannot be exchanged for money.</p>
</body></html>
)";

const char* const TERMS_PAGE_JA = R"(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>購入規約</title></head>
<body>
<h1>購入規約</h1>
<p>コインと広告の非表示はゲームの中だけで販売されます。このゲームはストアにつながらないため、料金はかかりません。</p>
<p>コインは購入したゲームの中でのみ使え、お金には換えられません。</p>
</body></html>
)";

// The result is built in a second string, so an ampersand that a replacement adds is not escaped
// again. Single quotes pass unchanged, so the result fits text and double-quoted attributes.
std::string Html(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// Every byte but a letter or a digit as "%" and two hexadecimal digits.
std::string PercentEncoded(const std::string& text) {
    constexpr const char* HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // The cast comes first because char may be signed: isalnum is undefined for negative
        // values other than EOF, and the shift below would give a negative index. A space becomes
        // %20 and the byte 0xE3 becomes %E3.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0xF];
        }
    }
    return encoded;
}

// Returns the name unchanged, so that a caller can check and take it in one expression. An empty
// name, one over 128 bytes, or one with a tab or line break ends the request with a refusal.
std::string FileName(const std::string& file) {
    if (file.empty() || file.size() > MAX_FILE_NAME || file.find_first_of("\r\n\t") != std::string::npos) {
        throw MakerRefusal{MAKER_ERROR_PARAM_NG, "The pack needs a file name of at most 128 characters."};
    }
    return file;
}

/// The "@language" line of a pack's header, lower case; "" when it has none.
std::string PackLanguage(const std::string& text) {
    for (const std::string& line : framework::StringUtil::Split(text, "\n")) {
        const size_t comma = line.find(',');
        // The header is the run of lines at the top that start with "@" and hold a comma. The
        // first other line ends the search, so the translated lines are not searched for a
        // language.
        if (comma == std::string::npos || !line.starts_with('@')) break;
        if (framework::StringEx::ToLowerCase(framework::StringEx::Trim(line.substr(0, comma))) ==
            "@language") {
            std::string code =
                framework::StringEx::ToLowerCase(framework::StringEx::Trim(line.substr(comma + 1)));
            std::erase(code, '"');
            // Only the part before the region is kept, after quotes are removed: "pt-BR" in the
            // header is stored as pt. A code without a dash or underscore is kept whole.
            return code.substr(0, code.find_first_of("-_"));
        }
    }
    return "";
}

// Keeps its packs in the database alone. The database and the accounts are held by reference and
// must outlive it.
class LangPacks {
public:
    LangPacks(Database& db, MakerAccounts& accounts) : db_(db), accounts_(accounts) { db_.Execute(SCHEMA); }

    void Serve(const MakerRequest& request, httplib::Response& response) {
        const std::string mode = request.Required("mode");
        // The library is answered before the user is looked up, so it works without a login; check
        // and set do not.
        if (mode == "lib") return ReplyParts(response, Library(request.Param("lang").value_or("")));
        const auto user = accounts_.Find(request.UserId());
        if (!user) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Please log in again."};
        const std::string file = FileName(request.Required("file"));
        const int64_t version = request.Number("ver", 0);
        const int64_t hash = request.Number("hash", 0);
        if (mode == "check") {
            const bool known =
                db_.QueryValue("SELECT 1 FROM maker_lang_packs WHERE file = ?1 AND hash = ?2", {file, hash})
                    .has_value();
            // "1" tells the client that no pack with this file name and hash is stored, "0" that
            // there is one. The text itself is not compared.
            return ReplyOk(response, known ? "0" : "1");
        }
        if (mode != "set") throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Unknown language-pack mode."};
        const framework::Bytes& body = request.Body();
        if (body.empty() || body.size() > MAX_PACK_BYTES) {
            throw MakerRefusal{MAKER_ERROR_PARAM_NG, "A language pack must hold between 1 byte and 4 MB."};
        }
        const std::string text(body.begin(), body.end());
        // Sending a known file and hash again renews the text and the time, which makes the pack
        // the newest once more. Version, language and uploader stay those of the first upload. A
        // new hash adds a row beside the older packs.
        db_.Execute(
            "INSERT INTO maker_lang_packs (file, version, hash, language, text, user_id) VALUES (?1, ?2, ?3, "
            "?4, ?5, ?6) ON CONFLICT (file, hash) DO UPDATE SET text = excluded.text, "
            "received = strftime('%s')",
            {file, version, hash, PackLanguage(text), text, user->userId});
        ReplyOk(response);
    }

    /// The pack's page: what it is and where to download it.
    std::string Page(const std::string& file, const std::optional<std::string>& second) {
        std::string rows;
        for (const std::string& name :
             second ? Vector<std::string>{file, *second} : Vector<std::string>{file}) {
            // Stored names are compared with their ordinary and ideographic spaces taken out, so
            // "My Pack.csv" is found as "MyPack.csv". The asked name is not changed and must come
            // without spaces.
            const auto found = db_.Query(
                "SELECT version, language, length(text) FROM maker_lang_packs WHERE replace(replace(file, "
                "' ', ''), '\u3000', '') = ?1 ORDER BY received DESC LIMIT 1",
                {name});
            // A name without a pack gets its own line, so that the other one on the page is still
            // shown.
            if (found.empty()) {
                rows += "<li>" + Html(name) + ": not uploaded yet</li>\n";
                continue;
            }
            // The name is encoded twice over in different ways: percent signs for the link's query
            // and HTML escapes for the visible text.
            rows += "<li><a href=\"" + std::string(SCRIPT) + "?download=" + PercentEncoded(name) + "\">" +
                    Html(name) + "</a>, version " + std::to_string(AsInteger(found[0][0])) + ", language " +
                    Html(AsText(found[0][1])) + ", " + std::to_string(AsInteger(found[0][2])) +
                    " bytes</li>\n";
        }
        return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Language "
               "pack</title></head><body>\n"
               "<h1>Language pack</h1>\n<ul>\n" +
               rows + "</ul>\n</body></html>\n";
    }

    // Finds the pack by the same rule as Page, so that a link there leads to the pack described
    // beside it. The two queries must change together.
    std::optional<std::string> Download(const std::string& file) {
        const auto text = db_.QueryValue(
            "SELECT text FROM maker_lang_packs WHERE replace(replace(file, ' ', ''), '\u3000', '') = ?1 "
            "ORDER BY received DESC LIMIT 1",
            {file});
        if (!text) return std::nullopt;
        return AsText(*text);
    }

private:
    /// The newest packs in the asked language, whose lines a new template borrows.
    Vector<framework::Bytes> Library(const std::string& locale) {
        std::string language = locale;
        // Cuts the region off and lowers the case, so that "en-US" finds the packs that
        // PackLanguage filed under "en".
        if (const size_t dash = language.find('-'); dash != std::string::npos) language.resize(dash);
        language = framework::StringEx::ToLowerCase(language);
        Vector<framework::Bytes> parts;
        for (const Row& row :
             db_.Query("SELECT text FROM maker_lang_packs WHERE language = ?1 ORDER BY received DESC "
                       "LIMIT ?2",
                       {language, MAX_LIBRARY_PACKS})) {
            // Each pack is a part of its own, newest first, with at most 20 in a reply.
            parts.Add(framework::StringEx::GetBytes(AsText(row[0])));
        }
        return parts;
    }

    Database& db_;
    MakerAccounts& accounts_;
};

void ServeHtml(httplib::Server& web, const std::string& pattern, const char* page) {
    // The handler keeps the pointer and not a copy of the text, so the page must live as long as
    // the server, as a string literal does.
    web.Get(pattern, [page](const httplib::Request&, httplib::Response& response) {
        response.set_content(page, "text/html; charset=utf-8");
    });
}

}  // namespace

void StartMakerLangPacks(Host& host) {
    const auto accounts = std::make_shared<MakerAccounts>(host.Db());
    const auto packs = std::make_shared<LangPacks>(host.Db(), *accounts);
    // The handler captures both pointers because the packs refer to the accounts without owning
    // them.
    const auto script = [accounts, packs](const httplib::Request& request, httplib::Response& response) {
        // This test has to come first, since check and set also use a parameter named "file",
        // which would otherwise lead to the page for browsers.
        if (request.has_param("_1")) {
            return services::Serve(
                request, response,
                [&](const MakerRequest& maker, httplib::Response& reply) { packs->Serve(maker, reply); });
        }
        // Tested before "file", so a request with both gets the pack itself and not its page.
        if (request.has_param("download")) {
            const auto text = packs->Download(request.get_param_value("download"));
            if (!text) {
                response.status = 404;
                return response.set_content("No such language pack.", "text/plain; charset=utf-8");
            }
            return response.set_content(*text, "text/csv; charset=utf-8");
        }
        if (request.has_param("file")) {
            const std::optional<std::string> second =
                request.has_param("file2") ? std::optional(request.get_param_value("file2")) : std::nullopt;
            return response.set_content(packs->Page(request.get_param_value("file"), second),
                                        "text/html; charset=utf-8");
        }
        response.status = 400;
        response.set_content("Name a language pack with file=.", "text/plain; charset=utf-8");
    };
    host.Web().Get(SCRIPT, script);
    host.Web().Post(SCRIPT, script);
    ServeHtml(host.Web(), "/language_pack_en.html", HELP_PAGE);
    // The path is a regular expression: whatever digits follow "gm", the same page is returned.
    // The Japanese page has the path without "/en".
    ServeHtml(host.Web(), R"(/android/en/policy/app_gm\d+_kiyaku\.html)", TERMS_PAGE_EN);
    ServeHtml(host.Web(), R"(/android/policy/app_gm\d+_kiyaku\.html)", TERMS_PAGE_JA);
}

}  // namespace services
