#pragma once

#include "local_server/core/context.h"

namespace local_server {

/// The call's `id_user`. Throws "Unauthorized", which logs the player out, unless `sec_token` is theirs.
int Authenticate(const Call& call);

/// Makes an account with everything that a new player starts with, and returns its id.
int CreateUser(Context& context, const std::string& device, const std::string& name,
               const std::string& country);

/// Replaces the account's token. Only its digest is kept.
std::string IssueToken(Account& account);

/// Of UTF-8 text; limits on what players type count characters, not bytes.
std::size_t CountCharacters(std::string_view text);

}  // namespace local_server
