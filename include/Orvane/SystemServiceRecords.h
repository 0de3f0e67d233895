#pragma once
// Records of the system configuration manager's backup and restore,
// certificate and feature-analysis operations. The platform gives the texts
// and numbers their meaning; the manager carries them unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

// The automatic-backup settings: what AutoBackUp sends, what QueryAutoBackUp reads.
struct AutoBackUpInfo {
  std::string text1;
  std::string text2;
  int number1 = 0;
  int number2 = 0;
  std::string text3;
  int number3 = 0;
  int number4 = 0;
};

// One automatic backup file.
struct AutoBackUpFileInfo {
  int number1 = 0;
  int64_t number2 = 0;
  double number3 = 0;
  std::string text1;
  std::string text2;
};

// The two numbers of an automatic-backup message.
struct AutoBackupNotifyInfo {
  int number1 = 0;
  int number2 = 0;
};

// An HTTPS certificate to generate; the platform takes at most 20 items.
struct HttpCertGenerateInfo {
  std::vector<std::string> items;
  std::string text1;
  std::string text2;
  std::string text3;
  std::string text4;
  std::string text5;
  std::string text6;
};

// An HTTPS certificate to import. Each length, given by the caller, sizes the
// buffer its text goes in (length + 1 bytes); it is not taken from the text.
struct HttpCertImportInfo {
  std::string text1;
  int length1 = 0;
  std::string text2;
  int length2 = 0;
  std::string text3;
};

// The details of the HTTPS certificate.
struct HttpCertDetailInfo {
  int number1 = 0;
  std::string text1;
  std::string text2;
  std::vector<std::string> items;
};

// The Apple VoIP certificate as the platform answers it, byte for byte.
struct AppleVoipCertInfo {
  int64_t number1 = 0;
  bool flag = false;
  int32_t number2 = 0;
};
static_assert(offsetof(AppleVoipCertInfo, number1) == 0, "AppleVoipCertInfo.number1 must be at 0");
static_assert(offsetof(AppleVoipCertInfo, flag) == 8, "AppleVoipCertInfo.flag must be at 8");
static_assert(offsetof(AppleVoipCertInfo, number2) == 12, "AppleVoipCertInfo.number2 must be at 12");
static_assert(sizeof(AppleVoipCertInfo) == 16, "AppleVoipCertInfo must be 16 bytes");

// The address record of a feature-analysis service.
struct FeatureAnalyzeServerInfo {
  int number1 = 0;
  std::string text1;
  std::string text2;
  std::string text3;
};

// The feature-analysis configuration: a switch value and the service.
struct FeatureAnalyzeConfig {
  int number1 = 0;
  FeatureAnalyzeServerInfo server;
};

// A change message of the feature-analysis service.
struct FeatureAnalzyeChangeNotifyInfo {
  std::string text1;
  int number1 = 0;
};

}  // namespace Orvane
