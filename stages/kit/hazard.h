// hazard: the hit of a hazard on a player, one design for every stage kind. The hit closes the
// player's input gate, shows "damage" then "attack01" with the punch and blast sounds, puts the player
// back at a respawn point, takes a heart (none once the stage is won) and opens the gate again. The hazard class supplies:
//
//   steps            a HitSteps table: which of those steps it has and the waits between them
//   respawn(who)     where the player goes back to (usually `respawnPoint(checkpoint)`)
//   rearm<Player>()  what the end of the sequence arms again (`latch` has the usual one)
//
// Its particle loop (`effectparticle`) plays the effect every 0.5 s for as long as the hazard exists.
#pragma once
#include <string>

#include "core/stage/rules.h"
#include "platform/game.h"

namespace arcade::kit {

struct HitSteps {
  bool damage = true;           // punch, "damage", punch at the hit
  float damageSeconds = 0.5f;   // then this long (negative: no wait)
  bool attack = true;           // "attack01"
  bool blast = true;            // with the blast sound
  float recoilSeconds = 1.2f;   // then this long before the respawn (negative: at once)
  bool walkAtRespawn = true;    // "walk" as the player is put back
  bool heart = true;            // the respawn takes a heart
  float settleSeconds = 0.1f;   // from the respawn to the open gate (negative: at once)
};

// The steps of the fighter's hazards; the other stage kinds leave out or shorten some.
inline constexpr HitSteps kFullHit{};

template <class Self>
class hazard : public Component {
public:
  Ref<GameObject> punch;   // object whose first sound plays twice at the hit; the hazard's own first sound when unset
  Ref<GameObject> blast;   // object whose first sound plays with the recoil; the hazard's own second sound when unset
  Ref<GameObject> effect;  // object whose particles play every 0.5 s; the hazard's own when unset
  Ref<GameObject> player;  // the player that is put back
  Ref<GameObject> point, point1, point2;  // respawn points for checkpoints 0, 1 and 2

  Task effectparticle() {
    for (;;) {
      co_await wait(0.5f);
      GameObject* from = effect ? effect.get() : gameObject();
      if (from->particles) from->particles->play();
    }
  }

protected:
  // The hit sequence on the class-wide fields of `Player` (its `input` gate and `anim` handle).
  template <class Player>
  Task hit(Ref<GameObject> who) {
    Player::input = false;
    co_await wait(0);
    if constexpr (Self::steps.damage) {
      playSound(punch, 0);
      playState<Player>("damage");
      playSound(punch, 0);
    }
    if constexpr (Self::steps.damageSeconds >= 0) co_await wait(Self::steps.damageSeconds);
    if constexpr (Self::steps.attack) {
      playState<Player>("attack01");
      if constexpr (Self::steps.blast) playSound(blast, 1);
    }
    if constexpr (Self::steps.recoilSeconds >= 0) co_await wait(Self::steps.recoilSeconds);
    if constexpr (Self::steps.walkAtRespawn) playState<Player>("walk");
    self().respawn(who.get());
    if constexpr (Self::steps.heart) stage::takeHeart();  // none once the stage is won
    if constexpr (Self::steps.settleSeconds >= 0) co_await wait(Self::steps.settleSeconds);
    Player::input = true;
    self().template rearm<Player>();
  }

  // The respawn point of a checkpoint (0 `point`, 1 `point1`, 2 `point2`); a checkpoint without
  // its point goes back to `point` where `fallBack`, else nowhere.
  GameObject* respawnPoint(int checkpoint, bool fallBack = true) const {
    const Ref<GameObject>* points[] = {&point, &point1, &point2};
    GameObject* at = checkpoint >= 0 && checkpoint <= 2 ? points[checkpoint]->get() : nullptr;
    return at || !fallBack ? at : point.get();
  }
  static void putBack(GameObject* who, GameObject* at) {
    if (who && at) who->setPosition(at->position());
  }

  void playSound(const Ref<GameObject>& source, size_t ownIndex) {
    AudioSource* s = source ? source->sound(0) : gameObject()->sound(ownIndex);
    if (s) s->play();
  }
  template <class Player>
  static void playState(const std::string& state) {
    if (Animator* a = Player::anim.get()) a->play(state);
  }

private:
  Self& self() { return static_cast<Self&>(*this); }
};

// A hazard armed by a latch of its own (`oneheart` 3, 2 while its hit runs) and by the player's
// class-wide hit flag, which a hit clears until its sequence ends: while one hazard's hit runs, no
// other hazard of the stage hits that player.
struct latch {
  float oneheart = 3;

  template <class Player>
  bool strike() {
    if (oneheart != 3 || !Player::onehit) return false;
    Player::onehit = false;
    oneheart = 2;
    return true;
  }
  template <class Player>
  void rearm() {
    Player::onehit = true;
    oneheart = 3;
  }
};

// The scene fields of the sounds, the player and the respawn points.
template <class T>
void registerHitFields(ClassBuilder<T>& c, bool checkpoints) {
  c.template field<Ref<GameObject>>("punch", &T::punch);
  c.template field<Ref<GameObject>>("blast", &T::blast);
  c.template field<Ref<GameObject>>("player", &T::player);
  c.template field<Ref<GameObject>>("point", &T::point);
  if (!checkpoints) return;
  c.template field<Ref<GameObject>>("point1", &T::point1);
  c.template field<Ref<GameObject>>("point2", &T::point2);
}

}  // namespace arcade::kit
