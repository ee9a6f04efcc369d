#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// Tells which campaign brought an install, and takes the events that measure a campaign's worth.
class Attribution {
 public:
  using EventValues = std::vector<std::pair<std::string, std::string>>;

  struct Listener {
    /// Gets a JSON object with "af_status" and, for a campaign's install, "campaign".
    std::function<void(const std::string& json)> onConversionData;
    std::function<void(const std::string& error)> onConversionError;
    /// Gets everything else that the service has to say: receipts checked, links opened.
    std::function<void(const std::string& notice)> onNotice;
  };

  virtual ~Attribution() = default;
  virtual void Start(const std::string& appId, const std::string& developerKey, Listener listener) = 0;
  virtual void TrackRichEvent(const std::string& name, const EventValues& values) = 0;
};

}  // namespace sdk
