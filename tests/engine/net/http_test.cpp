/*
 * Checks connection timeouts and the rule that unencrypted HTTP is allowed for the local machine
 * alone. Requests run as background jobs, and Outcome waits for them in real time before a frame
 * delivers the result. The timeout itself is measured on the engine's clock, so the test covers
 * fifteen seconds without waiting for them.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "engine/async/background.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A port at which connecting neither succeeds nor fails, because its queue of connections is full.
class CongestedPort {
 public:
  CongestedPort() {
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, generic, size) | listen(listener, 0), 0);
    // With port 0 the system picks a free one at bind time. It is read back here because both
    // connect and Url need it.
    getsockname(listener, generic, &size);
    // This connection is never accepted and fills the queue, so later attempts get no answer.
    EXPECT_EQ(connect(filler, generic, size), 0);
  }

  ~CongestedPort() {
    close(filler);
    close(listener);
  }

  // The port is stored in network byte order.
  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)); }

 private:
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int filler = socket(AF_INET, SOCK_STREAM, 0);
};

class HttpTest : public EngineTest {
 protected:
  HttpResponse Outcome(const Task<HttpResponse>& request) {
    Background::WaitForYoungJobs(std::chrono::seconds(20));
    Frames();
    return request.Result();
  }
};

TEST_F(HttpTest, ConnectingTimesOutOnTheFramesClock) {
  const CongestedPort port;
  const Task<HttpResponse> request = Http::Send({.url = port.Url(), .timeout = 15});
  // Just short of the limit; the next 0.2 seconds bring the total to 15.1 and past it.
  Seconds(14.9f);
  EXPECT_FALSE(request.IsDone());
  Seconds(0.2f);
  EXPECT_EQ(Outcome(request).failure, HttpFailure::Timeout);
}

TEST_F(HttpTest, PlainHttpGoesOnlyToThisMachine) {
  // Two of these merely look local: in one the loopback address is the start of a longer host
  // name, in the other it is the user name before the real host. A missing scheme is refused as
  // well.
  for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/",
                          "http://127.0.0.1@example.com/", "file:///etc/hosts", "127.0.0.1:1", ""}) {
    EXPECT_THAT(Outcome(Http::Get(url)).error, testing::HasSubstr("must be HTTPS")) << url;
  }
  // Passes the rule and fails only when connecting, which shows that the local machine is allowed.
  EXPECT_EQ(Outcome(Http::Get("http://127.0.0.1:1/")).failure, HttpFailure::Connect);
}

}  // namespace
}  // namespace engine
