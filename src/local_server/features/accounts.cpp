/*
 * Ties a device to one account, signs it in, and checks the token that its calls carry. Device ids
 * and tokens are stored only as digests, so every lookup hashes the incoming text first. Register
 * goes through CreateUser and then SignIn, which has IssueToken replace the token; from then on
 * Authenticate accepts only the newest one. The other handlers read or change the row of an
 * account that is already known.
 */
#include "local_server/features/accounts.h"

#include "local_server/core/features.h"
#include "local_server/core/secrets.h"

namespace local_server {
namespace {

// Counted in characters with both ends allowed: 2 and 20 pass, 1 and 21 are refused.
constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr std::size_t MAX_NAME_LENGTH = 20;
constexpr std::size_t MAX_SETTING_BYTES = 1024;
// Any other name is refused, so an account has at most one row for each of these.
constexpr std::array<std::string_view, 4> SETTING_NAMES{"fcm_device_token", "lang", "push_open_chest",
                                                        "push_notification"};

// Takes off spaces only, not tabs. For a text of nothing but spaces, the first erase empties it;
// the second search then finds nothing, and npos + 1 wraps to 0, which erases nothing more.
std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

/// The text key that tells the player what is wrong with a name.
std::optional<std::string> RefuseName(Store& db, const std::string& name) {
  if (CountCharacters(name) < MIN_NAME_LENGTH) return "NameTooShort";
  if (CountCharacters(name) > MAX_NAME_LENGTH) return "NameTooLong";
  // Read as unsigned, because the bytes of a multi-byte character are 0x80 or more and would count
  // as below a space if char is signed.
  if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; }))
    return "NameInvalid";
  // The table has no unique index on names, so this check alone keeps them distinct. NOCASE folds
  // only ASCII letters: "Anna" clashes with "ANNA", but "É" does not clash with "é".
  if (db.Exists("SELECT 1 FROM users WHERE username = ? COLLATE NOCASE", name)) return "NameTaken";
  return std::nullopt;
}

// Compares with the letters themselves, so no locale plays a part: "DEU" passes, "deu" and "DE"
// throw.
std::string Country(const Call& call) {
  std::string code = call.Text("country");
  if (code.size() != 3 ||
      !std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; })) {
    throw RequestError("A country is three capital letters");
  }
  return code;
}

// An empty id must not get through, or all games that send none would share the digest and so one
// account.
std::string Device(const Call& call) {
  std::string device = call.Text("duid");
  if (device.empty()) throw RequestError("The device id is empty");
  return device;
}

std::optional<int> UserOfDevice(Call& call) {
  return call.db.Value("SELECT id FROM users WHERE device_digest = ?", Digest(Device(call)));
}

// Every sign-in makes the token of an earlier one useless. The plain token leaves the server in
// this answer and cannot be read back later. The consent stays null until SetConsent has stored a
// choice.
Json SignIn(Context& context, int user) {
  Account account{context, user};
  return {{"id_user", user},
          {"sec_token", IssueToken(account)},
          {"errors", nullptr},
          {"welcome_message", context.settings.welcomeMessage},
          {"consent", OrNull(context.db.Value("SELECT consent FROM users WHERE id = ?", user))}};
}

// A device without an account gets null, not an error. An account comes as a list of one, whereas
// Register answers the bare object.
Json User(Call& call) {
  const std::optional<int> user = UserOfDevice(call);
  return user ? ListOf(SignIn(call, *user)) : Json();
}

Json Register(Call& call) {
  // The answer to an earlier attempt was lost on the way.
  if (const std::optional<int> user = UserOfDevice(call)) return SignIn(call, *user);

  // Trimmed before it is checked and stored, so "  Bo " is measured and kept as "Bo". A refused
  // name comes back as a text key in `errors`, while a malformed country throws.
  const std::string name = Trimmed(call.Text("username"));
  if (const auto refusal = RefuseName(call.db, name)) {
    return {{"id_user", nullptr}, {"sec_token", nullptr}, {"errors", *refusal}};
  }
  return SignIn(call, CreateUser(call, Device(call), name, Country(call)));
}

Json Profile(Call& call) {
  Json profile = call.db.Row("SELECT username, country FROM users WHERE id = ?", call.user);
  profile["progress_group"] = 1;
  // Other features add their fields here, such as the chest slots and the ad settings, so this has
  // to run before the profile is wrapped in a list.
  call.features.describeProfile(call, profile);
  return ListOf(profile);
}

Json ChangeSetting(Call& call) {
  const std::string name = call.Text("column_name");
  const std::string value = call.OptionalText("column_value").value_or("");
  if (std::ranges::count(SETTING_NAMES, name) == 0 || value.size() > MAX_SETTING_BYTES) return Result(false);
  // The primary key is account and name, so a second write replaces the first value. A call
  // without a value stores an empty text.
  call.db.Run("REPLACE INTO user_settings VALUES (?, ?, ?)", call.user, name, value);
  return {{"result", true}, {"column_name", name}, {"column_value", value}};
}

Json SetConsent(Call& call) {
  call.db.Run("UPDATE users SET consent = ? WHERE id = ?", call.Bool("agreement"), call.user);
  return Result(true);
}

Json TrackNotification(Call& call) {
  call.db.Run("UPDATE users SET last_opened_push = ? WHERE id = ?", call.Int("id_notification"), call.user);
  return Result(true);
}

}  // namespace

int Authenticate(const Call& call) {
  const int user = call.OptionalInt("id_user").value_or(0);
  // A game that has no account yet has none to be logged out of.
  if (user <= 0) throw RequestError("Not registered");
  const std::string token = call.OptionalText("sec_token").value_or("");
  // An account that has not been issued a token has NULL as its digest, which equals nothing in
  // SQL, so no token opens it.
  if (!call.db.Exists("SELECT 1 FROM users WHERE id = ? AND token_digest = ?", user, Digest(token))) {
    throw RequestError("Unauthorized");
  }
  return user;
}

// Checks neither name nor country; Register does so beforehand. A second account for the same
// device fails on the unique digest.
int CreateUser(Context& context, const std::string& device, const std::string& name,
               const std::string& country) {
  Account account{context,
                  context.db.Insert("INSERT INTO users (device_digest, username, country) VALUES (?, ?, ?)",
                                    Digest(device), name, country)};
  // Comes after the insert because the hooks write rows that refer to the new id, such as the
  // first unlocked resorts.
  context.features.accountCreated(account);
  return account.user;
}

std::string IssueToken(Account& account) {
  std::string token = NewSecret();
  account.db.Run("UPDATE users SET token_digest = ? WHERE id = ?", Digest(token), account.user);
  return token;
}

// Counts the bytes that do not have the form 10xxxxxx, which is one for each character. "é" is C3
// A9: C3 counts, A9 does not, so the result is 1. An accent sent as a separate code point counts
// on its own.
std::size_t CountCharacters(std::string_view text) {
  return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

void AddAccounts(Features& features) {
  features.Tables(R"(
    CREATE TABLE IF NOT EXISTS users (
      id INTEGER PRIMARY KEY AUTOINCREMENT, device_digest TEXT NOT NULL UNIQUE, token_digest TEXT,
      username TEXT NOT NULL, country TEXT NOT NULL, consent INTEGER, last_opened_push INTEGER);
    CREATE TABLE IF NOT EXISTS user_settings (
      id_user INTEGER REFERENCES users, name TEXT, value TEXT, PRIMARY KEY (id_user, name)))");
  features.Progress("users");
  // These two go by the device id and hand out the token, so they cannot ask for one.
  features.PublicOperation("user", User);
  features.PublicOperation("createUser", Register);
  features.Operation("user_profile", Profile);
  features.Operation("user_settings_mutation", ChangeSetting);
  // Its answer echoes the push token.
  features.SecretOperation("user_settings_mutation", {"column_name", "fcm_device_token"}, ChangeSetting);
  features.Operation("set_gdpr", SetConsent);
  features.Operation("track_notification", TrackNotification);
}

}  // namespace local_server
