/*
 * Counts down to a moment on the wall clock, set either as now plus a duration or as a given
 * timestamp. Each frame derives the time left from that moment, writes it and turns the spinner,
 * until the time is up and the callback, if there is one, runs.
 */
#include "game/ui/countdown/ui_text_mesh_countdown.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

double Now() {
  return std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
}

}  // namespace

DESCRIBE(UITextMeshCountdown) {
  FIELDS(timeText, spinnerCycleDuration);
  OPTIONAL_FIELDS(spinner);
}

void UITextMeshCountdown::Awake() {
  if (!spinner) return;
  spinner->fill = FillMethod::Radial;
  spinner->fillAmount = 1;
  spinner->fillReversed = false;
}

void UITextMeshCountdown::CountdownForDuration(double seconds, TimeFormat format,
                                               std::function<void()> onEndTimeout) {
  if (seconds <= 0) return;
  onCountedDown = std::move(onEndTimeout);
  timeFormat = format;
  running = useSpinner = true;
  targetTime = Now() + seconds;
}

void UITextMeshCountdown::CountdownTillUnixTimestamp(int64_t unixTimestamp, TimeFormat format,
                                                     bool activeSpinner) {
  if (unixTimestamp <= 0) return;
  // Drops the callback of a countdown that this one replaces, which would otherwise run when this
  // one ends.
  onCountedDown = nullptr;
  timeFormat = format;
  running = true;
  useSpinner = activeSpinner;
  targetTime = static_cast<double>(unixTimestamp);
}

void UITextMeshCountdown::SetTimeToText(double seconds, TimeFormat format) {
  // Below one second there is no such form, and the label keeps the text it has.
  if (format == TimeFormat::StringFormat_Chest)
    timeText->text = FormatDuration(seconds).value_or(timeText->text);
}

void UITextMeshCountdown::Update() {
  if (!running) return;
  const double remaining = targetTime - Now();
  // Returns before the text is written, so the label keeps what the last running frame showed.
  if (remaining <= 0) return Finish();
  timeText->text = FormatRemainingTime(remaining, timeFormat);
  if (spinner) TurnSpinner();
}

void UITextMeshCountdown::Finish() {
  // The callback comes last, because it may start the next countdown.
  running = false;
  if (spinner) spinner->fillAmount = 1;
  // The member is emptied before the call, so a callback that starts another countdown can set its
  // own without losing it.
  if (const auto callback = std::exchange(onCountedDown, nullptr)) callback();
}

void UITextMeshCountdown::TurnSpinner() {
  if (!useSpinner) {
    spinner->fillAmount = 1;
    return;
  }
  const float step = Time::DeltaTime() / spinnerCycleDuration;
  // At 10 seconds a cycle, a frame of 0.02 seconds moves the fill by 0.002. The clamp makes it
  // land exactly on 0 or 1, which the comparison below relies on.
  spinner->fillAmount = Clamp01(spinner->fillAmount + (draining ? -step : step));
  // Turning round at each end keeps the moving edge going clockwise.
  if (spinner->fillAmount == (draining ? 0 : 1)) spinner->fillReversed = draining = !draining;
}

}  // namespace game
