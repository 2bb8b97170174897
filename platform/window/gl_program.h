// Building a GL program from a vertex and a fragment shader written for GLSL 3.30 core (each passes
// through shaderForThisGl, so the browser build takes the same sources).
#pragma once
#include <string>

namespace arcade {

// The linked program, or 0 with `error` set to the compiler's or the linker's complaint.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace arcade
