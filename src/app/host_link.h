// The host link moved to host/; this name stays for code that still includes it here.
#pragma once
#include "host/host_link.h"

namespace app {
using host::HostLink;
using host::kSharedRecordMutexName;
using host::kSharedRecordName;
using host::SharedRecordLayout;
}  // namespace app
