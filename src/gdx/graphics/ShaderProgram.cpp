/*
 * Rewrites old-style GLSL for the 330 core profile, compiles and links it, then looks up and sets
 * uniforms. The constructor passes both sources through toCoreProfile and compile, gathers the
 * messages in one log, and keeps a program handle only when compiling and linking succeed. A
 * handle of 0 marks a failed or disposed program, which lookups and setters check for before they
 * touch GL. Uniform setters go from a cached location to withProgram, which makes this program
 * current just for the call.
 */
#include "gdx/graphics/ShaderProgram.hpp"

#include <cctype>
#include <vector>

#include "gdx/graphics/GL.hpp"

namespace gdx {

namespace {
// The core profile has no gl_FragColor, so the rewritten shader declares its own output under this
// name.
constexpr const char* FRAG_OUT = "gdx_FragColor";

// The cast matters: passing a negative char to the cctype functions is undefined, and a source may
// hold non-ASCII bytes.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Looks only at the first non-blank text. Spaces and tabs after the # are allowed, so "#  version
// 150" counts too.
bool hasVersionLine(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size() || s[i] != '#') return false;
    ++i;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i, 7) == "version";
}

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating null, so 1 means an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<std::size_t>(length));
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// Appends to the shared log and only ever sets ok to false, so one log and one flag serve both
// stages. A shader that failed to compile is still returned, because the caller has to delete it.
GLuint compile(GLenum type, const std::string& source, std::string& log, bool& ok) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) {
        log += "Cannot create a shader object (no GL context?)\n";
        ok = false;
        return 0;
    }
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    const std::string messages = infoLog(shader, false);
    if (!messages.empty()) log += std::string(type == GL_VERTEX_SHADER ? "Vertex shader:\n" : "Fragment shader:\n") + messages;
    if (status != GL_TRUE) {
        ok = false;
        if (messages.empty()) log += type == GL_VERTEX_SHADER ? "Vertex shader failed to compile\n" : "Fragment shader failed to compile\n";
    }
    return shader;
}
}  // namespace

// Copies the source piece by piece and replaces whole identifiers only, so my_texture2D stays as
// it is. The stage settles what varying means: an output of the vertex shader, an input of the
// fragment shader.
std::string ShaderProgram::toCoreProfile(std::string_view source, Stage stage) {
    if (hasVersionLine(source)) return std::string(source);
    std::string body;
    body.reserve(source.size() + 64);
    bool usesFragColor = false;
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (!identStart(c)) {
            body += c;
            ++i;
            // Digits and letters glued to a number (1e5, 2u) are not identifiers.
            if (std::isdigit(static_cast<unsigned char>(c))) {
                while (i < source.size() && (identChar(source[i]) || source[i] == '.')) body += source[i++];
            }
            continue;
        }
        std::size_t j = i;
        while (j < source.size() && identChar(source[j])) ++j;
        const std::string_view word = source.substr(i, j - i);
        if (word == "attribute" && stage == Stage::Vertex) {
            body += "in";
        } else if (word == "varying") {
            body += stage == Stage::Vertex ? "out" : "in";
        } else if (word == "texture2D" || word == "textureCube") {
            body += "texture";
        } else if (word == "texture2DLod" || word == "textureCubeLod") {
            body += "textureLod";
        } else if (word == "texture2DProj") {
            body += "textureProj";
        } else if (word == "gl_FragColor" && stage == Stage::Fragment) {
            body += FRAG_OUT;
            usesFragColor = true;
        } else {
            body += word;
        }
        i = j;
    }
    std::string out = "#version 330 core\n";
    if (usesFragColor) out += std::string("out vec4 ") + FRAG_OUT + ";\n";
    out += "#line 1\n";
    out += body;
    return out;
}

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
    bool ok = true;
    const GLuint vs = compile(GL_VERTEX_SHADER, toCoreProfile(vertexSource_, Stage::Vertex), log_, ok);
    // Compiled even if the vertex stage failed, so the log shows the errors of both.
    const GLuint fs = compile(GL_FRAGMENT_SHADER, toCoreProfile(fragmentSource_, Stage::Fragment), log_, ok);
    if (ok) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        // Attribute locations take effect at link time, so they must be bound before
        // glLinkProgram.
        glBindAttribLocation(program_, POSITION_LOCATION, POSITION_ATTRIBUTE);
        glBindAttribLocation(program_, COLOR_LOCATION, COLOR_ATTRIBUTE);
        glBindAttribLocation(program_, TEXCOORD0_LOCATION, "a_texCoord0");
        glBindAttribLocation(program_, TEXCOORD1_LOCATION, "a_texCoord1");
        glBindAttribLocation(program_, NORMAL_LOCATION, NORMAL_ATTRIBUTE);
        glLinkProgram(program_);
        GLint status = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &status);
        const std::string messages = infoLog(program_, true);
        if (!messages.empty()) log_ += "Program:\n" + messages;
        if (status != GL_TRUE) {
            ok = false;
            if (messages.empty()) log_ += "Program failed to link\n";
        }
        // A deleted shader lives on while it is attached to a program; detaching first lets the
        // deletes below free both.
        glDetachShader(program_, vs);
        glDetachShader(program_, fs);
    }
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    compiled_ = ok;
    if (!ok && program_ != 0) {
        glDeleteProgram(program_);
        program_ = 0;
    }
}

ShaderProgram::~ShaderProgram() { dispose(); }

// May be called more than once: the zeroed handle skips the GL part, as when the destructor
// follows an explicit call.
void ShaderProgram::dispose() {
    if (program_ != 0) {
        GLint current = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        // GL puts off deleting a program that is still current, so it is taken out of use first.
        if (static_cast<GLuint>(current) == program_) glUseProgram(0);
        glDeleteProgram(program_);
        program_ = 0;
    }
    compiled_ = false;
    uniforms_.clear();
}

void ShaderProgram::bind() const { glUseProgram(program_); }

void ShaderProgram::unbind() { glUseProgram(0); }

int ShaderProgram::getUniformLocation(const std::string& name) const {
    if (program_ == 0) return -1;
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name.c_str());
    // Misses are cached too: a name the program lacks is stored as -1, so GL is asked once per
    // name.
    uniforms_.emplace(name, location);
    return location;
}

int ShaderProgram::getAttributeLocation(const std::string& name) const {
    if (program_ == 0) return -1;
    return glGetAttribLocation(program_, name.c_str());
}

// Runs f with this program current and then puts the previous one back, because the glUniform
// calls write to whichever program is current. No switch is made if this one already is.
template <typename F>
void ShaderProgram::withProgram(F&& f) {
    if (program_ == 0) return;
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const bool other = static_cast<GLuint>(current) != program_;
    if (other) glUseProgram(program_);
    f();
    if (other) glUseProgram(static_cast<GLuint>(current));
}

void ShaderProgram::setUniformi(const std::string& name, int value) {
    const int loc = getUniformLocation(name);
    // 0 is a valid location; -1 means that the uniform is absent or that there is no program.
    if (loc >= 0) withProgram([&] { glUniform1i(loc, value); });
}
void ShaderProgram::setUniformi(const std::string& name, int v1, int v2) {
    const int loc = getUniformLocation(name);
    if (loc >= 0) withProgram([&] { glUniform2i(loc, v1, v2); });
}
void ShaderProgram::setUniformf(const std::string& name, float value) {
    const int loc = getUniformLocation(name);
    if (loc >= 0) withProgram([&] { glUniform1f(loc, value); });
}
void ShaderProgram::setUniformf(const std::string& name, float v1, float v2) {
    const int loc = getUniformLocation(name);
    if (loc >= 0) withProgram([&] { glUniform2f(loc, v1, v2); });
}
void ShaderProgram::setUniformf(const std::string& name, float v1, float v2, float v3) {
    const int loc = getUniformLocation(name);
    if (loc >= 0) withProgram([&] { glUniform3f(loc, v1, v2, v3); });
}
void ShaderProgram::setUniformf(const std::string& name, float v1, float v2, float v3, float v4) {
    const int loc = getUniformLocation(name);
    if (loc >= 0) withProgram([&] { glUniform4f(loc, v1, v2, v3, v4); });
}
void ShaderProgram::setUniformf(const std::string& name, const Color& c) { setUniformf(name, c.r, c.g, c.b, c.a); }
void ShaderProgram::setUniformMatrix(const std::string& name, const Matrix4& m, bool transpose) {
    const int loc = getUniformLocation(name);
    // Without transpose GL reads the 16 values column by column, with it row by row.
    if (loc >= 0) withProgram([&] { glUniformMatrix4fv(loc, 1, transpose ? GL_TRUE : GL_FALSE, m.val.data()); });
}

}  // namespace gdx
