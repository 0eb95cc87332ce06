#include <fmt/format.h>

#include "framework/base/log.h"
#include "framework/graphics/image.h"
#include "framework/graphics/material.h"

namespace framework {

namespace {

std::string NameOf(const Image& image) {
    return image.GetName().empty() ? "unknown" : image.GetName();
}

std::string NameOf(const Material& material) {
    const std::string name = fmt::format("{} {}", material.RenderQueue(), material.GetShader().Name());
    const auto image = material.GetImage();
    return image ? name + " : " + NameOf(*image) : name;
}

}  // namespace

void Log::AddLogDrawCall(std::string_view name, int count) {
    drawCallLog_[std::string(name)] += count;
}

void Log::AddLogDrawCall(const Image* image, int count) {
    AddLogDrawCall(image ? NameOf(*image) : "null", count);
}

void Log::AddLogDrawCall(const Material* material, int count) {
    AddLogDrawCall(material ? NameOf(*material) : "null", count);
}

Log::DrawCallTally& Log::EndLogDrawCall() {
    IsLoggingDrawCall = false;
    return drawCallLog_;
}

}  // namespace framework
