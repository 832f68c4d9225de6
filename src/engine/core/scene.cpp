/*
 * Keeps named scenes and object templates, builds both through World::Assemble, and searches the
 * live tree of objects. Registration fills a Scenes record held as a service, in which the later
 * calls look names up. A load clears out the old roots, runs the scene's builder and raises
 * `loaded`. LoadAsync only notes the name, and the frame loop carries it out through
 * FinishPendingLoad.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/world.h"

namespace quillomar {
namespace {

struct Recipe {
  std::string name;
  Callback build;
};

struct Scenes {
  std::map<std::string, Template, std::less<>> templates;
  // A scene's number is its index here, so entries are replaced in place and never removed or
  // reordered.
  std::vector<Recipe> recipes;
  std::string current;
  std::optional<std::string> pending;
  Event<> loaded;
};

Recipe* RecipeFor(std::string_view name) {
  auto& recipes = Service<Scenes>().recipes;
  const auto found = std::ranges::find(recipes, name, &Recipe::name);
  return found == recipes.end() ? nullptr : &*found;
}

bool CheckExists(std::string_view name) {
  if (!scene::Exists(name)) log::Error("There is no scene named " + std::string(name));
  return scene::Exists(name);
}

/// The first answer that `pick` gives for an active object, depth first.
template <class Pick>
Ref<Object> Search(const std::vector<std::unique_ptr<Object>>& objects, const Pick& pick) {
  for (const auto& object : objects) {
    // An inactive object hides its whole subtree, so whatever reaches `pick` is active all the way
    // up.
    if (!object->activeSelf()) continue;
    if (const Ref<Object> found = pick(*object)) return found;
    if (const Ref<Object> found = Search(object->childrenInPlace(), pick)) return found;
  }
  return {};
}

}  // namespace

void Assemble(const Callback& build) { World::Get().Assemble(build); }

void RegisterTemplate(std::string name, Template build) {
  Service<Scenes>().templates[std::move(name)] = std::move(build);
}

Ref<Object> Instantiate(std::string_view name, Ref<Object> parent) {
  const auto& templates = Service<Scenes>().templates;
  const auto found = templates.find(name);
  if (found != templates.end()) return Instantiate(found->second, parent);
  log::Error("There is no template named " + std::string(name));
  return {};
}

Ref<Object> Instantiate(const Template& build, Ref<Object> parent) {
  Ref<Object> root;
  Assemble([&] {
    root = build();
    // Set while still assembling, so that the parent is in place when the new components are
    // created. Inside an outer Assemble they wait for that one to end.
    root->SetParent(parent, Keep::Local);
  });
  return root;
}

namespace scene {

void Register(std::string name, Callback build) {
  if (Recipe* known = RecipeFor(name)) {
    known->build = std::move(build);
  } else {
    Service<Scenes>().recipes.push_back({std::move(name), std::move(build)});
  }
}

bool Exists(std::string_view name) { return RecipeFor(name) != nullptr; }

bool Load(std::string_view name) {
  if (!CheckExists(name)) return false;
  // A copy, because a goodbye or the builder itself may register scenes, which can move or replace
  // the stored recipe.
  const Recipe recipe = *RecipeFor(name);
  // This walks a snapshot, since destroying takes objects out of the world's own list. A goodbye
  // may destroy another root, hence the test for an empty handle.
  for (const Ref<Object>& root : roots()) {
    if (root && !root->persistent) DestroyNow(root);
  }
  Service<Scenes>().current = recipe.name;
  Assemble(recipe.build);
  loaded().Raise();
  return true;
}

bool LoadAsync(std::string_view name) {
  if (!CheckExists(name)) return false;
  Service<Scenes>().pending = name;
  return true;
}

bool isLoading() { return Service<Scenes>().pending.has_value(); }

void FinishPendingLoad() {
  // Cleared before loading, so that a LoadAsync called by the new scene's builder is kept for the
  // next frame.
  if (const auto pending = std::exchange(Service<Scenes>().pending, std::nullopt)) Load(*pending);
}

const std::string& name() { return Service<Scenes>().current; }

int buildIndex() {
  const Recipe* recipe = RecipeFor(name());
  return recipe ? static_cast<int>(recipe - Service<Scenes>().recipes.data()) : -1;
}

Event<>& loaded() { return Service<Scenes>().loaded; }

std::vector<Ref<Object>> roots() {
  std::vector<Ref<Object>> snapshot;
  for (const auto& root : World::Get().roots) snapshot.push_back(root.get());
  return snapshot;
}

Ref<Object> Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  if (fromRoot) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  return Search(World::Get().roots, [&](Object& object) -> Ref<Object> {
    // For "/A/B/C" this wants a parentless A and then asks it for "B/C". An inactive match counts
    // as none, and the search goes on to the next A.
    if (object.name != path.substr(0, slash) || (fromRoot && object.parent())) return {};
    const Ref<Object> found = object.Find(slash == path.npos ? "" : path.substr(slash + 1));
    return found && found->activeInHierarchy() ? found : nullptr;
  });
}

Ref<Object> FindWithTag(std::string_view tag) {
  return Search(World::Get().roots, [&](Object& object) -> Ref<Object> {
    return object.tag == tag ? &object : nullptr;
  });
}

}  // namespace scene
}  // namespace quillomar
