/*
 * Fetches the OpenGL entry points through SDL and builds two kinds of helper on them: shader
 * programs and a stream buffer that grows. One macro list drives both the definitions and the
 * loading; the pointers start null, so Load must succeed before any helper that calls GL. In
 * address-sanitizer builds it also keeps driver allocations out of the leak check.
 */
#include "engine/window/GlApi.h"

#include <SDL.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

#if defined(__SANITIZE_ADDRESS__)
DriverAllocationScope::DriverAllocationScope() {
    // The sanitizer keeps this switch per thread and lets the calls nest, so one scope may open
    // inside another.
    __lsan_disable();
}
DriverAllocationScope::~DriverAllocationScope() {
    __lsan_enable();
}
void KeepDriverLibrariesLoaded() {
    // Opening a loaded library again with RTLD_NODELETE marks it never to be unmapped; the
    // handles are kept for good on purpose.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero tells dl_iterate_phdr to go on to the next library.
            return 0;
        },
        nullptr);
}
#else
DriverAllocationScope::DriverAllocationScope() = default;
DriverAllocationScope::~DriverAllocationScope() = default;
void KeepDriverLibrariesLoaded() {}
#endif

// A failure leaves the functions listed after the missing one untouched.
bool Load(std::string& error) {
#define ENGINE_GL_LOAD(type, name)                                                                           \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (!name) {                                                                                             \
        error = "the OpenGL function gl" #name " is missing";                                                \
        return false;                                                                                        \
    }
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return true;
}

namespace {
GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = CreateShader(kind);
    ShaderSource(s, 1, &source, nullptr);
    CompileShader(s);
    GLint ok = 0;
    GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        GetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the closing zero. With no message there is still one zeroed
        // character, so log.data() is a valid empty string.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        GetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        DeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

void StreamBuffer(GLenum target, GLsizeiptr& capacity, const void* data, GLsizeiptr size) {
    // A request for 1000 bytes makes 1500 of storage, so 1400 next time only copies. A size of 0
    // writes nothing.
    if (size > capacity) {
        // Headroom so a list that grows a little each frame does not reallocate each time.
        capacity = size + size / 2;
        BufferData(target, capacity, nullptr, GL_STREAM_DRAW);
    }
    if (size > 0) BufferSubData(target, 0, size, data);
}

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        DeleteShader(vs);
        return 0;
    }
    GLuint p = CreateProgram();
    AttachShader(p, vs);
    AttachShader(p, fs);
    LinkProgram(p);
    // The program keeps attached shaders alive, so these calls only mark them to go when the
    // program does.
    DeleteShader(vs);
    DeleteShader(fs);
    GLint ok = 0;
    GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        GetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        GetProgramInfoLog(p, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("program: ") + log.data();
        DeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace engine::gl
