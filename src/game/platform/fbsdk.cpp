/*
 * Initialises the social SDK if that has not happened yet, then reports the app's activation,
 * provided that initialisation worked. The task is kept, so repeated calls to Init share a single
 * run.
 */
#include "game/platform/fbsdk.h"

#include "game/prelude.h"
#include "sdk/services.h"

namespace game::FBSDK {
namespace {

Task<> initTask;

Task<> InitAndWait() {
  sdk::Social& social = *sdk::Installed().social;
  if (!social.IsInitialized()) {
    const TaskSource<> done;
    social.Initialize([done] { done.Complete(); });
    co_await done.GetTask();
    Log::Info("The social SDK {}.", social.IsInitialized() ? "is initialised" : "failed to initialise");
  }
  if (social.IsInitialized()) social.ActivateApp();
}

}  // namespace

Task<> Init() {
  if (!initTask) initTask = InitAndWait();
  return initTask;
}

}  // namespace game::FBSDK
