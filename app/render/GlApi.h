/*
 * Gives the renderer its GL functions as pointers in namespace gl, all produced from a single list
 * of types and names. The GLES header is included with its prototypes switched off, so it supplies
 * only the constants and pointer types and nothing has to be linked against a GL library. Load
 * fills the pointers from the driver, and code that includes this header then calls them like
 * ordinary functions, as in gl::Clear(...). Load has to succeed before the first such call.
 */
#pragma once

// The OpenGL ES 3 entry points the renderer uses, loaded at run time from the context's driver,
// so the same calls work on an ES 3 context and on a desktop 3.3 core one.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

namespace gl {

// The single list behind every entry point: X is a macro taking the pointer type and the name
// without its "gl" prefix. It is expanded here to declare the pointers, and in GlApi.cpp once to
// define them and once to load them, so adding a function takes one new row. The row
// X(PFNGLCLEARPROC, Clear) yields the pointer gl::Clear, looked up as "glClear". Type and name
// must belong together, because the loader casts the address to the given type without any check.
// Every row but the last needs its trailing backslash.
#define SNIPER_GL_FUNCTIONS(X)                                       \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                         \
    X(PFNGLATTACHSHADERPROC, AttachShader)                           \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                               \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                     \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                   \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                             \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                     \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                 \
    X(PFNGLBUFFERDATAPROC, BufferData)                               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)       \
    X(PFNGLCLEARPROC, Clear)                                         \
    X(PFNGLCLEARCOLORPROC, ClearColor)                               \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                         \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                         \
    X(PFNGLCREATESHADERPROC, CreateShader)                           \
    X(PFNGLCULLFACEPROC, CullFace)                                   \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                         \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)               \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                         \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)             \
    X(PFNGLDELETESHADERPROC, DeleteShader)                           \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                       \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)               \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                 \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                 \
    X(PFNGLDISABLEPROC, Disable)                                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                               \
    X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                           \
    X(PFNGLENABLEPROC, Enable)                                       \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)     \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)           \
    X(PFNGLFRONTFACEPROC, FrontFace)                                 \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                               \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                       \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                     \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                   \
    X(PFNGLGENTEXTURESPROC, GenTextures)                             \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                     \
    X(PFNGLGETERRORPROC, GetError)                                   \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                             \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                 \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                           \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                   \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                             \
    X(PFNGLGETSTRINGPROC, GetString)                                 \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)               \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                             \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                             \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                         \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                               \
    X(PFNGLREADPIXELSPROC, ReadPixels)                               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)             \
    X(PFNGLSCISSORPROC, Scissor)                                     \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                           \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                               \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                 \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                 \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                 \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                 \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                 \
    X(PFNGLUNIFORM3FVPROC, Uniform3fv)                               \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                               \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                   \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                   \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                               \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)             \
    X(PFNGLVIEWPORTPROC, Viewport)

// `extern` makes this a declaration only, so all sources that include the header share the one
// pointer defined in GlApi.cpp; without it each would define its own and linking would fail on
// duplicates.
#define SNIPER_GL_DECLARE(type, name) extern type name;
// Expanded inside the namespace, which keeps short names such as Clear, Enable and Viewport from
// clashing with others.
SNIPER_GL_FUNCTIONS(SNIPER_GL_DECLARE)
#undef SNIPER_GL_DECLARE

// Which shading language the context speaks: the shaders differ only in their version line.
enum class Dialect { Es300, Core330 };

// Loads every entry point through `lookup` (the window's GetProcAddress); false, with the
// names that are missing, when the driver lacks any.
using ProcLookup = void* (*)(const char* name);
// Call it once a context exists and before any other gl call, as the pointers start out null. It
// tries the whole list even after a miss, so `error` may read "the OpenGL driver lacks glClear,
// glViewport". After a failure the entry points that were found stay set and the missing ones are
// null. `error` is emptied first, so it is empty on success.
bool Load(ProcLookup lookup, std::string& error);

}  // namespace gl
