/*
 * Keeps the pairs in a deque in insertion order, beside a sorted index from each key to its
 * position there. Lookups go through the index and iteration through the deque. Every change must
 * keep the two in step: `places[key]` is the position of that key's pair. Keys therefore need an
 * ordering.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

/// A map that iterates in insertion order. Adding a key leaves references to the other values valid.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    // A repeated key keeps its first position and takes its last value.
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }

  /// The key's value, or null.
  const Value* Find(const Key& key) const {
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &entries[place->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value& operator[](const Key& key) {
    // The size before the append is the position that the new pair will get. A deque that grows at
    // its end leaves references valid, which a vector would not.
    const auto [place, added] = places.try_emplace(key, entries.size());
    if (added) entries.emplace_back(key, Value{});
    return entries[place->second].second;
  }

  // Throws `std::out_of_range` for an unknown key, from the index.
  const Value& at(const Key& key) const { return entries[places.at(key)].second; }
  Value& at(const Key& key) { return entries[places.at(key)].second; }
  bool contains(const Key& key) const { return places.contains(key); }

  bool erase(const Key& key) {
    const auto removed = places.extract(key);
    if (!removed) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    // Pairs behind the gap move up by one: erasing position 1 of 3 turns place 2 into 1 and leaves
    // 0 alone.
    for (auto& [other, place] : places) place -= place > removed.mapped() ? 1 : 0;
    return true;
  }

  void clear() { *this = {}; }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  // The keys are not const here, but changing one would leave the index pointing from the old key.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::deque<value_type> entries;
  std::map<Key, size_t> places;
};

}  // namespace engine
