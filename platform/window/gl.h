// OpenGL 3.3 core entry points, taken straight from the system's GL library; in the browser the same
// calls are WebGL 2 (OpenGL ES 3.0), and the shaders are GLSL ES 3.00.
#pragma once
#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace arcade {

// The shading language version Dear ImGui's OpenGL back end writes its shaders in.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kUiShaderVersion = "#version 300 es";
#else
inline constexpr const char* kUiShaderVersion = "#version 330 core";
#endif

// A shader written for GLSL 3.30 core as this GL takes it: unchanged on desktop GL; on WebGL 2 its
// version line becomes GLSL ES 3.00 with the precisions ES asks for (it has no default for floats
// in fragment shaders nor for shadow samplers).
inline std::string shaderForThisGl(const char* source) {
  std::string s = source;
#ifdef __EMSCRIPTEN__
  const std::string desktop = "#version 330 core";
  if (s.compare(0, desktop.size(), desktop) == 0)
    s.replace(0, desktop.size(), "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 "precision highp sampler2DShadow;");
#endif
  return s;
}

}  // namespace arcade
