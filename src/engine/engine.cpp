/*
 * Starts, runs and tears down the engine's process-wide systems. A normal frame takes input first,
 * then runs fixed steps, updates and waiting flows, and lays out and draws last before cleaning
 * up. While a `FrameHold` is current, a shorter frame keeps only input, the hold's sheet, layout
 * and drawing going.
 */
#include "engine/engine.h"

#include "engine/async/background.h"
#include "engine/async/waits.h"
#include "engine/core/time.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/frame_hold.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"

namespace engine {

Engine::Engine() {
  Time::Reset();
  Input::Reset();
  Pointer::Reset();
  Assets::Mount(std::make_shared<FolderSource>(Assets::InstallFolder() / "assets"));
}

Engine::~Engine() {
  // Scenes go while the scheduler, the updater and the assets still stand, so objects being
  // destroyed can still reach them.
  Scenes::Shutdown();
  Background::Shutdown();
  Scheduler::Shutdown();
  Updater::Clear();
  Assets::UnmountAll();
}

void Engine::Frame(float realSeconds, const std::function<void()>& draw) {
  if (FrameHold::Current()) return HeldFrame(realSeconds, draw);

  Time::BeginFrame(realSeconds);
  Scenes::ApplyChanges();
  Updater::StartNewcomers();

  Input::BeginFrame(realSeconds, Screen::Viewport().Size().x);
  ReportBackgroundChange();
  Pointer::Route();
  RunFixedSteps();

  Updater::Run(Updater::Update);
  Background::DeliverResults();
  Scheduler::Resume(FramePoint::Kind::NextFrame);
  Updater::Run(Updater::Animate);
  Updater::Run(Updater::LateUpdate);
  // Layout follows all three update passes, so the picture drawn includes their changes.
  RebuildAllLayouts();

  if (draw) draw();

  Scheduler::Resume(FramePoint::Kind::EndOfFrame);
  Object::DestroyDoomed();
  detail::Promise::ReleaseStopped();
}

void Engine::HeldFrame(float realSeconds, const std::function<void()>& draw) {
  const float timeScale = Time::TimeScale();
  // The scale is zero only while the frame's time is computed, so the game's own setting survives
  // the hold.
  Time::SetTimeScale(0);
  Time::BeginFrame(realSeconds);
  Time::SetTimeScale(timeScale);
  Updater::StartNewcomers();

  Input::BeginFrame(realSeconds, Screen::Viewport().Size().x);
  Pointer::Route();
  // A held frame runs no fixed steps, so its touches are dropped instead of piling up.
  Input::EndSteps(/*paused=*/true);

  // Asked again because routing the pointer may have ended the hold.
  if (const Ref<FrameHold> hold = FrameHold::Current()) hold->UpdateSheet();
  RebuildAllLayouts();
  if (draw) draw();
  Object::DestroyDoomed();
}

void Engine::ReportBackgroundChange() {
  // `exchange` stores the new state and returns the old one, so only a change gets past this line.
  if (std::exchange(inBackground, Input::InBackground()) == Input::InBackground()) return;
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    Guarded([&] { component->OnApplicationPause(inBackground); });
  }
}

void Engine::RunFixedSteps() {
  while (Time::NextFixedStep()) {
    Input::BeginStep(Time::UnscaledDeltaTime());
    Updater::Run(Updater::FixedUpdate);
    Physics::Step();
    Scheduler::Resume(FramePoint::Kind::FixedStep);
  }
  Input::EndSteps(/*paused=*/Time::TimeScale() == 0);
}

}  // namespace engine
