#pragma once

#include <memory>
#include <string>

namespace quillomar {

/// The player's progress, kept in the stored preferences. Every change is written to disk at once.
class UnlockManager {
 public:
  static inline int currentLv = 1;
  /// The link that goes into shared texts.
  static inline std::string downloadLink;

  static UnlockManager& instance();

  /// Loads `currentLv`.
  void Init();
  void SaveCurrentlv();

  int GetUnlockRoleIndex() const;
  /// Only ever raises it.
  void SetUnlockRoleIndex(int value);
  /// Puts the unlocked index and the current level back to 1.
  void ResetUnlockRoleIndex();

  bool GetRateused() const;
  void SaveRateused();

  int GetLvCompleteCount() const;
  /// Counts one more finished level.
  void SaveLvCompleteCount();
  void ResetLvCompleteCount();

 private:
  static inline std::unique_ptr<UnlockManager> m_instance;
};

}  // namespace quillomar
