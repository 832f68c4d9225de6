/*
 * Looks up each SDK manager's static "instance" field on first use and keeps the pointer in the
 * shared helper. The pointers are borrowed from the device, so they must be dropped before it
 * goes.
 */
#include "sdk_bridge/android/android_helper.h"

#include "engine/core/service.h"

namespace quillomar {
namespace {

using android::JavaObject;

// The cache is a reference to the helper's own pointer, so the assignment lasts beyond this call.
// If the look-up throws, it stays null.
JavaObject& Manager(JavaObject*& cache, std::string_view className) {
  if (!cache) cache = &android::StaticField(className, "instance");
  return *cache;
}

}  // namespace

AndroidHelper& AndroidHelper::getInstance() {
  static AndroidHelper _instance;
  // What it has found belongs to the device, which ends with the engine.
  static const AtShutdown forget([] { _instance = {}; });
  return _instance;
}

JavaObject& AndroidHelper::getInternalAndroidObject() {
  return Manager(getInstance()._internalJavaObj, _internalPkgName);
}

JavaObject& AndroidHelper::getAdsManagerAndroidObject() {
  return Manager(getInstance()._adsManagerJavaObj, _adsManagerPkgName);
}

JavaObject& AndroidHelper::getAnalyticsManagerAndroidObject() {
  return Manager(getInstance()._analyticsManagerJavaObj, _analyticsManagerPkgName);
}

JavaObject& AndroidHelper::getPermissionManagerAndroidObject() {
  return Manager(getInstance()._permissonManagerJavaObj, _permissionMangerPkgName);
}

JavaObject& AndroidHelper::getObj() {
  return android::StaticField(android::kPlayerClass, "currentActivity");
}

JavaObject& AndroidHelper::getAndroidJavaObject() {
  if (!_androidJavaObj) _androidJavaObj = &getObj();
  return *_androidJavaObj;
}

}  // namespace quillomar
