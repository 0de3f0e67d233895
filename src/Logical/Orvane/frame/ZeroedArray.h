#pragma once
// An array lent to one platform call: count zero-filled items in one
// allocation of their own. For no items it is still an allocation (of none),
// never a null pointer: the records that must point somewhere whatever their
// count take it as it is.
#include <cstddef>
#include <memory>

namespace Orvane {

template <class Item>
std::unique_ptr<Item[]> ZeroedArray(size_t count) {
  return std::unique_ptr<Item[]>(new Item[count]());
}

}  // namespace Orvane
