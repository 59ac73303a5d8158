#include "sdk/core/ServiceSettings.h"

#include <optional>

#include "engine/system/AppPaths.h"
#include "engine/system/FileRead.h"
#include "engine/system/Log.h"

namespace sdk {
namespace {

constexpr double kMaxLatencySeconds = 60;

std::optional<nlohmann::json> ReadObject(const std::string& path, const std::string& fileName) {
    const engine::FileReadResult file = engine::ReadBoundedFile(path);
    if (!file.bytes) {
        // A missing file is expected, as Load tries two places. Other faults are logged, and Load
        // goes on to the next path either way.
        if (file.fault != engine::FileReadFault::Missing)
            engine::Log::Warning("settings " + fileName + ": cannot read " + path + " (" + file.error + ")");
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw. Valid
    // JSON such as [1, 2] is refused too, since settings are looked up by key.
    nlohmann::json values = nlohmann::json::parse(*file.bytes, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        engine::Log::Warning("settings " + fileName + ": " + path + " is not a JSON object; passed over");
        return std::nullopt;
    }
    return values;
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::string& fileName) {
    // The data directory comes first and the files are not merged: a key left out there gets its
    // default, even if the content directory's file has it.
    for (const std::string& path :
         {engine::AppPaths::DataFile(fileName), engine::AppPaths::ContentDirectory() + "/settings/" + fileName})
        if (auto values = ReadObject(path, fileName)) return ServiceSettings(std::move(*values), fileName);
    engine::Log::Warning("settings " + fileName + ": none found; the service runs on its defaults");
    return ServiceSettings(nlohmann::json::object(), fileName);
}

ServiceSettings::ServiceSettings(nlohmann::json values, std::string source)
    : values_(std::move(values)), source_(std::move(source)) {}

// The kind test is passed as a member pointer, so one lookup serves every type. A JSON null counts
// as the wrong kind. The result points into values_ and must not outlive this object.
const nlohmann::json* ServiceSettings::Find(const std::string& key, bool (nlohmann::json::*isKind)() const noexcept,
                                            const char* kindName) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    if (((*found).*isKind)()) return &*found;
    engine::Log::Warning("settings " + source_ + ": \"" + key + "\" must be " + kindName + "; its default is used");
    return nullptr;
}

double ServiceSettings::Number(const std::string& key, double fallback, double min, double max) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_number, "a number");
    if (!value) return fallback;
    const double number = value->get<double>();
    // Both limits are allowed, and a value outside is replaced, not clamped: with 0 to 60 and a
    // fallback of 0.5, 90 gives 0.5.
    if (number >= min && number <= max) return number;
    engine::Log::Warning("settings " + source_ + ": \"" + key + "\" must be from " + std::to_string(min) + " to " +
                         std::to_string(max) + "; its default is used");
    return fallback;
}

double ServiceSettings::Latency(double fallback) const { return Number("latency", fallback, 0, kMaxLatencySeconds); }

bool ServiceSettings::Flag(const std::string& key, bool fallback) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_boolean, "true or false");
    return value ? value->get<bool>() : fallback;
}

std::string ServiceSettings::Text(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_string, "a string");
    return value ? value->get<std::string>() : fallback;
}

ServiceSettings ServiceSettings::Section(const std::string& key) const {
    const nlohmann::json* value = Find(key, &nlohmann::json::is_object, "an object");
    // A missing section becomes an empty object, so its lookups all give their fallbacks. The
    // section holds its own copy of the values, and the longer source makes warnings name it, as
    // in "ads.json: banner".
    return ServiceSettings(value ? *value : nlohmann::json::object(), source_ + ": " + key);
}

}  // namespace sdk
