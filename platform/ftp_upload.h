#pragma once

// One upload of a local file to a server by FTP's STOR, on a worker. The bytes come from a reader that the
// caller gives, so the caller sees each chunk as it goes; the server's last reply line is reported at the
// end. Any address that libcurl can store to works, file:// included.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class FtpUpload {
public:
    /// Fills up to `capacity` bytes and answers how many; 0 at the end of the file. A throw aborts.
    using Reader = std::function<size_t(uint8_t* buffer, size_t capacity)>;
    /// On the worker: the server's last reply line, and an empty error on success.
    using Done = std::function<void(const std::string& status, const std::string& error)>;

    /// Starts the upload at once and returns; `done` runs on the worker when it ends.
    static std::shared_ptr<FtpUpload> Store(const std::string& url, const std::string& account,
                                            const std::string& password, Reader read, Done done);
    /// Ends the transfer at its next step; `done` then reports the abort.
    void Abort() { aborted_ = true; }

private:
    void Run(const std::string& url, const std::string& account, const std::string& password);

    Reader read_;
    Done done_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace platform
