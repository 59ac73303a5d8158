#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

class ContentLibrary;

// An object template from content: the parsed description of one object and its children.
class Template {
public:
    Template(std::string name, std::string file, nlohmann::json description)
        : name_(std::move(name)), file_(std::move(file)), description_(std::move(description)) {}

    // content/templates/<name>.json
    static const Template* Find(const std::string& name, ContentLibrary& library, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const nlohmann::json& description() const { return description_; }

private:
    std::string name_;
    std::string file_;
    nlohmann::json description_;
};

}  // namespace engine
