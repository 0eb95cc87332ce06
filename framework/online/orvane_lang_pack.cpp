// OrvaneBase: sharing players' language packs through the maker's common server.
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_locale.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/online/orvane_base.h"

namespace framework {
namespace {

constexpr const char* LANG_PACK_CGI = "com/cgi/langpack.php";

/// A pack's name in the address of its page, which keeps no blanks.
std::string WithoutSpaces(std::string name) {
    name = StringUtil::Replace(name, "\u3000", "");
    std::erase(name, ' ');
    return name;
}

}  // namespace

bool OrvaneBase::ConnectLangPackCheck(const std::string& file, int ver, int hash) {
    const std::string cgi = GetCommonServer() + LANG_PACK_CGI + MakeQuery("mode", "check") +
                            MakeQuery("file", file) + MakeQuery("ver", ver) + MakeQuery("hash", hash);
    const std::optional<Bytes> reply = Connect(cgi);
    if (!reply) throw IOException("the language-pack check has no answer");
    return JInteger::ParseInt(StringUtil::Split(JString::New(*reply), "\n")[0]) == 1;
}

void OrvaneBase::ConnectLangPackSet(const std::string& file, int ver, int hash, const std::string& data) {
    const std::string cgi = GetCommonServer() + LANG_PACK_CGI + MakeQuery("mode", "set") +
                            MakeQuery("file", file) + MakeQuery("ver", ver) + MakeQuery("hash", hash);
    Connect(cgi, StringEx::GetBytes(data));
}

void OrvaneBase::ConnectLangPackWeb(const std::string& file, const std::optional<std::string>& copyFile) {
    std::string url = GetCommonServer() + LANG_PACK_CGI + "?file=" + WithoutSpaces(file);
    if (copyFile) url += "&file2=" + WithoutSpaces(*copyFile);
    Canvas::OpenBrowser(url);
}

Vector<Bytes> OrvaneBase::ConnectLangPackLib() {
    const std::string cgi = GetCommonServer() + LANG_PACK_CGI + MakeQuery("mode", "lib") +
                            MakeQuery("lang", JLocale::GetDefault().ToString());
    return Connect(cgi, true);
}

}  // namespace framework
