/*
 * Checks what happens to components, coroutines, events and clocks when objects are destroyed,
 * switched off or outlived by work in flight. Probe writes its callbacks into a trace shared with
 * the fixture, which survives the probe, and the tests compare the order of lines. Nothing waits
 * in real time except for background jobs: Frames and Seconds drive the engine, and deferred work
 * such as destruction happens inside them.
 */
#include "engine/async/background.h"
#include "engine/async/waits.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    // The counter below is still written after this, so destruction must wait until the callback
    // has returned.
    if (destroysItself) DestroyObject();
    ++updates;
  }
  void FixedUpdate() override { ++steps; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Task<std::string> ReadOwnFieldLater() {
    co_await WaitForSeconds(0.1f);
    // Reads a member after the wait, when the object may be destroyed, so the component's memory
    // must last as long as the suspended flow. The long label lives on the heap, where a read
    // after release is easier to detect.
    co_return label;
  }

  Task<> TouchOwnerLater() {
    co_await WaitForSeconds(0.1f);
    // Unlike the label, this needs the owning object, and fails with a dead reference once that is
    // gone.
    SetActive(true);
  }

  Routine CountFrames(int* count) {
    // The count rises with each check, and since the label is not empty the wait does not end by
    // itself.
    co_await WaitUntil([this, count] { return ++*count > 100 && label.empty(); });
  }

  void Note(const std::string& what) {
    // Probes added without AddProbe have no trace and stay silent.
    if (trace) trace->push_back(label + " " + what);
  }
  void Ping() { Note("ping"); }

  std::shared_ptr<Trace> trace;
  std::string label = "a label too long for the string's own buffer";
  bool destroysItself = false;
  int updates = 0;
  int steps = 0;
};

class Lifetime : public EngineTest {
 protected:
  Ref<Probe> AddProbe(Ref<Object> object, std::string label) {
    const auto probe = object->Add<Probe>();
    // Set after Add, so callbacks that run inside Add leave no line. A test that wants them starts
    // with an inactive object.
    probe->trace = trace;
    probe->label = std::move(label);
    return probe;
  }

  std::shared_ptr<Trace> trace = std::make_shared<Trace>();
};

TEST_F(Lifetime, ASubtreeWakesWholeThenEnablesAndStartsLater) {
  const auto root = Make("{active: false, /Child: {}}");
  AddProbe(root, "root");
  AddProbe(root->Find("Child"), "child");
  root->SetActive(true);
  // Takes the lines out and empties the trace. No start is among them, because that waits for the
  // next frame.
  EXPECT_THAT(std::exchange(*trace, {}),
              ElementsAre("root awake", "child awake", "root enable", "child enable"));

  root->Destroy();
  // Destroy only marks the object: in the following frame both probes still start, and then the
  // subtree is disabled and destroyed.
  EXPECT_TRUE(root);
  Frames();
  EXPECT_FALSE(root);
  EXPECT_THAT(*trace, ElementsAre("root start", "child start", "root disable", "child disable",
                                  "root destroy", "child destroy"));
}

TEST_F(Lifetime, AFlowThatOutlivesItsObjectIsHarmless) {
  const auto probe = Object::Create("Doomed")->Add<Probe>();
  // Copied now, because the probe can no longer be reached through its reference when the result
  // is compared.
  const std::string label = probe->label;
  const auto read = probe->ReadOwnFieldLater();
  probe->TouchOwnerLater();
  probe->destroysItself = true;
  Seconds(0.2f);

  EXPECT_THROW(probe->Ping(), DeadReference);
  EXPECT_EQ(read.Result(), label);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dead reference to Object")));
}

TEST_F(Lifetime, RoutinesAndTheirStepsStopWithTheObject) {
  const auto probe = Object::Create("Counter")->Add<Probe>();
  int count = 0;
  const RoutineHandle routine = probe->StartRoutine(probe->CountFrames(&count));
  // The handle is a parameter, not a capture, because the lambda object dies with this statement
  // while its coroutine goes on; parameters are kept in the coroutine's frame.
  const auto waiter = [](RoutineHandle handle) -> Task<> { co_await handle; }(routine);
  Frames(2);
  probe->SetActive(false);
  probe->SetActive(true);
  Frames(2);

  // All three checks precede the switching off. Switching on again does not revive the routine, or
  // the last two frames would have raised the count. Whoever awaited it is released all the same.
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(waiter.IsDone());
}

TEST_F(Lifetime, EventsRunOverASnapshotAndSkipTheDead) {
  const auto first = AddProbe(Object::Create("First"), "first");
  const auto second = AddProbe(Object::Create("Second"), "second");
  Event<int> event;
  // Removes a listener while the event is being raised. That round still calls it, and the change
  // counts from the next one.
  event.Add([&] { event.Remove(second.Get(), &Probe::Ping); });
  event.Add([](int) { throw std::runtime_error("broken listener"); });
  event.Add(first.Get(), &Probe::Ping);
  event.Add(second.Get(), &Probe::Ping);
  event.Raise(1);
  EXPECT_THAT(*trace, ElementsAre("first ping", "second ping"));

  first->DestroyObject();
  Frames();
  trace->clear();
  event.Raise(2);
  // The first listener's object is dead and the second was removed, so only the throwing one still
  // does anything, which gives the two errors below.
  EXPECT_THAT(*trace, ElementsAre());
  EXPECT_THAT(TakeErrors(), ElementsAre("broken listener", "broken listener"));
}

TEST_F(Lifetime, EveryAwaiterOfATaskGetsItsFailure) {
  const auto attempt = [](Task<int> task) -> Task<std::string> {
    try {
      co_return std::to_string(co_await task);
    } catch (const std::runtime_error& error) {
      co_return error.what();
    }
  };
  const Task<int> failing = RunInBackground([]() -> int { throw std::runtime_error("no"); });
  const auto early = attempt(failing);
  // A failed task counts as finished here: the result is its index, 1, and not its exception.
  const auto first = WhenAny({AsTask(WaitForSeconds(5)), failing});
  // Waits for the job itself; the frame after it hands the failure to the awaiting flows.
  Background::WaitForYoungJobs(std::chrono::seconds(10));
  Frames();

  EXPECT_EQ(early.Result(), "no");
  EXPECT_EQ(attempt(failing).Result(), "no");
  EXPECT_EQ(first.Result(), 1u);
}

Routine Note(std::string line, std::shared_ptr<Trace> trace) {
  co_await NextFrame();
  trace->push_back(line);
}

// A restart ends the generation; the game's readers swallow the cancellation of their requests.
TEST_F(Lifetime, AFlowOfAnEndedGenerationUnwindsAtItsNextResumptionWhateverItAwaited) {
  // Swallows the cancellation and so ends normally. The flow awaiting it must nevertheless not go
  // on, and the note started in the handler must not appear, as both belong to the ended
  // generation.
  const auto read = [](Task<> request, std::shared_ptr<Trace> trace) -> Task<> {
    try {
      co_await request;
    } catch (const Cancellation&) {
      trace->push_back("read canceled");
      AsTask(Note("follow-up of the read", trace));
    }
  };
  const auto claim = [](Task<> read, std::shared_ptr<Trace> trace) -> Task<> {
    co_await read;
    trace->push_back("claim");
  };
  TaskSource<> request;
  const Task<> claimed = claim(read(request.GetTask(), trace), trace);
  const Task<> waited = AsTask(Note("wait", trace));
  // A flow started inside Lasting is exempt from the end of the generation.
  const Task<> lasting = Generation::Lasting([&] { return AsTask(Note("lasting", trace)); });

  // The order matters: the request fails only after the end, so its awaiters resume in a
  // generation that is over, while the note started in between belongs to the new one.
  Generation::End();
  const Task<> next = AsTask(Note("next generation", trace));
  request.Fail(std::make_exception_ptr(Cancellation("restart")));
  Frames(3);

  EXPECT_THAT(*trace, ElementsAre("read canceled", "lasting", "next generation"));
  EXPECT_THROW(claimed.Result(), GenerationEnded);
  EXPECT_THROW(waited.Result(), GenerationEnded);
  EXPECT_NO_THROW(lasting.Result());
  EXPECT_NO_THROW(next.Result());
}

TEST_F(Lifetime, AtTimeScaleZeroFramesGoOnAndStepsDoNot) {
  const auto probe = Object::Create("Clock")->Add<Probe>();
  Seconds(1);
  EXPECT_EQ(probe->steps, 60);

  Time::SetTimeScale(0);
  // A step length of zero must not make the loop of fixed steps run forever.
  Time::SetFixedDeltaTime(0);
  const auto scaled = AsTask(WaitForSeconds(0.5f));
  const auto real = AsTask(WaitForRealSeconds(0.5f));
  Seconds(1);
  EXPECT_EQ(probe->steps, 60);
  // 60 updates from the first second and 60 from the second, in which scaled time stood still.
  EXPECT_EQ(probe->updates, 120);
  EXPECT_FALSE(scaled.IsDone());
  EXPECT_TRUE(real.IsDone());
}

}  // namespace
}  // namespace engine
