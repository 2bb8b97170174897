// What a part of an object (a sound source, an animator, a particle effect) may ask about the object
// it is on, without knowing objects.
#pragma once
#include <string>

namespace arcade {

class GameObject;

const std::string& nameOf(const GameObject* owner);  // empty for none
bool shownInScene(const GameObject* owner);          // it and all its parents are active

}  // namespace arcade
