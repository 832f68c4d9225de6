#pragma once

namespace quillomar {

/// A view that a page indicator can turn.
class IPage {
 public:
  /// Goes to that page, with animation.
  virtual void ShowPage(int index) = 0;

 protected:
  ~IPage() = default;
};

}  // namespace quillomar
