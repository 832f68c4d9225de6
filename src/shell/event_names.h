#pragma once

/// The event-bus names whose senders and listeners live on different floors, with their arguments.
namespace quillomar::events {

/// (string key)
constexpr char EVENT_SHOW_PROGRESS[] = "event_show_progress_indicator";
constexpr char EVENT_HIDE_PROGRESS[] = "event_hide_progress_indicator";
/// (string key, float from 0 to 1)
constexpr char EVENT_SET_PROGRESS[] = "event_set_progress_indicator_progress";
/// (string key)
constexpr char EVENT_RESET_PROGRESS[] = "event_reset_progress_indicator_progress";
/// (float from, float to, float seconds)
constexpr char EVENT_ANIMATION_PROGRESS[] = "event_animation_progress";

/// (float x, float y, float z of the tool in the world, bool: it pours at a negative angle)
constexpr char EVENT_SHOW_LEAN[] = "EVENT_SHOW_LEAN";
constexpr char EVENT_HIDE_LEAN[] = "EVENT_HIDE_LEAN";

/// A popup or dialog opens, and has closed.
constexpr char EVENT_PAUSE[] = "DIRECTOR_ON_PAUSE_EVENT";
constexpr char EVENT_RESUME[] = "DIRECTOR_ON_RESUME_EVENT";
/// A dialog opens.
constexpr char EVENT_POPUP[] = "event_popup";

}  // namespace quillomar::events
