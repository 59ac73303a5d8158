#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/render/GlApi.h"

// A linked vertex and fragment shader pair. The sources are written in GLSL ES 3.00 without a
// version line; the line is chosen by the context's dialect.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Building; false with the compiler's or linker's message.
    bool Build(gl::Dialect dialect, std::string_view vertexBody, std::string_view fragmentBody, std::string& error);
    // The version line and the precision defaults that both dialects accept.
    static std::string WithVersionLine(gl::Dialect dialect, std::string_view body);

    // Using
    void Use() const { gl::UseProgram(program_); }
    GLint Location(const char* uniform);  // -1 for a uniform the program does not have

private:
    GLuint Compile(GLenum stage, const std::string& source, std::string& error) const;

    GLuint program_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
};
