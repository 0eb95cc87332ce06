// The developers' FTP uploader: sends one local file to a server folder and keeps the progress and outcome
// of the upload in its state, which the transfer's worker writes.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {
class FtpUpload;
}

namespace online::cloud {

/// Receives the number of bytes sent so far.
using UploadStepDelegate = std::function<void(int64_t bytesSent)>;

/// The progress record of one upload. The worker writes it; readers on other threads take the lock.
class FtpState {
public:
    std::shared_ptr<platform::FtpUpload> Request() const;
    void Request(std::shared_ptr<platform::FtpUpload> request);
    std::string FileName() const;
    void FileName(std::string fileName);
    /// None while all goes well.
    std::exception_ptr OperationException() const;
    void OperationException(std::exception_ptr failure);
    UploadStepDelegate StepProgressDelegate() const;
    void StepProgressDelegate(UploadStepDelegate progress);
    /// The server's status text after the upload.
    std::string StatusDescription() const;
    void StatusDescription(std::string status);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<platform::FtpUpload> request;
    std::string fileName;
    std::exception_ptr operationException;
    UploadStepDelegate uploadProgressDelegate;
    std::string status;
};

class AsynchronousFtpUpLoader {
public:
    /// Bytes read from the file at a time.
    static constexpr int CHUNK_BYTES = 2048;

    /// Starts uploading `_file` to the folder `_uri` and returns the new state at once.
    std::shared_ptr<FtpState> Upload(const std::string& _file, const std::string& _uri,
                                     const std::string& _account, const std::string& _pass,
                                     UploadStepDelegate _stepDelegate);
    /// Aborts the running request.
    void Stop();
    const std::shared_ptr<FtpState>& State() const { return state; }

private:
    std::shared_ptr<platform::FtpUpload> request;
    std::shared_ptr<FtpState> state;
};

}  // namespace online::cloud
