// Screenshots: the frame just drawn, read back from OpenGL and written as a PNG file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace arcade {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows from the top
};

// Reads the back buffer of the current GL context (call before swapping).
Image readFramebuffer(int width, int height);
// False with `error` set when the file cannot be written.
bool writePng(const std::string& path, const Image& image, std::string& error);
// A fresh file name in the working folder: "screenshot-YYYYMMDD-HHMMSS.png" (with "-N" when taken).
std::string screenshotName();

}  // namespace arcade
