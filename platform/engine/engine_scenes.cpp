// Scenes: the build list, the parsed scene assets and the loads asked for, made at the end of a frame.
#include "platform/engine/engine.h"

#include <nlohmann/json.hpp>

#include "platform/files/files.h"
#include "platform/base/log.h"

namespace arcade {

void Engine::setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }

bool Engine::loadBuildList() {
  std::string path = options_.sceneDir + "/build.json";
  auto text = readFile(path);
  if (!text) { log::error("cannot read the build list " + path); return false; }
  try {
    auto j = nlohmann::json::parse(*text);
    std::vector<std::string> names;
    for (auto& n : j.at("scenes")) {
      std::string name = n.get<std::string>();
      // A scene is a file of the scene folder: no path may lead out of it.
      if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
          name.find("..") != std::string::npos) {
        log::error(path + ": scene \"" + name + "\" is not a file name in the scene folder");
        return false;
      }
      names.push_back(std::move(name));
    }
    buildList_ = std::move(names);
  } catch (const std::exception& e) {
    log::error(path + ": " + e.what());
    return false;
  }
  return true;
}

void Engine::addScene(const std::string& name, const std::string& json) {
  sceneTexts_[name] = json;
  assets_.erase(name);
  if (buildIndexOf(name) < 0) buildList_.push_back(name);
}

int Engine::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return int(i);
  return -1;
}

const SceneAsset* Engine::asset(const std::string& name, std::string* error) {
  if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
  std::string file = "scenes/" + name + ".json", err;
  std::optional<std::string> text;
  if (auto t = sceneTexts_.find(name); t != sceneTexts_.end()) text = t->second;
  else text = readFile(options_.sceneDir + "/" + name + ".json");
  std::unique_ptr<SceneAsset> a;
  if (!text) err = file + ": cannot read the scene file";
  else {
    auto readPart = [this](const std::string& rel) -> std::optional<std::string> {
      if (auto t = sceneTexts_.find(rel); t != sceneTexts_.end()) return t->second;
      return readFile(options_.sceneDir + "/" + rel);
    };
    a = parseScene(name, file, *text, readPart, err);
  }
  if (!a) {
    if (error) *error = err;
    return nullptr;
  }
  return (assets_[name] = std::move(a)).get();
}

void Engine::refuseLoad(const std::string& what) {
  log::warn(what + " is not in the build list; load ignored");
  if (refusedLoad_.empty()) refusedLoad_ = what + " is not in the build list";
}

void Engine::requestLoad(int index, bool background) {
  if (index < 0 || index >= int(buildList_.size())) {
    refuseLoad("scene " + std::to_string(index));
    return;
  }
  if (background) {
    if (!backgroundLoad_ && !pendingLoad_) { backgroundLoad_ = index; backgroundFrame_ = frame_; }
  } else if (!pendingLoad_) {
    pendingLoad_ = index;
  }
}

void Engine::requestLoad(const std::string& name, bool background) {
  int i = buildIndexOf(name);
  if (i < 0) {
    refuseLoad("scene \"" + name + "\"");
    return;
  }
  requestLoad(i, background);
}

bool Engine::loadNow(int index) {
  if (index < 0 || index >= int(buildList_.size())) {
    log::warn("scene " + std::to_string(index) + " is not in the build list; load ignored");
    return false;
  }
  return doLoad(index);
}

bool Engine::loadNow(const std::string& name) {
  int i = buildIndexOf(name);
  if (i < 0) {
    log::warn("scene \"" + name + "\" is not in the build list; load ignored");
    return false;
  }
  return doLoad(i);
}

bool Engine::doLoad(int index) {
  std::string err;
  const SceneAsset* a = asset(buildList_[size_t(index)], &err);
  if (!a) {
    log::error(err);
    return false;
  }
  std::vector<GameObject*> leaving;
  for (auto& obj : objects_)
    if (!obj->destroyed_ && !obj->parent_ && !obj->surviveLoads) leaving.push_back(obj.get());
  for (GameObject* obj : leaving) destroyNow(obj);
  sweep();
  pendingLoad_.reset();
  backgroundLoad_.reset();
  // A load that follows a load with no frame between gives what stays its start() before the next
  // scene wakes, as that frame would have: a kept object's rule for its later copies (the first
  // jukebox stays) reads what its start() set, so loads in a row never pile copies up.
  const int startsIn = inFrame_ ? frame_ + 1 : frame_;  // the frame whose start phase comes next
  if (startsIn == lastLoadStartsIn_ && !startingPending_) startPending();
  lastLoadStartsIn_ = startsIn;
  if (dispatchingContacts_) sceneChangedInContacts_ = true;
  activeIndex_ = index;
  activeName_ = a->name;
  activeAsset_ = a;
  journal_.sceneLoaded(index, a->name);
  physics_->setGravity(a->gravity);
  std::vector<std::pair<GameObject*, const ObjectTemplate*>> made;
  std::vector<GameObject*> roots;
  for (const ObjectTemplate& t : a->objects) roots.push_back(build(t, nullptr, made));
  finishBuild(made, roots);
  return true;
}

}  // namespace arcade
