// How every script of the maker's services reads a request and frames its answer. The query of a request
// is scrambled into "_1", with "_2" its digest and "_3" the digest of the body; the answer starts with "OK"
// and a line feed, or is an error report of a code line and a message line.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace services {

/// The error codes that the scripts answer with.
enum MakerError {
    MAKER_ERROR_NG = 1,
    MAKER_ERROR_CHECK_SUM = 3,
    MAKER_ERROR_PARAM_MISSING = 5,
    MAKER_ERROR_PARAM_NG = 6,
    MAKER_ERROR_DB_QUERY = 104,
};

/// A request that the script refuses, with the code and the message of its error report.
struct MakerRefusal {
    int code;
    std::string message;
};

class MakerRequest {
public:
    /// Unscrambles the query and checks both digests; throws MakerRefusal when either is wrong.
    explicit MakerRequest(const httplib::Request& request);

    /// The value of a parameter of the unscrambled query, or of the plain one; none when absent.
    std::optional<std::string> Param(const std::string& name) const;
    /// Throws MakerRefusal (parameter missing) when absent or empty.
    std::string Required(const std::string& name) const;
    /// A decimal parameter; `fallback` when absent, MakerRefusal when it is no number.
    int64_t Number(const std::string& name, int64_t fallback) const;
    /// The body without the end mark that the client's HTTP layer may add.
    const framework::Bytes& Body() const { return body_; }

    /// The user that the login gave this id, checked by the caller against its table.
    std::string UserId() const { return Param("userid").value_or(""); }

private:
    std::map<std::string, std::string> params_;
    framework::Bytes body_;
};

/// Answers "OK", a line feed and the body.
void ReplyOk(httplib::Response& response, const framework::Bytes& body = {});
void ReplyOk(httplib::Response& response, const std::string& body);
/// Answers a run of length-prefixed parts.
void ReplyParts(httplib::Response& response, const framework::Vector<framework::Bytes>& parts);
/// Answers the error report; '|' in the message stands for a line break.
void ReplyError(httplib::Response& response, int code, const std::string& message);

/// Runs a script, turning a refusal or any other failure into its error report.
template <typename Script>
void Serve(const httplib::Request& request, httplib::Response& response, Script&& script) {
    try {
        const MakerRequest parsed(request);
        script(parsed, response);
    } catch (const MakerRefusal& refusal) {
        ReplyError(response, refusal.code, refusal.message);
    } catch (const std::exception& e) {
        ReplyError(response, MAKER_ERROR_NG, std::string("The service could not answer: ") + e.what());
    }
}

/// The path of a script in the maker's CGI folder, as a route pattern: "/android/gm107/cgi/" + name.
std::string MakerCgiRoute(const std::string& name);

}  // namespace services
