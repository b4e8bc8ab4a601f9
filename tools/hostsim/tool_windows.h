// What a host sees of the running tool moved to host/; this name stays for the test
// programs that include it here.
#pragma once
#include "host/tool_windows.h"

namespace hostsim {
using host::FindLoadingOverlay;
using host::IsToolReady;
using host::OwnedWindow;
using host::OwnedWindows;
}  // namespace hostsim
