#pragma once
// Records of the system configuration manager's settings: mail, channel
// binding relations, message storage, the outside database, FTP and LDAP.
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

// The server's mail settings. The server never returns the password.
struct MailConfig {
  bool enabled = false;
  std::string text1;
  int number1 = 0;
  int number2 = 0;
  std::string password;
  std::string text2;
  std::string text3;
};

// One attachment of a mail; it owns a copy of its bytes. A length of zero or
// below, or no bytes, means no buffer and length 0. Defined here in full: the
// screens build attachments themselves.
class MailAttachment {
 public:
  MailAttachment() = default;
  MailAttachment(std::string strName, const void* pData, int nLength) : name(std::move(strName)) {
    SetData(pData, nLength);
  }
  MailAttachment(const MailAttachment& other) : name(other.name) { SetData(other.m_pData, other.m_nLength); }
  MailAttachment(MailAttachment&& other) noexcept
      : name(std::move(other.name)), m_pData(other.m_pData), m_nLength(other.m_nLength) {
    other.m_pData = nullptr;
    other.m_nLength = 0;
  }
  MailAttachment& operator=(const MailAttachment& other) {
    if (this != &other) {
      name = other.name;
      SetData(other.m_pData, other.m_nLength);
    }
    return *this;
  }
  MailAttachment& operator=(MailAttachment&& other) noexcept {
    if (this != &other) {
      Release();
      name = std::move(other.name);
      m_pData = other.m_pData;
      m_nLength = other.m_nLength;
      other.m_pData = nullptr;
      other.m_nLength = 0;
    }
    return *this;
  }
  ~MailAttachment() {
    Release();
    name.clear();
  }

  // Replaces the bytes with a copy of the `nLength` bytes at `pData` (which
  // may be this attachment's own).
  void SetData(const void* pData, int nLength) {
    unsigned char* pCopy = nullptr;
    if (pData && nLength > 0) {
      pCopy = new unsigned char[static_cast<size_t>(nLength)];
      std::memcpy(pCopy, pData, static_cast<size_t>(nLength));
    }
    Release();
    m_pData = pCopy;
    m_nLength = pCopy ? nLength : 0;
  }
  const unsigned char* data() const { return m_pData; }
  int length() const { return m_nLength; }

  std::string name;

 private:
  void Release() {
    delete[] m_pData;
    m_pData = nullptr;
    m_nLength = 0;
  }

  unsigned char* m_pData = nullptr;
  int m_nLength = 0;
};

// A mail to send through the server.
struct MailIncludeAttachments {
  std::vector<std::string> recipients;
  std::string firstText;
  std::string secondText;
  std::vector<MailAttachment> attachments;
};

// One id bound to a channel.
struct ChannelBindingItem {
  std::string boundId;
  std::string itemText1;
  std::string itemText2;
  std::string itemText3;
  int itemNumber = 0;
};

// One channel and the ids bound to it.
struct ChannelBindingRelation {
  std::string text1;
  std::string channelId;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  int number1 = -1;
  std::string text6;
  std::vector<ChannelBindingItem> items;
};

// The relations of an answer with the count the answer gave (the platform's
// total for a page, 1 for one channel's relation).
struct ChannelBindingRelationPage {
  int count = 0;
  std::vector<ChannelBindingRelation> relations;
};

// The filter of a page of binding relations.
struct QueryVideoRelationParam {
  int number1 = 0;
  int number2 = 0;
  std::string text1;
  std::string text2;
  int number3 = 0;
};

// The outside database the server may use.
struct OutsideDataBaseInfo {
  bool enabled = false;
  int number1 = 0;
  int number2 = 0;
  std::string text1;
  std::string text2;
  std::string password;
};

// The message storage settings: 21 values passed through.
struct MessageStorageConfig {
  int storageValue1 = 0;
  int storageValue2 = 0;
  int storageValue3 = 0;
  int storageValue4 = 0;
  int storageValue5 = 0;
  int storageValue6 = 0;
  int storageValue7 = 0;
  int storageValue8 = 0;
  int storageValue9 = 0;
  int storageValue10 = 0;
  int storageValue11 = 0;
  int storageValue12 = 0;
  int storageValue13 = 0;
  int storageValue14 = 0;
  int storageValue15 = 0;
  int storageValue16 = 0;
  int storageValue17 = 0;
  int storageValue18 = 0;
  int storageValue19 = 0;
  int storageValue20 = 0;
  int storageValue21 = 0;
};

// The server's FTP settings.
struct FTPConfig {
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
};

// The server's LDAP settings. The server never returns the password.
struct LdapConfigInfo {
  bool enabled = false;
  std::string text1;
  bool flag1 = false;
  std::string text2;
  int number1 = 0;
  std::string text3;
  std::string password;
  bool flag2 = false;
  std::string text4;
};

}  // namespace Orvane
