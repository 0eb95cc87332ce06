/*
 * Parses a shader's source text into blend, depth, stencil and colour state plus a fragment body
 * kept as text. The constructor feeds each line before `fragment` to `ReadSetting`, which hands
 * the values to small readers; whatever they don't recognise ends in `Reject`, which throws. The
 * fragment body is then searched for how it uses the texture.
 */
#include "platform/gpu/shader.h"

#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Reject(const std::string& line) {
    throw std::invalid_argument("bad shader setting: " + line);
}

BlendFactor ReadFactor(std::istream& words) {
    std::string name;
    words >> name;
    if (name == "Zero") return BlendFactor::Zero;
    if (name == "One") return BlendFactor::One;
    if (name == "SrcAlpha") return BlendFactor::SrcAlpha;
    if (name == "OneMinusSrcAlpha") return BlendFactor::OneMinusSrcAlpha;
    // A missing word leaves `name` empty and ends here too, so a blend line needs all four
    // factors.
    Reject(name);
}

Blending ReadBlending(const std::string& value) {
    std::istringstream words(value);
    std::string operation;
    words >> operation;
    if (operation != "add" && operation != "subtract") Reject(value);
    // Braces evaluate left to right, so the four calls take their words in the order of the
    // fields.
    return {true,
            operation == "subtract",
            ReadFactor(words),
            ReadFactor(words),
            ReadFactor(words),
            ReadFactor(words)};
}

StencilUse ReadStencil(const std::string& value) {
    if (value == "inside") return StencilUse::Inside;
    if (value == "write 0") return StencilUse::WriteZero;
    if (value == "write 1") return StencilUse::WriteOne;
    Reject(value);
}

bool ReadSwitch(const std::string& value) {
    if (value != "on" && value != "off") Reject(value);
    return value == "on";
}

}  // namespace

Shader::Shader(std::string_view source) {
    std::istringstream lines{std::string(source)};
    // The condition consumes the `fragment` line itself, so it never reaches `ReadSetting`.
    for (std::string line; std::getline(lines, line) && line != "fragment";) ReadSetting(line);
    std::getline(lines, fragment_, '\0');
    samplesTexture_ = fragment_.find("_MainTex") != std::string::npos;
    // Any other use of the coordinates or the sampler would see where a picture lies among others.
    std::string rest = fragment_;
    constexpr std::string_view SAMPLE = "texture(_MainTex, texcoord)";
    // Only this exact spelling is erased: `texture(_MainTex, texcoord) * vertexColor` leaves no
    // mention and passes, while `texcoord.yx` or different spacing leaves one and fails.
    for (size_t at; (at = rest.find(SAMPLE)) != std::string::npos;) rest.erase(at, SAMPLE.size());
    samplesAtTexcoordOnly_ =
        rest.find("texcoord") == std::string::npos && rest.find("_MainTex") == std::string::npos;
}

void Shader::ReadSetting(const std::string& line) {
    const size_t space = line.find(' ');
    // Each setting needs a space, so even a blank line before `fragment` is rejected.
    if (space == std::string::npos) Reject(line);
    const std::string key = line.substr(0, space);
    const std::string value = line.substr(space + 1);
    if (key == "shader") {
        name_ = value;
    } else if (key == "queue") {
        renderQueue_ = std::stoi(value);
    } else if (key == "blend") {
        blending = ReadBlending(value);
    } else if (key == "depth-test") {
        depthTest = ReadSwitch(value);
    } else if (key == "depth-write") {
        depthWrite = ReadSwitch(value);
    } else if (key == "color-write") {
        colorWrite = ReadSwitch(value);
    } else if (key == "stencil") {
        stencil = ReadStencil(value);
    } else {
        Reject(line);
    }
}

const Shader* Shader::Find(std::string_view name) {
    // Built once, at the first call, and kept until the program exits, so callers may hold the
    // returned pointers.
    static const Shader BUILT_IN[] = {
        Shader("shader Gui/Copy\n"
               "depth-test off\n"
               "fragment\n"
               "color = texture(_MainTex, texcoord);\n"),
        Shader("shader Gui/Texture\n"
               "depth-test off\n"
               "blend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\n"
               "fragment\n"
               "color = texture(_MainTex, texcoord) * vertexColor;\n"),
        Shader("shader Gui/Color\n"
               "depth-test off\n"
               "blend add SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha\n"
               "fragment\n"
               "color = vertexColor;\n"),
    };
    for (const Shader& shader : BUILT_IN) {
        if (shader.Name() == name) return &shader;
    }
    return nullptr;
}

}  // namespace platform
