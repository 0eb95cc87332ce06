#include "framework/base/j_time_zone.h"

#include <utility>

#include "framework/native/java_plugin.h"

namespace framework {

JTimeZone::JTimeZone(std::string id) : id_(std::move(id)), timezone_(JavaPlugin::GetUtcOffset(id_)) {}

JTimeZone JTimeZone::GetDefault() {
    return JTimeZone(JavaPlugin::GetDefaultTimeZone());
}

}  // namespace framework
