/*
 * Pairs the player's split times with the opponent's by position: the size of userTimes is the
 * index of the next split. Awake parses the opponent's times and subscribes, each split line adds
 * one time and shows the gap, and the finish joins the list into the result.
 */
#include "game/race_screens/in_race/split_times.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/race/game_events.h"
#include "game/race/race_time.h"

namespace game {

DESCRIBE(SplitTimes) {
  FIELDS(splitTimes, greenBg, redBg, animator);
}

void SplitTimes::Awake() {
  const std::shared_ptr<Opponent>& opponent = DataHolder::currentOpponentPlayer;
  // Returning here skips the subscriptions, so the result's splitTime is left untouched.
  if (!opponent || !opponent->splitTime || !GameManager::Instance()->Track) return;
  opponentTimes = RaceTime::ParseSplits(*opponent->splitTime);
  GameEvents::OnSplitTimeEnter.Add(this, &SplitTimes::SetSplitTime);
  GameEvents::OnSkierFinish.Add(this, &SplitTimes::OnFinish);
}

void SplitTimes::SetSplitTime(float userTimeWithPenalty) {
  const size_t index = userTimes.size();
  if (index >= opponentTimes.size()) return;
  userTimes.push_back(userTimeWithPenalty);
  // Checked after the time is stored, so a split without a text of its own still reaches the
  // result.
  if (index >= splitTimes.size()) return;

  const float difference = userTimeWithPenalty - opponentTimes[index];
  splitTimes[index]->text = RaceTime::Difference(difference);
  // With 30.5 against 31.2 the gap is -0.7 and the background green; an exact tie counts as red.
  splitTimes[index]->GetInParents<Image>()->sprite = difference < 0 ? greenBg : redBg;
  // Counted after the push, so the first split sends 1.
  animator->SetInteger("SplitTimeIndex", static_cast<int>(userTimes.size()));
}

void SplitTimes::OnFinish() {
  animator->SetTrigger("Finish");
  DataHolder::currentUserPlayer->splitTime = RaceTime::JoinSplits(userTimes);
}

}  // namespace game
