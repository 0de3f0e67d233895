#pragma once
// The keyed result stores of the managers: a worker stores (or replaces) its
// answer under a key once its platform call succeeded; a screen takes it once
// (moved out and erased) or reads it and leaves it. The caller holds the
// manager's own lock around each call.
#include <utility>

namespace Orvane {

// Inserts the value under the key, replacing an entry already there.
template <class Map, class Key, class Value>
void StoreEntry(Map& map, const Key& key, Value&& value) {
  map[key] = std::forward<Value>(value);
}

// Moves the entry under the key into the output and erases it; false, with
// the output untouched, when missing.
template <class Map, class Key, class Value>
bool TakeEntry(Map& map, const Key& key, Value& output) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  if (&output != &found->second) output = std::move(found->second);
  map.erase(found);
  return true;
}

// Copies the entry under the key into the output and keeps it; false, with
// the output untouched, when missing.
template <class Map, class Key, class Value>
bool ReadEntry(const Map& map, const Key& key, Value& output) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  if (&output != &found->second) output = found->second;
  return true;
}

// The 0 / -1 form of the fetches.
template <class Map, class Key, class Value>
int TakeResult(Map& map, const Key& key, Value& output) {
  return TakeEntry(map, key, output) ? 0 : -1;
}

}  // namespace Orvane
