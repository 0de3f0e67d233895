/*
 * Lets generic code fill the opening of a notification record without knowing which field names
 * the record type uses. The detector templates test at compile time whether a member exists, and
 * the two setters branch on the answers with if constexpr, so only assignments to the chosen
 * spelling are instantiated.
 */
#pragma once
// The opening fields of a notification record, in the three spellings the
// records use: nPlatformHandle/nOperation/nErrorCode/nRequestNum,
// sdkHandle/operationType/errorCode/requestNumber (a record may lack the last
// two), and managerId/operation/errorCode/requestNumber. The record's own
// members choose the spelling.
#include <type_traits>

namespace Orvane {
namespace ParamFields {

// The primary template answers false. The specialisation below it takes over only when the member
// expression is well formed; otherwise void_t removes it without a compile error.
template <class P, class = void>
struct HasNPlatformHandle : std::false_type {};
template <class P>
struct HasNPlatformHandle<P, std::void_t<decltype(std::declval<P&>().nPlatformHandle)>> : std::true_type {};

template <class P, class = void>
struct HasSdkHandle : std::false_type {};
template <class P>
struct HasSdkHandle<P, std::void_t<decltype(std::declval<P&>().sdkHandle)>> : std::true_type {};

template <class P, class = void>
struct HasManagerId : std::false_type {};
template <class P>
struct HasManagerId<P, std::void_t<decltype(std::declval<P&>().managerId)>> : std::true_type {};

template <class P, class = void>
struct HasErrorCode : std::false_type {};
template <class P>
struct HasErrorCode<P, std::void_t<decltype(std::declval<P&>().errorCode)>> : std::true_type {};

template <class P>
void SetOpening(P& param, int nHandle, int nOperation, int nErrorCode) {
  if constexpr (HasNPlatformHandle<P>::value) {
    param.nPlatformHandle = nHandle;
    param.nOperation = nOperation;
    param.nErrorCode = nErrorCode;
  } else if constexpr (HasSdkHandle<P>::value) {
    param.sdkHandle = nHandle;
    param.operationType = nOperation;
    // A record without errorCode drops the code silently.
    if constexpr (HasErrorCode<P>::value) param.errorCode = nErrorCode;
  } else {
    static_assert(HasManagerId<P>::value, "a notification record opens with one of the three spellings");
    param.managerId = nHandle;
    param.operation = nOperation;
    param.errorCode = nErrorCode;
  }
}

template <class P>
void SetRequestNumber(P& param, int nRequestNum) {
  // The two other spellings share the name requestNumber. A record with sdkHandle but no
  // requestNumber does not compile here, so it must only go through SetOpening.
  if constexpr (HasNPlatformHandle<P>::value) {
    param.nRequestNum = nRequestNum;
  } else {
    param.requestNumber = nRequestNum;
  }
}

}  // namespace ParamFields
}  // namespace Orvane
