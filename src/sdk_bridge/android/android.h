#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The way to the Android side, which is outside the game. It is called on the main thread, by
/// class and method name, and answers by messages to the scene object whose name it was given.
namespace quillomar::android {

/// An argument or a result. The first alternative is null, and the result of a method without one.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;
using Arguments = std::vector<Value>;

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  /// Throws when it has no such method.
  virtual Value Call(std::string_view method, const Arguments& arguments = {}) = 0;

  /// Null reads as false, 0 or "". A result of another type throws.
  template <class Result>
  Result Ask(std::string_view method, const Arguments& arguments = {}) {
    const Value result = Call(method, arguments);
    return std::holds_alternative<std::monostate>(result) ? Result() : std::get<Result>(result);
  }
};

enum class Reachability { NotReachable, CarrierNetwork, LocalAreaNetwork };

class Device {
 public:
  virtual ~Device() = default;

  /// Null when there is no such class or field. The object lives as long as the device.
  virtual JavaObject* FindStatic(std::string_view className, std::string_view field) = 0;
  virtual Reachability reachability() const = 0;
};

/// The engine's own class on the Android side, which knows the "currentActivity".
constexpr std::string_view kPlayerClass = "com.quillomar.player.Player";
constexpr std::string_view kLaunchActivityClass = "com.common.android.LaunchActivity";

/// Puts the game on a device until the engine ends. The platform calls it before the first scene.
void Connect(std::shared_ptr<Device> device);
bool onDevice();

/// Throws when the field is not there, as it never is off the device.
JavaObject& StaticField(std::string_view className, std::string_view field);
Reachability reachability();

}  // namespace quillomar::android
