/*
 * Defines the GL entry points as null pointers and fills them by name, so no other gl call may be
 * made until Load has returned true.
 */
#include "app/render/GlApi.h"

namespace gl {

#define SNIPER_GL_DEFINE(type, name) type name = nullptr;
SNIPER_GL_FUNCTIONS(SNIPER_GL_DEFINE)
#undef SNIPER_GL_DEFINE

bool Load(ProcLookup lookup, std::string& error) {
    // Missing names collect here, so a single failure lists them all.
    error.clear();
#define SNIPER_GL_LOAD(type, name)                                          \
    name = reinterpret_cast<type>(lookup("gl" #name));                      \
    if (!name) error += (error.empty() ? "" : ", ") + std::string("gl" #name);
    SNIPER_GL_FUNCTIONS(SNIPER_GL_LOAD)
#undef SNIPER_GL_LOAD
    if (!error.empty()) error = "the OpenGL driver lacks " + error;
    return error.empty();
}

}  // namespace gl
