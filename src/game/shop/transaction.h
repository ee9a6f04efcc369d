#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"

namespace game {
class IAdProcessor;
}

/// Lets the player choose how a price is paid. It changes only the mirror of the balances: the caller reports
/// the purchase to the server, and reloads the profile.
namespace game::Transaction {

enum class PaymentForm {
  gems,
  coins,
  /// The gems do not suffice. After a coin price, the player has asked to be taken to the shop.
  notEnough,
  cancel,
  /// The server has confirmed an ad, and has granted what it pays for.
  watchAd,
};

/// The gems that stand in for the coins that the player lacks for `price`; at least 1.
int GemsForCoins(int price);

/// Takes the coins, or offers to take gems instead.
engine::Task<PaymentForm> PayWithCoins(int price);
/// Takes the coins, or offers to take gems or to show an ad instead.
engine::Task<PaymentForm> PayWithCoinsOrAd(int price, std::shared_ptr<IAdProcessor> adProcessor);
/// Asks for gems or an ad, and takes nothing. `body` and `header` are already translated.
engine::Task<PaymentForm> PayWithGemsOrAd(int price, std::shared_ptr<IAdProcessor> adProcessor,
                                          std::string body, std::string header, bool activeAdbutton);

}  // namespace game::Transaction
