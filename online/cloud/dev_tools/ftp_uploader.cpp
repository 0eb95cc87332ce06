#include "online/cloud/dev_tools/ftp_uploader.h"

#include <fstream>
#include <stdexcept>

#include "online/cloud/path_kit.h"
#include "platform/ftp_upload.h"

namespace online::cloud {

std::shared_ptr<platform::FtpUpload> FtpState::Request() const {
    const std::lock_guard lock(mutex_);
    return request;
}
void FtpState::Request(std::shared_ptr<platform::FtpUpload> value) {
    const std::lock_guard lock(mutex_);
    request = std::move(value);
}
std::string FtpState::FileName() const {
    const std::lock_guard lock(mutex_);
    return fileName;
}
void FtpState::FileName(std::string value) {
    const std::lock_guard lock(mutex_);
    fileName = std::move(value);
}
std::exception_ptr FtpState::OperationException() const {
    const std::lock_guard lock(mutex_);
    return operationException;
}
void FtpState::OperationException(std::exception_ptr value) {
    const std::lock_guard lock(mutex_);
    operationException = std::move(value);
}
UploadStepDelegate FtpState::StepProgressDelegate() const {
    const std::lock_guard lock(mutex_);
    return uploadProgressDelegate;
}
void FtpState::StepProgressDelegate(UploadStepDelegate value) {
    const std::lock_guard lock(mutex_);
    uploadProgressDelegate = std::move(value);
}
std::string FtpState::StatusDescription() const {
    const std::lock_guard lock(mutex_);
    return status;
}
void FtpState::StatusDescription(std::string value) {
    const std::lock_guard lock(mutex_);
    status = std::move(value);
}

std::shared_ptr<FtpState> AsynchronousFtpUpLoader::Upload(const std::string& _file, const std::string& _uri,
                                                          const std::string& _account,
                                                          const std::string& _pass,
                                                          UploadStepDelegate _stepDelegate) {
    state = std::make_shared<FtpState>();
    state->FileName(_file);
    state->StepProgressDelegate(std::move(_stepDelegate));
    const std::string address = _uri + "/" + PathKit::getFileName(_file);

    struct Source {
        std::ifstream file;
        int64_t sent = 0;
    };
    auto source = std::make_shared<Source>();
    source->file.open(_file, std::ios::binary);
    const std::weak_ptr<FtpState> weak = state;
    auto read = [source, weak, _file](uint8_t* buffer, size_t capacity) -> size_t {
        if (!source->file.is_open()) throw std::runtime_error("cannot open " + _file);
        source->file.read(reinterpret_cast<char*>(buffer),
                          static_cast<std::streamsize>(std::min<size_t>(capacity, CHUNK_BYTES)));
        const auto count = static_cast<size_t>(source->file.gcount());
        source->sent += static_cast<int64_t>(count);
        // After every read, the last one that finds nothing included.
        if (const auto progressState = weak.lock()) {
            if (const UploadStepDelegate progress = progressState->StepProgressDelegate())
                progress(source->sent);
        }
        return count;
    };
    auto done = [weak](const std::string& status, const std::string& error) {
        const auto finished = weak.lock();
        if (!finished) return;
        if (!error.empty()) {
            finished->OperationException(std::make_exception_ptr(std::runtime_error(error)));
            return;
        }
        finished->StatusDescription(status);
    };
    request = platform::FtpUpload::Store(address, _account, _pass, std::move(read), std::move(done));
    state->Request(request);
    return state;
}

void AsynchronousFtpUpLoader::Stop() {
    if (request) request->Abort();
}

}  // namespace online::cloud
