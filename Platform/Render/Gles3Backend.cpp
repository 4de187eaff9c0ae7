/*
 * Turns a frame's calls into OpenGL ES commands. The constructor builds the six shader programs;
 * after that a frame runs BeginFrame, then BeginPass followed by its Draw calls, then EndFrame.
 * BeginFrame frees the GPU copies of destroyed meshes and textures and picks the render target,
 * BeginPass hands camera and light to the programs, and Draw uploads what changed and issues the
 * triangles. These steps share the cached current program, the last pass's parameters and the flag
 * saying that drawing still goes to the scaled scene target. Passes with depth belong before those
 * without, since the first one without depth moves drawing to the window. The GL context must be
 * current from construction to destruction.
 */
#include "Platform/Render/Gles3Backend.h"

#include "Platform/Core/Log.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstddef>
#include <string>

namespace Platform
{
namespace
{
// One program per kind of draw (with or without a texture; unlit, lit or lit track), made from
// these sources with defines, so no pixel branches on a uniform or carries what it does not use.
// The light is worked out per vertex for both faces (the fragment picks the face it shows), so a
// pixel does only the texture, the colours and the track's passed tint.
const char* const VertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
#ifdef TRACK
out float v_worldZ;
#endif
#ifdef LIT
out vec3 v_lightFront;
out vec3 v_lightBack;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
out vec4 v_color;
void main()
{
    vec4 world = u_model * vec4(a_position, 1.0);
#ifdef TRACK
    v_worldZ = world.z;
#endif
#ifdef LIT
    vec3 n = normalize(u_normalMatrix * a_normal);
    float d = dot(n, -u_lightDirection);
    v_lightFront = u_ambient + u_lightColor * max(d, 0.0);
    v_lightBack = u_ambient + u_lightColor * max(-d, 0.0);
#endif
#ifdef TEXTURED
    v_uv = a_uv;
#endif
    v_color = a_color;
    gl_Position = u_viewProj * world;
}
)";

// The texture coordinate is scaled first and then offset: 0.5 with scale 2 and offset 0.25 samples
// at 1.25, which wraps to 0.25. Light and the passed tint multiply only rgb, so alpha stays the
// product of texture, material colour, vertex colour and u_alpha.
const char* const FragmentSource = R"(
precision highp float;
#ifdef TRACK
in float v_worldZ;
uniform float u_playerZ;
uniform vec4 u_passedColor;
#endif
#ifdef LIT
in vec3 v_lightFront;
in vec3 v_lightBack;
#endif
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_uvTransform; // offset xy, scale zw
#endif
in vec4 v_color;
uniform vec4 u_color;
uniform float u_alpha;
out vec4 o_color;
void main()
{
#ifdef TEXTURED
    vec4 c = texture(u_texture, v_uv * u_uvTransform.zw + u_uvTransform.xy) * u_color * v_color;
#else
    vec4 c = u_color * v_color;
#endif
#ifdef LIT
    c.rgb *= gl_FrontFacing ? v_lightFront : v_lightBack;
#endif
#ifdef TRACK
    if (v_worldZ < u_playerZ)
        c.rgb *= u_passedColor.rgb;
#endif
    c.a *= u_alpha;
    o_color = c;
}
)";

// Returns the shader's name, or 0 after logging the driver's message. GL copies the source text
// during the call, so callers may pass the c_str() of a temporary string.
GLuint Compile(GLenum kind, const char* source)
{
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("Gles3Backend: shader did not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Offsets into Vertex for the attribute pointers.
const void* Offset(size_t bytes)
{
    // While a buffer is bound, GL reads this pointer argument as a byte offset into it; Draw uses
    // the same trick for the index buffer.
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

// Inverts KindOf to find the defines: kind 5 is 2 * 2 + 1, so Track with a texture, and gets all
// three; kind 0 gets none. On failure the returned Program keeps id 0, which the constructor reads
// as not ready.
Gles3Backend::Program Gles3Backend::Build(size_t kind)
{
    Program p;
    const Lighting lighting = LightingOf(kind);
    // The #version line has to come before everything else in the source, so it leads the defines
    // and the shared shader text follows them.
    const std::string defines = std::string("#version 300 es\n") +
                                (TexturedOf(kind) ? "#define TEXTURED\n" : "") +
                                (lighting != Lighting::Unlit ? "#define LIT\n" : "") +
                                (lighting == Lighting::Track ? "#define TRACK\n" : "");
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vs = Compile(GL_VERTEX_SHADER, (defines + VertexSource).c_str());
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, (defines + FragmentSource).c_str());
    if (!vs || !fs)
    {
        // One of the two may be 0 here; GL ignores deleting shader 0.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return p;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes away with the program, so nothing
    // else has to keep these names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Gles3Backend: program did not link: ") + log);
        glDeleteProgram(program);
        return p;
    }
    // Set only after a successful link, so a non-zero id means a usable program.
    p.id = program;
    // Uniforms that the defines removed get location -1, and GL silently ignores writes to it.
    // That lets BeginPass and Draw set the same list on all kinds without asking which one they
    // have.
    p.model = glGetUniformLocation(program, "u_model");
    p.viewProj = glGetUniformLocation(program, "u_viewProj");
    p.normal = glGetUniformLocation(program, "u_normalMatrix");
    p.color = glGetUniformLocation(program, "u_color");
    p.uv = glGetUniformLocation(program, "u_uvTransform");
    p.alpha = glGetUniformLocation(program, "u_alpha");
    p.lightDir = glGetUniformLocation(program, "u_lightDirection");
    p.lightColor = glGetUniformLocation(program, "u_lightColor");
    p.ambient = glGetUniformLocation(program, "u_ambient");
    p.playerZ = glGetUniformLocation(program, "u_playerZ");
    p.passed = glGetUniformLocation(program, "u_passedColor");
    p.texture = glGetUniformLocation(program, "u_texture");
    return p;
}

const Gles3Backend::Program& Gles3Backend::Use(const Program& program)
{
    // Skips glUseProgram when the program is already bound. This holds only while programs are
    // bound through here; BeginFrame resets m_current because other code may have bound its own.
    if (m_current != program.id)
    {
        m_current = program.id;
        glUseProgram(program.id);
    }
    return program;
}

Gles3Backend::Gles3Backend()
{
    // From now on destroyed meshes and textures are remembered until the next frame frees them.
    Mesh::WatchReleased(true);
    Texture::WatchReleased(true);
    // A failed kind clears the flag for good, but the loop goes on, so the errors of all the kinds
    // reach the log.
    m_ready = true;
    for (size_t kind = 0; kind < ProgramKinds; ++kind)
    {
        m_programs[kind] = Build(kind);
        m_ready = m_ready && m_programs[kind].id != 0;
    }
    // A software rasteriser pays for every filtered pixel of the upscale (about 2 ms a frame at
    // 1080x1920, the scene's own cost at half scale); a GPU filters for nothing.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null; the empty name then matches no software renderer and the
    // upscale stays linear.
    const std::string name = renderer ? renderer : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(software) != std::string::npos)
            m_softwareRasteriser = true;
}

// Deletes GL objects directly, so the context that made them must still be current.
Gles3Backend::~Gles3Backend()
{
    Mesh::WatchReleased(false);
    Texture::WatchReleased(false);
    for (auto& [id, m] : m_meshes)
    {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : m_textures)
        glDeleteTextures(1, &t.id);
    for (const Program& p : m_programs)
        if (p.id)
            glDeleteProgram(p.id);
    // The framebuffer and its two renderbuffers are generated together in BindSceneTarget, so one
    // test covers all three.
    if (m_sceneFbo)
    {
        glDeleteFramebuffers(1, &m_sceneFbo);
        glDeleteRenderbuffers(1, &m_sceneColor);
        glDeleteRenderbuffers(1, &m_sceneDepth);
    }
}

// Sizes of zero or less become 1, which keeps the viewport, the scene target and the ReadPixels
// buffer from being empty.
void Gles3Backend::SetSize(int width, int height)
{
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
}

// Runs at the start of a frame, when the context is current; a mesh's destructor only hands in its
// id and makes no GL call. Ids without an entry were never drawn here and are passed over.
void Gles3Backend::ReleaseDestroyed()
{
    for (uint32_t id : Mesh::TakeReleased())
        if (auto it = m_meshes.find(id); it != m_meshes.end())
        {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            m_meshes.erase(it);
        }
    for (uint32_t id : Texture::TakeReleased())
        if (auto it = m_textures.find(id); it != m_textures.end())
        {
            glDeleteTextures(1, &it->second.id);
            m_textures.erase(it);
        }
}

// Only values strictly between 0 and 1 shrink the scene; 0, negatives, NaN and anything from 1 up
// all mean full size.
void Gles3Backend::SetSceneScale(float scale)
{
    m_sceneScale = scale > 0.f && scale < 1.f ? scale : 1.f;
}

// On success the scene framebuffer is left bound for the draws that follow; on failure the
// window's framebuffer is.
bool Gles3Backend::BindSceneTarget(int width, int height)
{
    if (!m_sceneFbo)
    {
        glGenFramebuffers(1, &m_sceneFbo);
        glGenRenderbuffers(1, &m_sceneColor);
        glGenRenderbuffers(1, &m_sceneDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
    // Storage is allocated again only when the size changes. The stored size starts at 0 and the
    // caller passes at least 1, so the first call always allocates and attaches.
    if (width != m_sceneWidth || height != m_sceneHeight)
    {
        m_sceneWidth = width;
        m_sceneHeight = height;
        glBindRenderbuffer(GL_RENDERBUFFER, m_sceneColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sceneColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    Log::Warning("Gles3Backend: no scene framebuffer; drawing the scene at full size");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Going back to full size also keeps later frames from trying, and logging, again until
    // SetSceneScale is called.
    m_sceneScale = 1.f;
    return false;
}

void Gles3Backend::ResolveScene()
{
    if (!m_inScene)
        return;
    // Cleared before the blit, so the call from EndFrame does nothing when a pass has already
    // resolved the scene.
    m_inScene = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit covers the whole window, which is why BeginFrame need not clear it in a scaled
    // frame. Only colour is copied: the scene's depth does not reach the window, so no later pass
    // can test against it.
    glBlitFramebuffer(0, 0, m_sceneWidth, m_sceneHeight, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT,
                      m_softwareRasteriser ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
}

void Gles3Backend::BeginFrame(const Color& clear)
{
    ReleaseDestroyed();
    m_inScene = false;
    if (m_sceneScale < 1.f)
    {
        // Adding 0.5 rounds to the nearest pixel: 961 at scale 0.5 gives 480.5, then 481. The
        // lower bound of 1 keeps tiny scales from asking for an empty target.
        const int w = std::max(1, static_cast<int>(static_cast<float>(m_width) * m_sceneScale + 0.5f));
        const int h = std::max(1, static_cast<int>(static_cast<float>(m_height) * m_sceneScale + 0.5f));
        m_inScene = BindSceneTarget(w, h);
    }
    if (m_inScene)
        glViewport(0, 0, m_sceneWidth, m_sceneHeight);
    else
        glViewport(0, 0, m_width, m_height);
    // glClear obeys the depth mask, and a blended draw turns it off; without this the depth buffer
    // could keep old values.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClearDepthf(1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    if (Ready())
    {
        m_current = 0; // whatever else ran on the context, bind afresh
        // Samplers of the textured programs are tied to unit 0, the unit left active below and the
        // one Bind fills. Programs without a texture have location -1 and are skipped.
        for (const Program& p : m_programs)
            if (p.texture >= 0)
                glUniform1i(Use(p).texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }
}

// The pass is stored even when the programs failed to build; Draw reads its depthTest to decide
// whether lighting applies.
void Gles3Backend::BeginPass(const PassParams& pass)
{
    // Must come before anything of this pass is drawn, so that it lands at full size on top of the
    // upscaled scene.
    if (!pass.depthTest)
        ResolveScene();
    m_pass = pass;
    m_viewProj = pass.projection * pass.view;
    if (!Ready())
        return;
    // The direction must not be zero, as normalizing it would give NaN and spoil the lit colours.
    const Vector3 dir = glm::normalize(pass.lightDirection);
    // Uniform values belong to a program, so camera and light go to each of them here; Draw can
    // then switch programs and set only what differs per item.
    for (const Program& p : m_programs)
    {
        Use(p);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &m_viewProj[0][0]);
        glUniform3f(p.lightDir, dir.x, dir.y, dir.z);
        glUniform3f(p.lightColor, pass.lightColor.r, pass.lightColor.g, pass.lightColor.b);
        glUniform3f(p.ambient, pass.ambient.r, pass.ambient.g, pass.ambient.b);
    }
    if (pass.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Less-or-equal lets a later draw at exactly the same depth show over an earlier one.
    glDepthFunc(GL_LEQUAL);
}

// Leaves the mesh's vertex array bound, which Draw relies on for its glDrawElements call. A first
// use creates a zeroed map entry, and vao 0 marks it as not yet generated.
const Gles3Backend::GpuMesh& Gles3Backend::Upload(const Mesh& mesh)
{
    GpuMesh& g = m_meshes[mesh.Id()];
    if (g.vao == 0)
    {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        // The vertex array has to be bound first, because it records the index buffer binding and
        // the attribute layout set below. Locations 0 to 3 match the layout numbers in
        // VertexSource.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = sizeof(Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
    }
    else
        glBindVertexArray(g.vao);
    // Mesh::MarkChanged raises the version, so edited vertices or indices reach the GPU only after
    // it has been called.
    if (g.version != mesh.Version())
    {
        g.version = mesh.Version();
        // The array buffer binding is not part of the vertex array and must be set again; the
        // index buffer came back with the vertex array, so the second upload needs no bind.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_DYNAMIC_DRAW);
        g.count = static_cast<int32_t>(mesh.indices.size());
    }
    return g;
}

uint32_t Gles3Backend::Bind(const Texture& texture)
{
    GpuTexture& g = m_textures[texture.Id()];
    if (g.id == 0)
        glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version != texture.Version())
    {
        g.version = texture.Version();
        // Rows are tightly packed; a larger alignment set elsewhere could make GL expect padding
        // between them.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
        const GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
        // The default minifying filter expects mipmaps, and with only level 0 uploaded the texture
        // would be incomplete. Setting a filter without mipmaps is therefore required, not just a
        // matter of looks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return g.id;
}

void Gles3Backend::Draw(const DrawItem& item)
{
    if (!Ready() || !item.mesh || item.mesh->indices.empty())
        return;
    const GpuMesh& g = Upload(*item.mesh);
    // Passes without depth test draw unlit whatever shader the item names.
    const bool lit = m_pass.depthTest && (item.shader == ShaderKind::Lit || item.shader == ShaderKind::Track);
    const Lighting lighting = !lit                               ? Lighting::Unlit
                              : item.shader == ShaderKind::Track ? Lighting::Track
                                                                 : Lighting::Lit;
    const Program& p = Use(m_programs[KindOf(item.texture != nullptr, lighting)]);
    if (item.texture)
        Bind(*item.texture);

    glUniformMatrix4fv(p.model, 1, GL_FALSE, &item.model[0][0]);
    // The inverse transpose keeps normals perpendicular under uneven scale: a model scaled by 2
    // along x scales the normal's x by 0.5. The vertex shader normalizes the result.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(p.normal, 1, GL_FALSE, &normal[0][0]);
    glUniform4f(p.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform4f(p.uv, item.textureOffset.x, item.textureOffset.y, item.textureScale.x, item.textureScale.y);
    glUniform1f(p.alpha, item.alpha);
    glUniform1f(p.playerZ, item.playerZ);
    glUniform4f(p.passed, item.passedColor.r, item.passedColor.g, item.passedColor.b, item.passedColor.a);

    if (item.twoSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // A mirrored model (one negative scale) turns its triangles' winding round.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.f ? GL_CW : GL_CCW);
    if (item.blended)
    {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up: 0.5 drawn over 1 leaves 0.5 + 1 *
        // 0.5 = 1, where the colour factors would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces test depth but do not write it, so they do not hide what is drawn
        // behind them later.
        glDepthMask(GL_FALSE);
    }
    else
    {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    // A count of 0, or a range reaching past the uploaded indices, draws the whole mesh. With 36
    // indices, start 6 and count 6 pass and begin at byte 24.
    const bool ranged = item.indexCount > 0 && item.indexStart + item.indexCount <= uint32_t(g.count);
    const GLsizei count = ranged ? GLsizei(item.indexCount) : g.count;
    const size_t first = ranged ? item.indexStart * sizeof(uint32_t) : 0;
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first));
}

// Resolves a scene that no depthless pass has resolved yet. Unbinding the vertex array keeps index
// buffer bindings made by other code from changing the last mesh's.
void Gles3Backend::EndFrame()
{
    ResolveScene();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Reads the framebuffer bound at the time, which is the window's once EndFrame has resolved the
// scene. On a GL error it returns false and leaves `out` sized but zeroed.
bool Gles3Backend::ReadPixels(Picture& out)
{
    out.width = m_width;
    out.height = m_height;
    out.pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    std::vector<uint8_t> raw(out.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR)
        return false;
    // GL rows go bottom to top; pictures go top to bottom.
    const size_t row = static_cast<size_t>(m_width) * 4;
    // With a height of 960, picture row 0 is taken from GL row 959.
    for (int y = 0; y < m_height; ++y)
        std::copy_n(raw.data() + static_cast<size_t>(m_height - 1 - y) * row, row,
                    out.pixels.data() + static_cast<size_t>(y) * row);
    // Alpha is forced to opaque, so what blending left in the framebuffer's alpha does not show in
    // the picture.
    for (size_t i = 3; i < out.pixels.size(); i += 4)
        out.pixels[i] = 255;
    return true;
}
} // namespace Platform
