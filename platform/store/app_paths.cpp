// Where the program keeps its files by default: the preferences under the user's data folder, the
// settings under the user's settings folder, each in a folder named by the program.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/prefs.h"
#include "platform/services/services.h"

namespace arcade {

std::string Prefs::defaultPath(const std::string& dataFolder) {
  auto env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  if (std::string p = env("ARCADE_PREFS"); !p.empty()) return p;
  std::string data = env("XDG_DATA_HOME");
  if (data.empty() || data[0] != '/') {
    std::string home = env("HOME");
    if (home.empty()) {
      if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    data = home.empty() ? ".local/share" : home + "/.local/share";
  }
  return data + "/" + dataFolder + "/prefs.db";
}

std::string Settings::defaultPath(const std::string& dataFolder) {
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) return std::string(x) + "/" + dataFolder + "/settings.ini";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.config/" + dataFolder + "/settings.ini";
  return "settings.ini";
}

}  // namespace arcade
