/*
 * Builds one GLSL program for a mix of feature bits and feeds it its uniforms. Each bit becomes a
 * #define ahead of the shared sources, so the steps that a mix leaves out are not compiled at all.
 * The constructor links the program, ties each sampler to its texture unit and looks up the
 * remaining uniforms; Use then selects the program and sets those values before a draw.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace quillomar::gpu {
namespace {

// The names must match the #ifdef lines of the fragment shader. A wrong one would leave its step
// out without an error.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kTextured, "TEXTURED"},   {kTinted, "TINTED"}, {kRevealed, "REVEALED"},
    {kCutOff, "CUT_OFF"},      {kMasked, "MASKED"}, {kMaskedInPlace, "MASKED_IN_PLACE"},
    {kRecolored, "RECOLORED"},
};

// The locations follow the Attribute enum. There is no #version line, because the preamble
// supplies it and it has to come first.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;

void main() {
  uv = vertexUv;
  tint = vertexColor;
  gl_Position = vec4(vertexPosition, 0.0, 1.0);
}
)";

// Colours are premultiplied, so each step that fades scales all four channels. Coverage caps the
// alpha: a picture alpha of 0.5 under a coverage of 0.25 is scaled by 0.5 and ends at 0.25. The
// cut-off comes after that but before masks and tint, which therefore do not change what is
// discarded. Recolor turns the hue in sixths: opaque red with a shift of 1/3 gives a sector of 0
// and comes out green. Its result is capped at the alpha, to stay a valid premultiplied colour.
constexpr const char* kFragmentSource = R"(
precision highp float;
precision highp sampler2D;
uniform sampler2D picture, coverage, mask;
uniform float cutoff;
uniform vec4 maskRect;
uniform vec3 hsv;
in vec2 uv;
in vec4 tint;
out vec4 result;

// Hue and saturation do not depend on brightness, so this works on premultiplied colour too.
vec3 Recolor(vec4 c) {
  float value = max(c.r, max(c.g, c.b));
  float chroma = max(value - min(c.r, min(c.g, c.b)), 1e-6);
  float sector = value == c.r ? (c.g - c.b) / chroma
               : value == c.g ? (c.b - c.r) / chroma + 2.0
                              : (c.r - c.g) / chroma + 4.0;
  vec3 around = mod(sector + hsv.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0);
  vec3 pure = clamp(abs(around - 3.0) - 1.0, 0.0, 1.0);
  float saturation = min(chroma / max(value, 1e-6) * hsv.y, 1.0);
  return mix(vec3(1.0), pure, saturation) * min(value * hsv.z, c.a);
}

void main() {
  vec4 color = vec4(1.0);
#ifdef TEXTURED
  color = texture(picture, uv);
#endif
#ifdef REVEALED
  color *= min(texture(coverage, uv).a / max(color.a, 1e-3), 1.0);
#endif
#ifdef CUT_OFF
  // Half a step of slack, so that a cut-off of 1 keeps what is opaque.
  if (color.a < cutoff - 0.002) discard;
#endif
#ifdef RECOLORED
  color.rgb = Recolor(color);
#endif
#ifdef MASKED
  color *= texture(mask, uv).a;
#endif
#ifdef MASKED_IN_PLACE
  color *= texture(mask, (gl_FragCoord.xy - maskRect.xy) / maskRect.zw).a;
#endif
#ifdef TINTED
  color *= tint;
#endif
  result = color;
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  // The result is not read here, because a shader that failed to compile also makes the link fail,
  // and the constructor checks that.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion; it goes when the program is deleted.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(unsigned features) : m_id(glCreateProgram()) {
  std::string preamble = "#version 300 es\n";
  for (const auto& [feature, name] : kFeatureNames) {
    if (features & feature) preamble += std::string("#define ") + name + "\n";
  }
  Attach(m_id, GL_VERTEX_SHADER, preamble + kVertexSource);
  Attach(m_id, GL_FRAGMENT_SHADER, preamble + kFragmentSource);
  glLinkProgram(m_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = "";
    glGetProgramInfoLog(m_id, sizeof reason, nullptr, reason);
    // The destructor does not run for a constructor that throws, so the program is freed by hand.
    glDeleteProgram(m_id);
    throw std::runtime_error(std::string("A shader did not compile: ") + reason);
  }

  // glUniform calls act on the program in use. The units stay the same for the program's whole
  // life, so they are set just once.
  glUseProgram(m_id);
  glUniform1i(glGetUniformLocation(m_id, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(m_id, "coverage"), kCoverageUnit);
  glUniform1i(glGetUniformLocation(m_id, "mask"), kMaskUnit);
  // A uniform that this mix does not use has the location -1, which OpenGL ignores when it is set.
  // Use can therefore set all three without asking for the features.
  m_cutoff = glGetUniformLocation(m_id, "cutoff");
  m_maskRect = glGetUniformLocation(m_id, "maskRect");
  m_hsv = glGetUniformLocation(m_id, "hsv");
}

Program::~Program() { glDeleteProgram(m_id); }

void Program::Use(const Uniforms& uniforms) const {
  // The names bind by position, so they must follow the order of the members in Uniforms.
  const auto& [cutoff, mask, hsv] = uniforms;
  glUseProgram(m_id);
  glUniform1f(m_cutoff, cutoff);
  glUniform4f(m_maskRect, mask.x, mask.y, mask.width, mask.height);
  glUniform3f(m_hsv, hsv.x, hsv.y, hsv.z);
}

}  // namespace quillomar::gpu
