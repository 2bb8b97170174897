// Writing the settings back: a changed key keeps its line, its spacing and the comments around it,
// other keys stay as they were, keys the file lacks are added at its end, and what is written reads
// back as the same values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/services.h"
#include "tests/support/temp_dir.h"

namespace arcade {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(SettingsWriter, KeepsCommentsAndOtherKeysAndAddsNewKeysAtTheEnd) {
  test::TempDir dir{"arcade-settings"};
  ASSERT_TRUE(dir.ok());
  const std::string original =
      "# The store.\n"
      "prefs.read_only = refuse\n"
      "\n"
      "  # motion: true turns the shake off\n"
      "reduced_motion=false\n"
      "ads.test_mode    = true   \r\n"
      "not a setting line\n"
      "reduced_motion = false\n";  // a repeated key: the last one is read, so every line changes
  Settings s;
  ASSERT_TRUE(s.load(dir.file("settings.ini", original)));
  s.set("reduced_motion", "true");
  s.set("ads.test_mode", "false");
  s.set("volume.music", "40");
  std::string why;
  ASSERT_TRUE(s.save(why)) << why;
  EXPECT_EQ(slurp(dir.file("settings.ini")),
            "# The store.\n"
            "prefs.read_only = refuse\n"
            "\n"
            "  # motion: true turns the shake off\n"
            "reduced_motion=true\n"
            "ads.test_mode    = false\r\n"
            "not a setting line\n"
            "reduced_motion = true\n"
            "volume.music = 40\n");

  Settings again;
  ASSERT_TRUE(again.load(dir.file("settings.ini")));
  EXPECT_EQ(again.get("prefs.read_only"), "refuse");
  EXPECT_TRUE(again.getBool("reduced_motion", false));
  EXPECT_FALSE(again.getBool("ads.test_mode", true));
  EXPECT_EQ(again.getInt("volume.music", 100), 40);
}

TEST(SettingsWriter, AMissingFileAndItsFolderAreMadeAndWhatIsNotAFileIsReported) {
  test::TempDir dir{"arcade-settings"};
  ASSERT_TRUE(dir.ok());
  Settings fresh;
  EXPECT_FALSE(fresh.load(dir.file("sub/folder/settings.ini")));
  fresh.set("fullscreen", "true");
  std::string why;
  ASSERT_TRUE(fresh.save(why)) << why;
  EXPECT_EQ(slurp(dir.file("sub/folder/settings.ini")), "fullscreen = true\n");

  // A folder in the file's place is neither read as settings nor replaced.
  std::filesystem::create_directories(dir.path / "taken" / "settings.ini" / "inside");
  Settings taken;
  EXPECT_FALSE(taken.load(dir.file("taken/settings.ini")));
  taken.set("fullscreen", "true");
  EXPECT_FALSE(taken.save(why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path / "taken" / "settings.ini" / "inside"));
}

}  // namespace
}  // namespace arcade
