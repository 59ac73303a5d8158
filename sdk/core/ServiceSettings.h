#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

// The settings of an outside service's stand-in: the JSON object in content/settings/FILE, or
// in the data directory's FILE where the player or a test put one. A file that cannot be read
// or is not an object is named in the log and passed over for the next. A value of the wrong
// kind or out of its range is named in the log and replaced by its default.
class ServiceSettings {
public:
    static ServiceSettings Load(const std::string& fileName);

    // Values
    double Number(const std::string& key, double fallback, double min, double max) const;
    bool Flag(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // "latency": how long the service takes to answer, in seconds, from none to a minute.
    double Latency(double fallback) const;
    // A nested object (empty when absent), read with the same rules.
    ServiceSettings Section(const std::string& key) const;
    const nlohmann::json& values() const { return values_; }

    const std::string& source() const { return source_; }  // "ads.json", "ads.json: rewarded"

private:
    ServiceSettings(nlohmann::json values, std::string source);
    const nlohmann::json* Find(const std::string& key, bool (nlohmann::json::*isKind)() const noexcept,
                               const char* kindName) const;

    nlohmann::json values_;
    std::string source_;
};

}  // namespace sdk
