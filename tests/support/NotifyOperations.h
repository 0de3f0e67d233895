#pragma once
// The plug-in's observer interfaces whose notification operation is not
// called OnNotify, named once for every test that observes them.
#include "Orvane/IEventConfig.h"
#include "Orvane/IRecordBackupConfig.h"
#include "Orvane/IRecordConfig.h"
#include "Orvane/IStorageManager.h"
#include "Orvane/ITimeTemplate.h"
#include "Orvane/ITimeTemplateConfig.h"
#include "support/Platform.h"

ORVANE_TEST_NOTIFY_OPERATION(Orvane::IEventConfigObserver, OnEventConfigNotify)
ORVANE_TEST_NOTIFY_OPERATION(Orvane::IRecordBackupConfigObserver, OnRecordBackupConfigNotify)
ORVANE_TEST_NOTIFY_OPERATION(Orvane::IRecordConfigObserver, OnRecordConfigNotify)
ORVANE_TEST_NOTIFY_OPERATION(Orvane::IStorageManagerObserver, OnStorageManagerNotify)
ORVANE_TEST_NOTIFY_OPERATION(Orvane::ITimeTemplateConfigObserver, OnTimeTemplateConfigNotify)
ORVANE_TEST_NOTIFY_OPERATION(Orvane::ITimeTemplateObserver, OnTimeTemplateNotify)
