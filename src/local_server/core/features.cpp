/*
 * Keeps the resolvers in one multimap, where a name may hold several forms, and picks among them
 * by the request's arguments.
 */
#include "local_server/core/features.h"

namespace local_server {

void Features::Operation(const std::string& name, Resolver resolve) {
  handlers.emplace(name, Handler{.resolve = std::move(resolve)});
}

void Features::Operation(const std::string& name, Form form, Resolver resolve) {
  handlers.emplace(name, Handler{.resolve = std::move(resolve), .form = std::move(form)});
}

void Features::SecretOperation(const std::string& name, Form form, Resolver resolve) {
  handlers.emplace(name,
                   Handler{.resolve = std::move(resolve), .form = std::move(form), .keepsAnswer = false});
}

void Features::PublicOperation(const std::string& name, Resolver resolve) {
  handlers.emplace(name, Handler{.resolve = std::move(resolve), .needsToken = false, .keepsAnswer = false});
}

const Features::Handler& Features::Find(const std::string& name, const Json& arguments) const {
  const auto [first, last] = handlers.equal_range(name);
  if (first == last) throw RequestError(fmt::format("Unknown operation {}", name));

  // Equal names keep the order in which they were added, so the first matching form wins, but the
  // last form-less resolver. That one is only remembered here, since a form added after it may
  // still match.
  const Handler* formless = nullptr;
  for (const auto& [_, handler] : std::ranges::subrange(first, last)) {
    // A missing argument reads as null, which equals no form's text.
    if (!handler.form) {
      formless = &handler;
    } else if (arguments.value(handler.form->argument, Json()) == handler.form->value) {
      return handler;
    }
  }
  if (!formless) throw RequestError(fmt::format("Unknown form of {}", name));
  return *formless;
}

}  // namespace local_server
