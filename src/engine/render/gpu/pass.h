#pragma once

#include <optional>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/gpu/changes.h"
#include "engine/render/renderer.h"

namespace quillomar::gpu {

/// One go at a target. It gathers everything first and draws at the end, so that what turns out to
/// be hidden is never drawn.
class Pass final : public Batch {
 public:
  /// Into the whole of a render texture.
  explicit Pass(Texture& target);

  /// Fills the viewport before anything is drawn.
  void SetBackground(Color color) { m_background = color; }
  /// The rectangle of the world that fills the viewport from here on. A negative size mirrors.
  void SetView(const Rect& world);

  /// A renderer that fails is logged, and the rest of the picture goes on.
  void Add(const Renderer& renderer);
  void AddMesh(const Mesh& mesh, const Affine& toWorld, const Texture* texture,
               const Material* material) override;
  void AddSprite(const Sprite& sprite, const Rect& rect, const Affine& toWorld, Color color,
                 const Material* material) override;
  void SetClip(std::optional<Rect> world) override;

  void Submit();
  /// Draws only what differs from the last pass that was given `changes`. It needs a background,
  /// and a target that nothing else has drawn into since.
  void Submit(Changes& changes);

 private:
  void AddShape(const Mesh& mesh, const Affine& toPixels, const Shading& shading);
  void DrawWhatShows(Cover cover);
  /// False when the target is no render texture, or a destroyed one.
  bool BindTarget() const;
  void Draw(const std::vector<const Shape*>& shapes) const;

  Texture& m_target;
  Rect m_viewport, m_scissor;
  Affine m_toPixels;
  std::optional<Color> m_background;
  std::vector<Shape> m_shapes;
};

}  // namespace quillomar::gpu
