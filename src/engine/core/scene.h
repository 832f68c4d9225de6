#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// Builds objects and sets their fields. Their components are created when `build` has returned.
void Assemble(const Callback& build);

/// Builds a reusable group of objects and returns its root.
using Template = std::function<Ref<Object>()>;

void RegisterTemplate(std::string name, Template build);
/// Builds a template under `parent`, keeping its local placement; its components are created
/// before this returns. An unknown name logs an error and gives an empty handle.
Ref<Object> Instantiate(std::string_view name, Ref<Object> parent = {});
Ref<Object> Instantiate(const Template& build, Ref<Object> parent = {});

namespace scene {

/// Scenes are numbered in the order they are registered. Registering a name again replaces it.
void Register(std::string name, Callback build);
bool Exists(std::string_view name);

/// Destroys all that is not persistent and builds the scene, at once. An unknown name logs an
/// error, changes nothing and answers false.
bool Load(std::string_view name);
/// The same, at the start of the next frame. Poll `isLoading` to see it done.
bool LoadAsync(std::string_view name);
bool isLoading();

/// The scene's name and number; "" and -1 before the first load.
const std::string& name();
int buildIndex();
/// Raised after each load, once the scene is created and before it starts.
Event<>& loaded();

std::vector<Ref<Object>> roots();
/// The first active object of that name. "A/B" is a B under any A, and "/A" a root.
Ref<Object> Find(std::string_view path);
Ref<Object> FindWithTag(std::string_view tag);

/// Every T on an active object.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& root : roots()) {
    if (!root->activeSelf()) continue;
    for (const Ref<T>& component : root->GetAllInChildren<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindFirst() {
  const std::vector<Ref<T>> found = FindAll<T>();
  return found.empty() ? Ref<T>() : found.front();
}

/// For the frame loop.
void FinishPendingLoad();

}  // namespace scene
}  // namespace quillomar
