#pragma once

#include <string>

#include "scenes/common/props.h"
#include "shell/popups/base_pop_up.h"
#include "shell/popups/confirm_pop_up_controller.h"

/// The frame that every dialog and popup template shares.
namespace quillomar {

struct DialogFrame {
  /// The template's root, drawn over the page and its stickers.
  Ref<Object> root;
  /// Covers the stage and takes every hit. It is clear until the dialog dims it.
  Ref<Image> mask;
  /// The body, to put things on.
  Ref<Object> container;

  /// Adds the dialog's or popup's component, with its `mask` and `container` set.
  template <class T>
  Ref<T> Add() const {
    const Ref<T> dialog = root->Add<T>();
    dialog->mask = mask;
    dialog->container = container;
    return dialog;
  }
};

/// A body of `size` with nothing on it, for a popup that brings its own backdrop.
DialogFrame AddBareDialogFrame(std::string name, Vec2 size);
/// The same with the usual panel.
DialogFrame AddDialogFrame(std::string name, Vec2 size);

/// A round button that squashes under the finger. It makes no sound: that is up to `onClick`.
Ref<Image> AddDialogButton(Ref<Object> parent, std::string name, const std::string& picture,
                           Vec2 position, Callback onClick);
/// The cross on the body's top right corner, with the usual click.
Ref<Image> AddCloseButton(const DialogFrame& frame, Callback onClick);

/// The small dialogs all look alike: a picture that says what it is about, the words for whoever
/// can read, and buttons on the panel's lower edge, at this y.
constexpr float kAnswerRow = -222;
DialogFrame AddMessageFrame(std::string name, const std::string& picture);
Ref<Text> AddMessage(const DialogFrame& frame, std::string words);
/// The words, a red cross and a green tick, all bound to `dialog`.
void AddQuestion(const DialogFrame& frame, Ref<YesNoDialog> dialog, std::string question);
/// A whole template of that kind for a ConfirmPopUpController.
Ref<Object> BuildConfirmDialog(std::string name, const std::string& picture, std::string question);

}  // namespace quillomar
