#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "local_server/core/context.h"

namespace local_server {

struct FinishedRace;

/// Answers an operation with all that it could be asked for. The request's selection is applied afterwards,
/// and a selected field that the answer lacks is left out.
using Resolver = std::function<Json(Call&)>;

/// Pays for a watched ad. Returns the fields that the answer holds besides `result`, or nothing to refuse.
using AdReward = std::function<std::optional<Json>(Account&, int item)>;

/// Tells features of each other's doings, in the order in which they were added.
template <class... Args>
class Hook {
 public:
  void operator+=(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }

  void operator()(Args... args) const {
    for (const auto& listener : listeners) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};

/// The `type_group` of a badge or a tool tip in the game's menu.
enum class Badge {
  Shop = 1,
  Home = 2,
  Deck = 3,
  TrackMenuBack = 5,
  Clubs = 6,
  Events = 7,
  FreerideUnlocked = 8,
  SpecialOffer = 9,
  EventsUnlocked = 10,
  NewEvent = 11,
};

/// Everything that the features add to the server. Each has one function that fills this in.
class Features {
 public:
  /// Chooses among the forms of an operation by the text of one argument.
  struct Form {
    std::string argument;
    std::string value;
  };

  struct Handler {
    Resolver resolve;
    std::optional<Form> form;
    bool needsToken = true;
    /// Whether its answer may be kept for a request that comes again; not if it holds a secret.
    bool keepsAnswer = true;
  };

  /// `CREATE TABLE IF NOT EXISTS` statements, run at every start.
  void Tables(Sql statements) { schema.tables.push_back(statements); }
  /// A table in which every account has a row from its creation on, so that one without has lost it.
  void RowOfEachAccount(const char* table) { schema.ofEachAccount.push_back(table); }
  /// A table from which no row is ever removed, so that a database with fewer than its copy has lost some.
  void Progress(const char* table) { schema.progress.push_back(table); }

  /// A query or mutation for players who show their `id_user` and `sec_token`.
  void Operation(const std::string& name, Resolver resolve);
  /// One form of an operation that several features share. It goes before the form-less resolver.
  void Operation(const std::string& name, Form form, Resolver resolve);
  /// A form whose answer holds a secret, such as a push token, and so is never kept.
  void SecretOperation(const std::string& name, Form form, Resolver resolve);
  /// One that anybody may call. Its answer is never kept, since a sign-in's holds a token.
  void PublicOperation(const std::string& name, Resolver resolve);

  /// Throws `RequestError` if nothing answers this.
  const Handler& Find(const std::string& name, const Json& arguments) const;

  Schema schema;
  /// Adds to the schema's ranges those of a feature's columns, many of which the world's tables bound.
  Hook<const World&, std::vector<Range>&> ranges;
  /// By the `destination` of `videoAds`; its chest and free-coins forms are "Chests" and "Premium".
  std::map<std::string, AdReward> adRewards;

  Hook<Account&> accountCreated;
  /// Lets a feature add its fields to the answer of `user_profile`.
  Hook<Account&, Json&> describeProfile;
  /// Listeners add to the counts. Those left at 0 are not sent.
  Hook<Account&, std::map<Badge, int>&> countBadges;
  /// After the race was paid. Listeners may add to the answer of `updateTrackRace`, or throw to refuse it.
  Hook<Call&, const FinishedRace&, Json&> raceFinished;
  Hook<Account&, int /*tier*/> chestOpened;
  Hook<Account&, const Item& /*the new level's row*/> itemUpgraded;
  Hook<Account&, int /*amount*/> coinsEarned;

 private:
  std::multimap<std::string, Handler> handlers;
};

/// Every feature of the server.
Features AllFeatures();

}  // namespace local_server
