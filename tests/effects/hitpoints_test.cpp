// The hit-point numbers and the projectile demo: the numbers' text, colour and push, their fade, the
// turret's rate, and the panels that steer them.
#include <functional>

#include "effects/cameras/CameraScript.h"
#include "effects/hitpoints/GUIHPParticleScript.h"
#include "effects/hitpoints/GUIProjectileSettingsScript.h"
#include "effects/hitpoints/HPParticleScript.h"
#include "effects/hitpoints/HPScript.h"
#include "effects/hitpoints/PlayerCollisionScript.h"
#include "effects/hitpoints/ProjectileScript.h"
#include "effects/hitpoints/ProjectileShooterScript.h"
#include "tests/effects/effects_world.h"

namespace arcade {
namespace {

using testing::EffectsWorld;

// The number particle: a body that flies, a label that fades, a face that turns to the camera.
const char* const kNumber = R"({"name": "HPParticle", "body": {"mass": 1, "gravity": false},
  "collider": {"type": "sphere", "radius": 0.1, "trigger": true},
  "components": [{"component": "AlwaysFace", "Speed": 5}, {"component": "HPParticleScript"}],
  "children": [{"name": "HPLabel", "ui": {"kind": "text3d", "text": ""}}]})";

// The target has no collider or body, so nothing strikes it and a test calls HPScript directly.
// Its 30-degree turn makes a number start out facing away from the camera, which gives the turning
// check something to prove. The default force points up and the custom one sideways, so the axis
// of a number's velocity tells which was used, and zero scatter keeps both exact.
const char* const kTarget = R"({"name": "Main Camera", "position": [0, 0, -10], "camera": {}},
  {"name": "Target", "position": [0, 1, 0], "rotation": [0, 30, 0], "components": [
    {"component": "HPScript", "HP": 100, "HPParticle": "HPParticle", "DefaultForce": [0, 50, 0], "DefaultForceScatter": 0},
    {"component": "PlayerCollisionScript", "CustomColor": [0, 0, 1, 1], "CustomForce": [100, 0, 0]}]})";

class HitPoints : public EffectsWorld {
protected:
  // The base must run first: it resets the globals before the scene is loaded. At 50 frames a
  // second each frame lasts 0.02 s, one physics step, so counting frames counts steps.
  void SetUp() override {
    EffectsWorld::SetUp();
    scene(kTarget, kNumber, 50);
    hp = comp<HPScript>("Target");
  }
  // Returns the match furthest along the object list, or null when there is none. Destroyed
  // objects are passed over because the list may still hold them. Number templates are not in the
  // list, so only released numbers are found.
  GameObject* lastNumber() const {
    GameObject* last = nullptr;
    for (auto& o : e.objects())
      if (o->name == "HPParticle" && !o->destroyed()) last = o.get();
    return last;
  }
  int numbers() const {
    int n = 0;
    for (auto& o : e.objects()) n += o->name == "HPParticle" && !o->destroyed();
    return n;
  }
  // The number must not be null and must still have its HPLabel child, so call this before the
  // fade removes it.
  static std::string text(GameObject* number) { return getText(number->findChild("HPLabel")); }
  static Color color(GameObject* number) { return number->findChild("HPLabel")->ui->color; }
  HPScript* hp = nullptr;
};

// One row: the change given to ChangeHP, then the label and colour expected. Only a positive
// change carries a plus sign and turns green.
struct SignCase {
  float delta;
  const char* text;
  Color color;
};

// HitPoints is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SignTable : public HitPoints, public ::testing::WithParamInterface<SignCase> {};

// The position is compared before any frame runs, because the default force of 50 on a mass of 1
// gives a speed of 1 and would move the number 0.02 in a single step, far beyond the tolerance.
TEST_P(SignTable, ChangeHPShowsTheSignedDeltaGreenForHealingRedOtherwise) {
  const SignCase& c = GetParam();
  hp->ChangeHP(c.delta, {1, 2, 3});
  EXPECT_FLOAT_EQ(hp->HP, 100 + c.delta);
  GameObject* n = lastNumber();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(text(n), c.text);
  EXPECT_EQ(color(n), c.color);
  EXPECT_NEAR(distance(n->position(), {1, 2, 3}), 0, 1e-5);
  // The number starts with the target's rotation, then turns to the camera at once.
  frames(1, 50);
  EXPECT_LT(testing::degreesBetween(n->forward(), obj("Main Camera")->position() - n->position()), 0.5);
}

// Zero is the boundary row: no sign, and red. The 2.5 row shows that a fraction survives into the
// text and leaves HP at 102.5.
INSTANTIATE_TEST_SUITE_P(Deltas, SignTable,
                         ::testing::Values(SignCase{3, "+3", {0, 1, 0, 1}}, SignCase{-3, "-3", {1, 0, 0, 1}},
                                           SignCase{0, "0", {1, 0, 0, 1}}, SignCase{2.5f, "+2.5", {0, 1, 0, 1}}));

// Without a position there is nowhere to show a number, so this overload only does the sum: 100 -
// 7 = 93.
TEST_F(HitPoints, TheDeltaAloneReleasesNothing) {
  hp->ChangeHP(-7);
  EXPECT_FLOAT_EQ(hp->HP, 93);
  EXPECT_EQ(numbers(), 0);
}

// The call is stored as a function so that rows using different overloads share one test body.
// Each passes -5, hence the fixed 95 there.
struct OverloadCase {
  const char* name;
  std::function<void(HPScript&)> call;
  const char* text;
  Color color;
  // Also picks the y expected: a row with 0 here must show the default upward push instead.
  float pushX;  // the given force (100) or the default one (0) along x
};

class OverloadTable : public HitPoints, public ::testing::WithParamInterface<OverloadCase> {};

TEST_P(OverloadTable, EachOverloadPicksItsTextColourAndPush) {
  const OverloadCase& c = GetParam();
  c.call(*hp);
  EXPECT_FLOAT_EQ(hp->HP, 95);
  GameObject* n = lastNumber();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(text(n), c.text);
  EXPECT_EQ(color(n), c.color);
  frames(1, 50);  // the push acts over one physics step: velocity = force × 0.02 / mass
  Vec3 v = n->body->velocity();
  EXPECT_NEAR(v.x, c.pushX * 0.02f, 1e-3);
  // A given force replaces the default one and is not added to it: 100 along x gives a velocity of
  // (2, 0), while the default gives (0, 1).
  EXPECT_NEAR(v.y, c.pushX != 0 ? 0 : 50 * 0.02f, 1e-3);
}

const Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1};
const Vec3 kAt{0, 1, 0}, kSide{100, 0, 0};
// Rows that give a force pass a scatter of 0, and the others fall back on the target's own scatter
// of 0, so no random part blurs the velocities.
INSTANTIATE_TEST_SUITE_P(
    Overloads, OverloadTable,
    ::testing::Values(
        OverloadCase{"Position", [](HPScript& h) { h.ChangeHP(-5, kAt); }, "-5", kRed, 0},
        OverloadCase{"Colour", [](HPScript& h) { h.ChangeHP(-5, kAt, kBlue); }, "-5", kBlue, 0},
        OverloadCase{"Force", [](HPScript& h) { h.ChangeHP(-5, kAt, kSide, 0); }, "-5", kRed, 100},
        OverloadCase{"ForceColour", [](HPScript& h) { h.ChangeHP(-5, kAt, kSide, 0, kBlue); }, "-5", kBlue, 100},
        OverloadCase{"Text", [](HPScript& h) { h.ChangeHP(-5, kAt, std::string("Ouch")); }, "Ouch", kRed, 0},
        OverloadCase{"ForceText", [](HPScript& h) { h.ChangeHP(-5, kAt, kSide, 0, std::string("Ouch")); }, "Ouch", kRed, 100},
        OverloadCase{"ForceColourText", [](HPScript& h) { h.ChangeHP(-5, kAt, kSide, 0, kBlue, std::string("Ouch")); },
                     "Ouch", kBlue, 100},
        OverloadCase{"ColourText", [](HPScript& h) { h.ChangeHP(-5, kAt, kBlue, std::string("Ouch")); }, "Ouch", kBlue, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// This holds only while the fixture's engine has made no draw of its own before the push. A draw
// added to scene start-up, or to ChangeHP ahead of the scatter, shifts the sequence and fails the
// test.
TEST_F(HitPoints, TheScatterDrawsXThenYThenZFromTheEngineDice) {
  float a, b, c;
  {
    Engine reference;  // the same seed and no draws yet: the three draws the number's push must use
    a = reference.randomFloat(-10, 10);
    b = reference.randomFloat(-10, 10);
    c = reference.randomFloat(-10, 10);
  }
  // The base force is zero, so the velocity is the scatter alone: a draw of 10 would show as 0.2.
  hp->ChangeHP(1, kAt, Vec3{0, 0, 0}, 10);
  frames(1, 50);
  Vec3 v = lastNumber()->body->velocity();
  EXPECT_NEAR(v.x, a * 0.02f, 1e-4);
  EXPECT_NEAR(v.y, b * 0.02f, 1e-4);
  EXPECT_NEAR(v.z, c * 0.02f, 1e-4);
}

TEST_F(HitPoints, AtFadeSpeedOneTheNumberGoesAtThe263rdPhysicsStep) {
  hp->ChangeHP(-1, kAt);
  GameObject* n = lastNumber();
  // The Ref turns false once the object is gone, which the plain pointer cannot tell. The pointers
  // n and fade may be used only while it holds.
  Ref<GameObject> number = n;
  auto* fade = n->get<HPParticleScript>();
  frames(262, 50);  // one physics step a frame
  ASSERT_TRUE(number);
  // Each step keeps 98% of the alpha. After 262 steps about 0.00503 is left, and one more would
  // leave about 0.00493; the number is removed between the two.
  EXPECT_NEAR(fade->Alpha, std::pow(0.98, 262), 1e-4);
  EXPECT_NEAR(color(n).a, fade->Alpha, 1e-6);
  EXPECT_EQ(color(n).r, 1);  // the colour keeps its red, green and blue
  frames(1, 50);
  EXPECT_FALSE(number);
}

// The target struck by a projectile fired from the turret, with the panels steering both.
const char* const kDemo = R"({"name": "Main Camera", "position": [0, 2, -12], "camera": {},
    "components": [{"component": "CameraScript", "CameraViews": ["ViewA", "ViewB", "ViewC"]}]},
  {"name": "ViewA", "position": [0, 2, -12]}, {"name": "ViewB", "position": [8, 2, -8]}, {"name": "ViewC", "position": [0, 12, 0]},
  {"name": "Target", "position": [0, 1, 0], "collider": {"type": "box"}, "body": {"kinematic": true}, "components": [
    {"component": "HPScript", "HP": 100, "HPParticle": "HPParticle"}, {"component": "PlayerCollisionScript"}]},
  {"name": "Turret", "position": [0, 1, -6], "components": [{"component": "ProjectileShooterScript", "Target": "Target",
    "Projectile": "Bullet", "ProjectileForce": 1500, "Rate": 10}],
    "children": [{"name": "Beryl", "position": [0, 0, 0.5]}]},
  {"name": "Panels", "components": [
    {"component": "GUIProjectileSettingsScript", "Projectile": "Bullet", "ProjectileShooter": "Turret"},
    {"component": "GUIHPParticleScript", "HPP": "HPParticle", "Player": "Target"},
    {"component": "GUICameraScript", "CS": "Main Camera"}]})";

// Two templates in one list body, which the set-up joins to the number's with a comma. The sphere
// is no trigger, unlike the number's.
const char* const kBullet = R"({"name": "Bullet", "tag": "Projectile", "shape": "sphere", "size": [0.2, 0.2, 0.2],
  "collider": {"type": "sphere", "radius": 0.1}, "body": {"mass": 1, "gravity": false},
  "components": [{"component": "ProjectileScript", "Damage": -1, "Explosion": "Boom"}]},
  {"name": "Boom", "particles": {"playOnAwake": true, "lifetime": 0.5}})";

class Demo : public EffectsWorld {
protected:
  void SetUp() override {
    EffectsWorld::SetUp();
    scene(kDemo, std::string(kNumber) + "," + kBullet, 50);
    shooter = comp<ProjectileShooterScript>("Turret");
  }
  // The slider drawn in the last frame at this place among the frame's sliders.
  GuiRect slider(int nth) {
    // The count drops only on a slider, because the kind is tested first. In draw order 0 is the
    // rate, 1 the damage and 2 the number's fade speed, so adding a slider to a panel shifts these
    // places.
    for (const GuiItem& g : e.guiItems())
      if (g.kind == GuiItem::Slider && nth-- == 0) return g.rect;
    ADD_FAILURE() << "no such slider";
    return {};
  }
  // Counts only buttons with this caption, so 1 means the second "<--" and not the second button.
  // A miss records a failure and returns an empty rectangle, and the test carries on.
  GuiRect button(const std::string& label, int nth = 0) {
    for (const GuiItem& g : e.guiItems())
      if (g.kind == GuiItem::Button && g.text == label && nth-- == 0) return g.rect;
    ADD_FAILURE() << "no button " << label;
    return {};
  }
  // Drags a slider by the pointer to the value wanted, as a person would.
  void drag(const GuiRect& r, float from, float to, float value) {
    // The range may run backwards: for the rate, from 0.75 to 0.05, the value 0.05 gives t = 1,
    // the right end. The handle travels between points 6 pixels inside each edge, so a slider 120
    // wide has 108 pixels of travel, and 0.5 on -10 to 10 (t = 0.525) lies 62.7 pixels from its
    // left.
    float t = (value - from) / (to - from);
    float x = r.x + 6 + (r.w - 12) * t, y = r.y + r.h / 2, h = float(e.input().screenHeight());
    // Rectangles count y from the top and input events from the bottom, hence h - y. Press, move
    // and release each get a frame of their own, so the panel sees them in turn.
    e.input().push({InputEvent::MouseDown, Key::A, 0, r.x + 2, h - y, {}});
    frames(1, 50);
    e.input().push({InputEvent::MouseMove, Key::A, 0, x, h - y, {}});
    frames(1, 50);
    e.input().push({InputEvent::MouseUp, Key::A, 0, x, h - y, {}});
    frames(2, 50);
  }
  // A click on an immediate-mode button: it is pressed in the frame after the pointer is lifted.
  void pressButton(const GuiRect& r) {
    // Here y stays counted from the top, since click does the flip itself.
    click(r.x + r.w / 2, r.y + r.h / 2);
    frames(1, 50);
  }
  int shotsSince(int fromStep) const {
    int n = 0;
    for (int s : shots) n += s >= fromStep;
    return n;
  }
  ProjectileShooterScript* shooter = nullptr;
  std::vector<int> shots;
};

// The raw slider value, the whole damage it must become, and the label the hit must show.
struct DamageCase {
  float slider;
  float damage;
  const char* shown;
};

class DamageTable : public Demo, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTable, TheDamageSliderGivesWholeDamageHalvesToEven) {
  const DamageCase& c = GetParam();
  auto* panel = comp<GUIProjectileSettingsScript>("Panels");
  drag(slider(1), -10, 10, c.slider);
  EXPECT_NEAR(panel->Damage, c.slider, 0.2);  // a pixel of the slider is 20/108 of a point
  panel->Damage = c.slider;                     // exactly on the value
  frames(1, 50);
  // The panel writes into the scene's template, so bullets made afterwards carry the new damage.
  auto damage = templateField(&e.asset("fixture")->templates.at("Bullet"), "ProjectileScript", "Damage");
  ASSERT_TRUE(damage);
  EXPECT_EQ(std::get<float>(*damage), c.damage);
  // The next shot carries it, and its hit shows it.
  shooter->Rate = 0.05f;
  // Read here and not assumed to be 100, as frames have already run since the scene loaded.
  float before = comp<HPScript>("Target")->HP;
  GameObject* number = nullptr;
  // Waits up to 50 steps, one second, and stops at the first number. With shots this close
  // together, running on would let further hits land and the HP would no longer differ by a single
  // damage.
  for (int i = 0; i < 50 && !number; ++i) {
    frames(1, 50);
    for (auto& o : e.objects())
      if (o->name == "HPParticle" && !o->destroyed()) number = o.get();
  }
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(getText(number->findChild("HPLabel")), c.shown);
  EXPECT_EQ(number->findChild("HPLabel")->ui->color, (c.damage > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(comp<HPScript>("Target")->HP, before + c.damage);
}

// Ties go to the even neighbour: 0.5 to 0, 2.5 to 2, 3.5 to 4 and -3.5 to -4. Rounding ties away
// from zero would give 1 and 3 for the first two. The -7.2 row is no tie and simply goes to the
// nearest.
INSTANTIATE_TEST_SUITE_P(Sliders, DamageTable,
                         ::testing::Values(DamageCase{0.5f, 0, "0"}, DamageCase{2.5f, 2, "+2"}, DamageCase{-3.5f, -4, "-4"},
                                           DamageCase{3.5f, 4, "+4"}, DamageCase{-7.2f, -7, "-7"}));

TEST_F(Demo, AtRateFiveHundredthsTheTurretFiresOnEveryStepAFifthOfASecondApart) {
  auto* panel = comp<GUIProjectileSettingsScript>("Panels");
  drag(slider(0), 0.75f, 0.05f, 0.05f);  // the right end
  EXPECT_NEAR(panel->Rate, 0.05f, 1e-6);
  EXPECT_NEAR(shooter->Rate, 0.05f, 1e-6);
  // Steps come every 0.02 s: the first at least 0.05 s after a shot is the third.
  std::vector<double> times;
  // Thirty steps last 0.6 s, room for about ten shots 0.06 s apart; asking for nine allows for
  // where the first one falls. A shot is noticed by the change in LastShotTime.
  for (int i = 0; i < 30; ++i) {
    float last = shooter->LastShotTime;
    frames(1, 50);
    if (shooter->LastShotTime != last) times.push_back(gameTime());
  }
  ASSERT_GE(times.size(), 9u);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.06, 1e-6);
}

TEST_F(Demo, TheTurretAimsAtTheTargetAndNamesItsOwner) {
  // A rate of 0 leaves no wait, so the single frame that follows fires a bullet instead of waiting
  // out the scene's 10 s.
  shooter->Rate = 0;
  frames(1, 50);
  GameObject* t = obj("Turret");
  EXPECT_LT(testing::degreesBetween(t->forward(), obj("Target")->position() - t->position()), 0.1);
  GameObject* bullet = nullptr;
  for (auto& o : e.objects())
    if (o->name == "Bullet" && !o->destroyed()) bullet = o.get();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->get<ProjectileScript>()->Owner.get(), t);
}

TEST_F(Demo, TheKindButtonsWrapRoundAndSteerTheTarget) {
  auto* panel = comp<GUIHPParticleScript>("Panels");
  auto* target = comp<PlayerCollisionScript>("Target");
  // The kind starts at 0 and there are four, so one step back lands on 3 and the next step forward
  // returns to 0.
  pressButton(button("<--"));
  EXPECT_EQ(panel->ChangeHPType, 3);
  // The index changes when the button is pressed; the extra frame lets the name and the target's
  // settings follow it.
  frames(1, 50);
  EXPECT_EQ(panel->HPParticleTypeName, "Custom Color & Force");
  EXPECT_EQ(target->ChangeHPType, EnumChangeHPType::CustomColorandForce);
  // The demo scene gives the target no custom force, scatter or colour, so these values come from
  // the scripts.
  EXPECT_EQ(target->CustomForce, (Vec3{0, 250, 0}));
  EXPECT_FLOAT_EQ(target->CustomForceScatter, 50);
  EXPECT_EQ(target->CustomColor, (Color{0.25f, 1, 0, 1}));
  pressButton(button("-->"));
  frames(1, 50);
  EXPECT_EQ(panel->ChangeHPType, 0);
  EXPECT_EQ(target->ChangeHPType, EnumChangeHPType::Normal);
  // The camera panel's buttons of the same captions step the views, not the kind.
  auto* cs = comp<CameraScript>("Main Camera");
  // The kind panel's arrows are drawn first, so 1 picks the camera's. With three views, one step
  // back from 0 is 2.
  pressButton(button("<--", 1));
  EXPECT_EQ(cs->CameraViewNum, 2);
  EXPECT_EQ(panel->ChangeHPType, 0);
  pressButton(button("-->", 1));
  EXPECT_EQ(cs->CameraViewNum, 0);
}

// The settings panels grow with the screen's text on big and upright windows (never below their own
// pixel size), their text with them, and keep to the window's edges.
TEST_F(Demo, ThePanelsGrowWithTheScreensText) {
  struct Case {
    int w, h;
    float scale;
  };
  // The scales fit the window's shorter side over 720, held at 1 or more: 1080 gives 1.5, while
  // 600 would give 0.83 and stays at 1.
  for (const Case c : {Case{1280, 720, 1}, Case{800, 600, 1}, Case{1920, 1080, 1.5f}, Case{720, 1280, 1}, Case{1080, 2400, 1.5f}}) {
    e.input().setScreen(c.w, c.h);
    // The items belong to the last frame drawn, so a frame must run after the resize before they
    // are read.
    frames(1, 50);
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
    int boxes = 0;
    for (const GuiItem& g : e.guiItems()) {
      EXPECT_TRUE(g.rect.x >= 0 && g.rect.y >= 0 && g.rect.x + g.rect.w <= float(c.w) && g.rect.y + g.rect.h <= float(c.h))
          << g.text << " leaves the window at " << at;
      if (g.kind == GuiItem::Slider) continue;
      EXPECT_FLOAT_EQ(g.fontSize, gui::kFontSize * c.scale) << g.text << " at " << at;
      if (g.kind != GuiItem::Box) continue;
      ++boxes;
      if (g.text == "Camera") {
        EXPECT_FLOAT_EQ(g.rect.w, 140 * c.scale) << at;
        // The margin grows with the scale too: at 1920x1080 the box is 210 wide and ends 15 pixels
        // from the edge, at 1905.
        EXPECT_NEAR(g.rect.x + g.rect.w, float(c.w) - 10 * c.scale, 0.01f) << "the camera panel keeps to the right edge at " << at;
      }
      if (g.text == "HP Particle Settings") {
        EXPECT_FLOAT_EQ(g.rect.w, 150 * c.scale) << at;
        EXPECT_NEAR(g.rect.y + g.rect.h, float(c.h) - 10 * c.scale, 0.01f) << "the settings run down the window at " << at;
      }
    }
    // Without this count a frame that drew no panels would pass, as the checks above run only on
    // items found.
    EXPECT_EQ(boxes, 3) << at;
  }
}

TEST_F(Demo, TheFadeSliderTunesNumbersMadeAfterIt) {
  drag(slider(2), 0.1f, 10, 10);
  auto fade = templateField(&e.asset("fixture")->templates.at("HPParticle"), "HPParticleScript", "FadeSpeed");
  ASSERT_TRUE(fade);
  EXPECT_FLOAT_EQ(std::get<float>(*fade), 10);
  // The number must be released after the drag: the speed is written to the template, and a new
  // number takes its value from there.
  comp<HPScript>("Target")->ChangeHP(1, kAt);
  frames(1, 50);
  GameObject* n = nullptr;
  for (auto& o : e.objects())
    if (o->name == "HPParticle" && !o->destroyed()) n = o.get();
  ASSERT_NE(n, nullptr);
  EXPECT_FLOAT_EQ(n->get<HPParticleScript>()->FadeSpeed, 10);
}

}  // namespace
}  // namespace arcade
