#pragma once
// The stand-in's device-password encoding, for tests only: a plainly
// reversible transform, NOT a cipher, with no key of any kind. The encoded form
// is "test-encoded:" followed by two hex digits per byte of the password.
#include <string>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "Nimbra/NimbraStub.h"

namespace NimbraStub {

inline std::string TestEncodeDevicePassword(const std::string& clear) {
  static const char kDigits[] = "0123456789abcdef";
  std::string encoded = "test-encoded:";
  for (unsigned char c : clear) {
    encoded += kDigits[c >> 4];
    encoded += kDigits[c & 0x0f];
  }
  return encoded;
}

// The password again, or an empty text when the input is not a whole test encoding.
inline std::string TestDecodeDevicePassword(const std::string& encoded) {
  static const std::string kPrefix = "test-encoded:";
  if (encoded.compare(0, kPrefix.size(), kPrefix) != 0 || (encoded.size() - kPrefix.size()) % 2 != 0) return {};
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  std::string clear;
  for (size_t i = kPrefix.size(); i < encoded.size(); i += 2) {
    const int high = digit(encoded[i]);
    const int low = digit(encoded[i + 1]);
    if (high < 0 || low < 0) return {};
    clear += static_cast<char>(high * 16 + low);
  }
  return clear;
}

// An answer for Nimbra_EncodeDevicePWD that writes the test encoding of the
// password into the destination, cut to the library's buffer of
// NIMBRA_DEVICE_PWD_SIZE bytes and always terminated.
inline Answer EncodeDevicePasswordAnswer(int result = 0) {
  return Answer().Return(result).Do([](const std::vector<void*>& raw) {
    if (raw.size() < 2 || !raw[0] || !raw[1]) return;
    const std::string encoded = TestEncodeDevicePassword(static_cast<const char*>(raw[0]));
    const size_t n = encoded.size() < NIMBRA_DEVICE_PWD_SIZE - 1 ? encoded.size() : NIMBRA_DEVICE_PWD_SIZE - 1;
    char* out = static_cast<char*>(raw[1]);
    encoded.copy(out, n);
    out[n] = '\0';
  });
}

// An answer for Nimbra_DecodeDevicePWD that writes the clear password of a
// test encoding (empty for anything else) into the destination, cut to the
// library's buffer of NIMBRA_DEVICE_PWD_SIZE bytes and always terminated.
inline Answer DecodeDevicePasswordAnswer(int result = 0) {
  return Answer().Return(result).Do([](const std::vector<void*>& raw) {
    if (raw.size() < 3 || !raw[0] || !raw[1]) return;
    const std::string clear = TestDecodeDevicePassword(static_cast<const char*>(raw[0]));
    const size_t size = NIMBRA_DEVICE_PWD_SIZE;
    const size_t n = clear.size() < size - 1 ? clear.size() : size - 1;
    char* out = static_cast<char*>(raw[1]);
    clear.copy(out, n);
    out[n] = '\0';
  });
}

}  // namespace NimbraStub
