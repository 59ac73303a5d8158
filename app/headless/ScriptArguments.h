#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/headless/ScriptTokenizer.h"
#include "engine/inspect/Inspector.h"

// The arguments of one script command, read by position and converted. The first argument
// that is wrong is remembered as the error; later reads return a default.
class ScriptArguments {
public:
    explicit ScriptArguments(std::span<const ScriptToken> tokens) : tokens_(tokens) {}

    std::size_t size() const { return tokens_.size(); }

    // Reading
    std::string Name(std::size_t i);  // a bare word or a quoted string: object paths, scene and value names
    std::string Text(std::size_t i);  // a quoted string only
    float Float(std::size_t i);
    double Double(std::size_t i);
    int Int(std::size_t i);
    std::uint64_t Unsigned(std::size_t i);
    engine::InspectValue Value(std::size_t i);  // a number, true, false or a quoted string

    // Errors
    void Require(bool condition, const std::string& reason);
    const std::string& error() const { return error_; }

private:
    template <class Number>
    Number ReadNumber(std::size_t i, const char* what);
    void Fail(std::string reason);

    std::span<const ScriptToken> tokens_;
    std::string error_;
};
