// Framebuffer read-back and PNG encoding with Debian's stb_image_write.
#include "platform/window/screenshot.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/window/gl.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace arcade {

Image readFramebuffer(int width, int height) {
  Image img{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
  if (width <= 0 || height <= 0) return img;
  // Rows are packed without padding, three bytes a pixel, so a picture 5 wide has rows of 15
  // bytes.
  const size_t row = size_t(width) * 3;
#ifdef __EMSCRIPTEN__
  // WebGL reads the drawn frame only as RGBA bytes.
  std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = raw.data() + size_t(height - 1 - y) * size_t(width) * 4;  // rows start at the bottom
    uint8_t* to = img.rgb.data() + size_t(y) * row;
    // Copies the first three of each pixel's four bytes, which drops the alpha.
    for (int x = 0; x < width; ++x) std::memcpy(to + size_t(x) * 3, from + size_t(x) * 4, 3);
  }
#else
  std::vector<uint8_t> raw(img.rgb.size());
  glReadBuffer(GL_BACK);
  // GL pads rows to four bytes by default: a 15-byte row would take 16, and the read would slant
  // the picture and run past raw.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
  // OpenGL's rows start at the bottom.
  for (int y = 0; y < height; ++y)
    std::memcpy(img.rgb.data() + size_t(y) * row, raw.data() + size_t(height - 1 - y) * row, row);
#endif
  return img;
}

bool writePng(const std::string& path, const Image& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "empty picture";
    return false;
  }
  // Cleared first so that a code left by an earlier call is not reported as this failure's reason;
  // if it is still 0 afterwards, the message ends at the path.
  errno = 0;
  if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
    error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
  }
  return true;
}

std::string screenshotName() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = std::string("screenshot-") + stamp;
  std::string name = base + ".png";
  std::error_code ec;
  // The first name tried has no number and the next one ends in "-2". With ec passed, a failing
  // lookup does not throw but counts as not existing, which ends the loop.
  for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n) + ".png";
  return name;
}

}  // namespace arcade
