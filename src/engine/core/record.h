#pragma once

#include <type_traits>

/// Applies `macro` to each further argument (up to 80).
#define FOR_EACH(macro, ...) __VA_OPT__(FOR_EACH_SCAN(FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS(macro, __VA_ARGS__))
#define FOR_EACH_PARENS ()
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_SCAN(...) FOR_EACH_SCAN2(FOR_EACH_SCAN2(FOR_EACH_SCAN2(FOR_EACH_SCAN2(__VA_ARGS__))))
#define FOR_EACH_SCAN2(...) FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(FOR_EACH_SCAN1(__VA_ARGS__))))
#define FOR_EACH_SCAN1(...) FOR_EACH_SCAN0(FOR_EACH_SCAN0(FOR_EACH_SCAN0(FOR_EACH_SCAN0(__VA_ARGS__))))
#define FOR_EACH_SCAN0(...) __VA_ARGS__

/// Names a plain struct's fields, once, for every reader and writer: authored YAML, JSON and local files.
///
///     struct Tier {
///       int id = 0;
///       Color color;
///       RECORD(id, color)
///     };
#define RECORD(...)                                    \
  template <class Self, class Visit>                   \
  static void VisitFields(Self& self, Visit&& visit) { \
    FOR_EACH(RECORD_VISIT, __VA_ARGS__)                \
  }
#define RECORD_VISIT(field) visit(#field, self.field);

namespace engine {

namespace detail {
struct IgnoreField {
  void operator()(const char*, auto&) const {}
};
}  // namespace detail

template <class T>
concept Record = requires(T& record) { std::remove_cv_t<T>::VisitFields(record, detail::IgnoreField{}); };

/// True for any `Template<...>`, as in `IS_A<T, std::vector>`.
template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

}  // namespace engine
