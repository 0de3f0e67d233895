#pragma once
// Generic body of every platform function: record, wait, play the script.
#include <functional>
#include <type_traits>

#include "Nimbra/Nimbra.h"
#include "Nimbra/NimbraStub.h"

namespace NimbraStub {
namespace Detail {

// Records with pointers inside specialise this to copy what they point to.
template <class T>
struct DeepCapture {
  static void Extra(const T&, std::vector<std::string>&) {}
};

template <class T>
void CaptureOne(const T& value, Arg& arg, void*& raw) {
  raw = nullptr;
  if constexpr (std::is_same_v<T, NimbraListCallback> || std::is_same_v<T, NimbraResourceListCallback>) {
    arg.kind = value ? Arg::Kind::Callback : Arg::Kind::Null;
    arg.integer = static_cast<long long>(reinterpret_cast<intptr_t>(value));
    raw = reinterpret_cast<void*>(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    arg.kind = Arg::Kind::Integer;
    arg.integer = static_cast<long long>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    arg.kind = Arg::Kind::Real;
    arg.real = static_cast<double>(value);
  } else if constexpr (std::is_pointer_v<T>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    raw = const_cast<void*>(static_cast<const void*>(value));
    if (!value) {
      arg.kind = Arg::Kind::Null;
    } else if constexpr (std::is_same_v<Pointee, char>) {
      arg.kind = Arg::Kind::Text;
      arg.bytes = value;
    } else if constexpr (std::is_void_v<Pointee> || std::is_pointer_v<Pointee> || std::is_arithmetic_v<Pointee>) {
      arg.kind = Arg::Kind::Pointer;  // output or opaque: the answer writes through it
      arg.integer = static_cast<long long>(reinterpret_cast<intptr_t>(value));
    } else {
      arg.kind = Arg::Kind::Record;
      arg.bytes.assign(reinterpret_cast<const char*>(value), sizeof(Pointee));
      DeepCapture<Pointee>::Extra(*value, arg.extra);
    }
  } else {
    static_assert(sizeof(T) == 0, "unsupported platform argument type");
  }
}

// Hands one scripted record to the caller's callback, with its count argument
// for the callbacks that take one; countGiven tells whether the script named it.
using Deliverer = std::function<void(unsigned int code, const void* record, long long count, bool countGiven)>;

int Play(Call&& call, const std::vector<void*>& raw, const Deliverer& deliver);

template <class... A>
int Dispatch(const char* function, A... values) {
  Call call;
  call.function = function;
  call.args.resize(sizeof...(A));
  std::vector<void*> raw(sizeof...(A));
  size_t i = 0;
  NimbraListCallback listCallback = nullptr;
  NimbraResourceListCallback resourceCallback = nullptr;
  void* user = nullptr;
  bool takeUser = false;
  auto one = [&](const auto& value) {
    CaptureOne(value, call.args[i], raw[i]);
    using T = std::decay_t<decltype(value)>;
    if (takeUser) {
      user = raw[i];  // the output pointer follows the callback
      takeUser = false;
    }
    if constexpr (std::is_same_v<T, NimbraListCallback>) {
      listCallback = value;
      takeUser = true;
    } else if constexpr (std::is_same_v<T, NimbraResourceListCallback>) {
      resourceCallback = value;
      takeUser = true;
    }
    ++i;
  };
  (one(values), ...);
  Deliverer deliver;
  if (listCallback) {
    // Non-zero unless the script names another value: the answer is valid.
    deliver = [listCallback, user](unsigned int code, const void* record, long long count, bool countGiven) {
      listCallback(code, record, countGiven ? static_cast<intptr_t>(count) : 1, user);
    };
  } else if (resourceCallback) {
    deliver = [resourceCallback, user](unsigned int code, const void* record, long long count, bool) {
      resourceCallback(static_cast<int>(code), record, static_cast<int>(count), user);
    };
  }
  return Play(std::move(call), raw, deliver);
}

}  // namespace Detail
}  // namespace NimbraStub
