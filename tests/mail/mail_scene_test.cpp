// Scene 13 as shipped: the form's fields are wired and labelled, the password is masked, Send and
// the name entry work from their buttons.
#include <gtest/gtest.h>

#include "core/shared/racing.h"
#include "mail/Example.h"
#include "mail/username.h"
#include "tests/mail/mail_test_support.h"

namespace arcade {
namespace {

// Runs on the scene files the game ships, so a renamed object or a changed reference there fails
// these tests.
class MailSceneTest : public ::testing::Test {
public:
  void SetUp() override {
    test::freshMailRun();
    ASSERT_TRUE(e.loadBuildList());
    // The scene is loaded by its place in the build list; the first test checks that place 13 is
    // still "mail".
    ASSERT_TRUE(e.loadNow(13));
    e.runFrames(1);
  }
  static EngineOptions shippedScenes() {
    EngineOptions o;
    o.sceneDir = ARCADE_SCENE_DIR;
    return o;
  }
  // Built together with the fixture, before SetUp runs, which is why its options come from a
  // static function.
  Engine e{shippedScenes()};
};

TEST_F(MailSceneTest, FormFieldsAreWiredLabelledAndThePasswordIsMasked) {
  EXPECT_EQ(e.activeName(), "mail");
  const Example* form = findComponent<Example>();
  ASSERT_NE(form, nullptr);
  // Pointers to members let one loop check all eight references and still recognise the password
  // field by comparing pointers.
  const Ref<GameObject> Example::*fields[] = {&Example::SMTPClient, &Example::SMTPPort, &Example::UserName,
                                              &Example::UserPass,   &Example::To,       &Example::Subject,
                                              &Example::Body,       &Example::AttachFile};
  for (auto field : fields) {
    const GameObject* obj = (form->*field).get();
    ASSERT_NE(obj, nullptr);
    ASSERT_NE(obj->ui, nullptr);
    EXPECT_EQ(obj->ui->kind, UIKind::InputField) << obj->name;
    EXPECT_EQ(obj->ui->password, field == &Example::UserPass) << obj->name;
    const std::string label = obj->name.substr(0, obj->name.size() - 5) + "Label";  // "ToField" -> "ToLabel"
    EXPECT_FALSE(getText(e.find(label)).empty()) << label;
  }
  ASSERT_NE(form->statusText.get(), nullptr);
  ASSERT_NE(form->statusDetail.get(), nullptr);
}

TEST_F(MailSceneTest, SendButtonReportsOnTheFormWhyNothingWasSent) {
  // Nothing was typed, so the empty port is what gets reported. No frame runs before the checks:
  // the status must be set by the press itself.
  ASSERT_TRUE(e.press(e.find("SendButton")));
  EXPECT_NE(test::logLine("Email not sent: the port"), nullptr);
  EXPECT_EQ(getText(e.find("MailStatus")), "Not sent. Check the port: a number such as 587.");
  EXPECT_EQ(getText(e.find("MailStatusDetail")), "the port \"\" is not a whole number");
}

TEST_F(MailSceneTest, StoreNameButtonSetsTheNameTheRaceShows) {
  e.find("NameField")->ui->text = "ACE";
  ASSERT_TRUE(e.press(e.find("StoreNameButton")));
  EXPECT_EQ(username::thename, "ACE");
  // The name is read in three ways, from the mail code, the shared code and the registry, and all
  // must agree after one press.
  EXPECT_EQ(shared::username::thename, "ACE");
  const GlobalField* global = registry::findGlobal("username.thename");
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(std::get<std::string>(global->get()), "ACE");
  EXPECT_NE(getText(e.find("NameStored")).find("ACE"), std::string::npos);

  // An empty name is accepted and replaces "ACE" instead of leaving the old one in place.
  e.find("NameField")->ui->text = "";
  ASSERT_TRUE(e.press(e.find("StoreNameButton")));
  EXPECT_EQ(username::thename, "");
}

TEST_F(MailSceneTest, ThePasswordIsNotAClassWideFieldTheDumpShows) {
  for (const auto& [name, g] : registry::globals()) EXPECT_EQ(name.find("UserPass"), std::string::npos) << name;
  // The three other settings must be registered, which shows that the password alone is held back
  // and the search above did not pass on an empty registry.
  EXPECT_NE(registry::findGlobal("SimpleEmailSender.emailSettings.STMPClient"), nullptr);
  EXPECT_NE(registry::findGlobal("SimpleEmailSender.emailSettings.SMTPPort"), nullptr);
  EXPECT_NE(registry::findGlobal("SimpleEmailSender.emailSettings.UserName"), nullptr);
}

}  // namespace
}  // namespace arcade
