#include <array>

#include "level/cake/bars.h"
#include "scenes/cake/party_table.h"
#include "scenes/level_ui/level_ui.h"

namespace quillomar::Level1 {
namespace {

/// What a tap on a bar's choices does.
struct Kind {
  void (GameViewController::*handler)(Ref<Object> icon);
  Picking picking;
};

constexpr Kind kDecoration{&GameViewController::ChangeChoose, Picking::OneOfMany};
constexpr Kind kFrosting{&GameViewController::ChangeCake, Picking::OneOfMany};
constexpr Kind kSticker{&GameViewController::AddSticker, Picking::Repeated};
constexpr Kind kChosenSticker{&GameViewController::ChangeChoose, Picking::Repeated};
constexpr Kind kWings{&GameViewController::ChangeWing, Picking::OneOfMany};

struct Bar {
  /// Its icons are the resources "icons/" + name + "_" + the number of the choice.
  const char* name;
  Kind kind;
};

constexpr std::array<Bar, bars::kCount> kBars{{
    {"horn1", kDecoration},       // 0, one layer
    {"face", kDecoration},        // 1
    {"mane", kDecoration},        // 2
    {"horn2", kDecoration},       // 3, two layers
    {"face", kDecoration},        // 4
    {"flowers", kDecoration},     // 5
    {"border", kDecoration},      // 6
    {"unicorn", kChosenSticker},  // 7, three layers
    {"animal", kDecoration},      // 8, fat
    {"hat", kDecoration},         // 9
    {"frosting1", kFrosting},     // 10, one layer
    {"frosting3", kFrosting},     // 11, two layers
    {"frosting4", kFrosting},     // 12, three layers
    {"frosting2", kFrosting},     // 13, fat
    {"decorate", kSticker},       // 14, one layer
    {"others", kSticker},         // 15, two layers
    {"fondant", kSticker},        // 16, three layers
    {"icing", kSticker},          // 17
    {"rainbow", kSticker},        // 18
    {"other", kSticker},          // 19, fat
    {"topper", kSticker},         // 20
    {"wing", kWings},             // 21, all but the fat cake
}};

}  // namespace

void AddCakeBars(Ref<Object> canvas, Ref<GameViewController> view) {
  int number = 0;
  for (const Bar& bar : kBars) {
    const std::string prefix = bar.name + std::string("_");
    const Ref<Object> group =
        AddIconGroup(canvas, prefix + "bar_" + std::to_string(++number), bar.kind.picking);
    AddIcon(group, "remove_" + std::to_string(bars::kRemoveIcon), "ui/icon_remove",
            [view](Ref<Object> icon) { view->ChangeChoose(icon); });
    for (int choice = 1; choice <= bars::kChoices; ++choice) {
      const std::string name = prefix + std::to_string(choice);
      AddIcon(group, name, "icons/" + name,
              [view, handler = bar.kind.handler](Ref<Object> icon) { ((*view).*handler)(icon); });
    }
  }
}

}  // namespace quillomar::Level1
