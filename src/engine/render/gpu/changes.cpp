/*
 * Finds the parts of a target that need no redrawing. Each cell gets a fingerprint of the
 * background and of the shapes that touch it, and cells whose fingerprint matches the last one are
 * marked hidden in the cover. Shapes that cannot be cut then have their cells exposed unless all
 * of them are hidden.
 */
#include "engine/render/gpu/changes.h"

#include <cstring>

#include "engine/render/gpu/texture_impl.h"

namespace quillomar::gpu {
namespace {

std::uint64_t Mix(std::uint64_t print, std::uint64_t more) {
  // The result depends on order, so two overlapping shapes that swap places change the cell.
  print = (print ^ more) * 0x9e3779b97f4a7c15;
  return print ^ print >> 32;
}

/// For values that are made of 32-bit words, with no padding.
template <class... Values>
std::uint64_t MixWords(std::uint64_t print, const Values&... values) {
  const auto add = [&]<class T>(const T& value) {
    static_assert(sizeof(T) % 4 == 0);
    // Rounded up to whole 64-bit words and zeroed, so that 12 bytes fill two words with a defined
    // last half.
    std::uint64_t words[(sizeof(T) + 7) / 8] = {};
    std::memcpy(words, &value, sizeof(T));
    for (const std::uint64_t word : words) print = Mix(print, word);
  };
  (add(values), ...);
  return print;
}

std::uint64_t Fingerprint(const Shape& shape) {
  const auto& [features, uniforms, textures, level, source, destination, scissor] = shape.state();
  // Starts from 1, because mixing 0 into 0 gives 0 and leading zeros would leave no trace.
  std::uint64_t print = MixWords(1, features, uniforms, level, source, destination, scissor);
  for (const auto& texture : textures) {
    if (texture) print = MixWords(print, texture->impl().revision(), texture->wrap);
  }
  for (const PackedVertex& vertex : shape.vertices()) print = MixWords(print, vertex);
  return print;
}

/// Exposing one may reach another, so it goes on until none is left half hidden.
void ExposeWhatCannotBeCut(Cover& cover, std::span<const Shape> shapes) {
  std::vector<const Shape*> hidden;
  for (const Shape& shape : shapes) {
    if (!shape.canBeCut()) hidden.push_back(&shape);
  }
  // Say A spans cells 1 and 2, B spans 2 and 3, and only 1 has changed. Exposing A opens 2, which
  // leaves B half hidden, so 3 opens too. Were B tested first, it would take a second pass.
  const auto expose = [&](const Shape* shape) {
    if (cover.Hides(shape->area())) return false;
    cover.ForEachCell(shape->area(), [&](int cell) { cover.SetHidden(cell, false); });
    return true;
  };
  while (std::erase_if(hidden, expose) > 0) continue;
}

}  // namespace

Cover Changes::Compare(const Rect& viewport, Color background, std::span<const Shape> shapes) {
  Cover cover(viewport);
  std::vector<std::uint64_t> cells(cover.cellCount(), MixWords(1, viewport, background));
  for (const Shape& shape : shapes) {
    const std::uint64_t print = Fingerprint(shape);
    cover.ForEachCell(shape.area(), [&](int cell) { cells[cell] = Mix(cells[cell], print); });
  }

  // Added cells hold 0, which a real fingerprint hardly ever equals, so a first frame is drawn in
  // full. After a change of viewport the different seed keeps old cells from matching.
  m_cells.resize(cells.size());
  cover.ForEachCell(viewport,
                    [&](int cell) { cover.SetHidden(cell, cells[cell] == m_cells[cell]); });
  // This describes a frame that is yet to be drawn: the caller must draw all that the cover leaves
  // open.
  m_cells = std::move(cells);
  ExposeWhatCannotBeCut(cover, shapes);

  // What stays on show is still in use, although nothing draws it.
  for (const Shape& shape : shapes) {
    if (cover.HidesSomeOf(shape.area())) shape.state().KeepTextures();
  }
  return cover;
}

}  // namespace quillomar::gpu
