/*
 * Builds one set of desktop services and hands out a reference to it. Sign-in, social and
 * attribution run their callbacks inside the call that takes them, so a caller must have its own
 * state ready before it calls.
 */
#include <stdexcept>

#include "sdk/desktop/desktop_ads.h"
#include "sdk/desktop/desktop_store.h"
#include "sdk/services.h"

// A desktop has none of these services. They answer at once and send nothing anywhere.
namespace sdk {
namespace {

class DesktopSignIn : public SignIn {
 public:
  // No token means a failed sign-in, and the caller hears of it before Authenticate returns.
  void Authenticate(const Configuration&, Completion onDone) override { onDone(std::nullopt); }
  bool IsAuthenticated() const override { return false; }
};

class DesktopCloudAuth : public CloudAuth {
 public:
  engine::Task<User> SignInWithIdToken(std::string) override {
    throw std::runtime_error("There are no cloud accounts on the desktop.");
    // Never reached, but it makes this a coroutine, so the exception goes to the task instead of
    // leaving the call itself.
    co_return {};
  }
};

/// Issues no token, so the server never tries to reach this device.
class DesktopPush : public Push {
 public:
  engine::Task<std::optional<std::string>> FindMissingDependency() override { co_return std::nullopt; }
  void Register(Listener) override {}
};

class DesktopSocial : public Social {
 public:
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override {}

  void Initialize(std::function<void()> onDone) override {
    // Set first, so that onDone already finds IsInitialized true.
    initialized = true;
    onDone();
  }

 private:
  bool initialized = false;
};

class DesktopAttribution : public Attribution {
 public:
  void Start(const std::string&, const std::string&, Listener listener) override {
    // An install without a "campaign" key counts as belonging to no campaign.
    listener.onConversionData(R"({"af_status":"Organic"})");
  }

  void TrackRichEvent(const std::string&, const EventValues&) override {}
};

}  // namespace

// The set is built at the first call. Because the reference is mutable, a member replaced through
// it is what later callers get. The initialisers must keep the order in which Services declares
// its members.
Services& Installed() {
  static Services services{
      .signIn = std::make_shared<DesktopSignIn>(),
      .cloudAuth = std::make_shared<DesktopCloudAuth>(),
      .push = std::make_shared<DesktopPush>(),
      .social = std::make_shared<DesktopSocial>(),
      .attribution = std::make_shared<DesktopAttribution>(),
      .ads = std::make_shared<DesktopAds>(),
      .store = std::make_shared<DesktopStore>(),
  };
  return services;
}

}  // namespace sdk
