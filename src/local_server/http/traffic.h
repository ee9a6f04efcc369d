#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace local_server {

/// A request as it arrived.
struct Exchange {
  /// The operations of a document ("user_profile"), or the name of the file asked for ("glintpass.hash").
  std::vector<std::string> subjects;
  std::string path;
  std::string body;
  std::map<std::string, std::string> headers;
};

/// What goes wrong with an answer.
struct Fault {
  /// Real time to wait before answering.
  std::chrono::milliseconds delay{};
  /// Does the work, but answers only after `Traffic::Release`.
  bool hold = false;
  /// Closes the connection without doing the work.
  bool drop = false;
  /// Does the work, and closes the connection after this many bytes of the body.
  std::optional<std::size_t> truncateAt;
  /// With either of these, the work is not done and they are the answer.
  std::optional<std::string> body;
  std::optional<int> status;
  /// With `body` or `status`: the work is done all the same, and its answer lost, as behind a proxy that
  /// gave up waiting.
  bool afterWork = false;
  /// Added to the answer.
  std::map<std::string, std::string> headers;

  /// A well-formed answer that holds one error and no data.
  static Fault Error(const std::string& message = "Something went wrong");
};

/// Lets tests watch requests and spoil answers. The subject "" stands for every request.
class Traffic {
 public:
  static constexpr int ALWAYS = std::numeric_limits<int>::max();

  /// Applies to the next `times` requests about `subject`. Faults queue in the order given.
  void Spoil(std::string subject, Fault fault, int times = 1);
  /// Sends the answers that are being held.
  void Release();
  /// Releases, and forgets the faults that are still queued, random ones too.
  void Mend();
  /// From now on, each request that no queued fault applies to has a `percent` chance of a fault drawn from
  /// `seed`: a drop, a delay of up to three seconds, an answer cut short, an error status (half of them after
  /// the work) or an error answer.
  /// The draw depends on the request's subject and on how many of that subject came before, not on how
  /// requests about different subjects happen to interleave.
  void SpoilAtRandom(std::uint32_t seed, int percent);
  /// How many requests the random faults have spoiled.
  int RandomFaults() const;

  /// How many requests about `subject` have arrived.
  int Count(const std::string& subject = "") const;
  /// How many of them have been answered, whole or cut short, held ones once released. Dropped ones are not.
  int Answered(const std::string& subject = "") const;
  /// `observer` sees each request before it is answered, on the server's threads, one at a time.
  void Observe(std::function<void(const Exchange&)> observer);

 private:
  friend class HttpServer;
  friend class LocalServer;

  struct Rule {
    std::string subject;
    Fault fault;
    int times;
  };

  /// Counts the request and answers it by calling `work`, late if it has a fault that says so.
  Fault Pass(const Exchange& exchange, const std::function<void(const Fault&)>& work);
  Fault TakeFault(const Exchange& exchange);
  Fault DrawFault(const Exchange& exchange);
  /// While closed nothing is delayed or held, so that the server can stop at once.
  void Close();
  void Open();

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<Rule> rules;
  std::map<std::string, int> counts{{"", 0}};
  std::map<std::string, int> answers;
  std::function<void(const Exchange&)> observer;
  int releases = 0;
  bool closed = false;
  std::uint32_t randomSeed = 0;
  int randomPercent = 0;
  int randomFaults = 0;
};

}  // namespace local_server
