#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace quillomar {

/// One to a scene. It accepts every request and schedules nothing: timed work is done by routines.
class Scheduler : public Component {
 public:
  struct ScheduleTarget {
    std::string key;
    float interval = 0.001f;
    int times = -1;
    Callback function;
  };

  /// Made on first use in each scene.
  static Ref<Scheduler> Instance();

  void Schedule(const std::string& /*key*/, const Callback& /*function*/) {}
  void Schedule(const std::string& /*key*/, float /*interval*/, const Callback& /*function*/) {}
  void Schedule(const std::string& /*key*/, float /*interval*/, int /*times*/,
                const Callback& /*function*/) {}
  void Pause() {}
  void Resume() {}
  bool CheckScheduler(const std::string& /*key*/, const Callback& /*func*/) const { return true; }

  void Created() override;

 private:
  static inline Ref<Scheduler> m_instance;

  std::map<std::string, ScheduleTarget> _scheduleFunctionsDic;
};

}  // namespace quillomar
