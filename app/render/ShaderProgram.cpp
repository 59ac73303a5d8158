/*
 * Turns two shader bodies into a linked program and remembers its uniform locations. Build
 * prefixes and compiles each body, then links; whichever step fails fills the error and leaves no
 * new GL object behind. Use and Location are for after a successful Build, and the destructor
 * needs the GL context still current.
 */
#include "app/render/ShaderProgram.h"

#include <vector>

ShaderProgram::~ShaderProgram() {
    if (program_) gl::DeleteProgram(program_);
}

std::string ShaderProgram::WithVersionLine(gl::Dialect dialect, std::string_view body) {
    const char* version = dialect == gl::Dialect::Es300 ? "#version 300 es\n" : "#version 330 core\n";
    // The version directive has to come before everything else in the source. The precision line
    // is there because ES fragment shaders have no default for float; desktop GLSL accepts it
    // without effect.
    return std::string(version) + "precision highp float;\n" + std::string(body);
}

GLuint ShaderProgram::Compile(GLenum stage, const std::string& source, std::string& error) const {
    const GLuint shader = gl::CreateShader(stage);
    const char* text = source.c_str();
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so log.data() is a terminated string even when the driver reports no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    gl::DeleteShader(shader);
    // GL never gives a shader the name 0, so Build can test for it.
    return 0;
}

bool ShaderProgram::Build(gl::Dialect dialect, std::string_view vertexBody, std::string_view fragmentBody,
                          std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, WithVersionLine(dialect, vertexBody), error);
    if (!vertex) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, WithVersionLine(dialect, fragmentBody), error);
    if (!fragment) {
        gl::DeleteShader(vertex);
        return false;
    }
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vertex);
    gl::AttachShader(program_, fragment);
    gl::LinkProgram(program_);
    // Shaders still attached are only marked for deletion and go with the program, so this is
    // right whether or not the link worked.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return true;
    char log[1024] = {};
    gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    gl::DeleteProgram(program_);
    // Back to 0 so the destructor does not delete the program again.
    program_ = 0;
    return false;
}

GLint ShaderProgram::Location(const char* uniform) {
    if (const auto it = locations_.find(uniform); it != locations_.end()) return it->second;
    const GLint location = gl::GetUniformLocation(program_, uniform);
    // A missing uniform's -1 is cached too, so the driver is asked once per name.
    locations_.emplace(uniform, location);
    return location;
}
