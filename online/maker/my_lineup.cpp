/*
 * Creates the line-up on the first request and registers it, under a lock so that simultaneous
 * first callers share one object.
 */
#include "online/maker/my_lineup.h"

#include <mutex>

namespace online::maker {
namespace {

std::mutex instanceLock;

}  // namespace

MyLineup& MyLineup::GetInstance() {
    const std::lock_guard lock(instanceLock);
    if (!instance_) {
        instance_.reset(new MyLineup());
        Register(instance_.get());
    }
    return *instance_;
}

}  // namespace online::maker
