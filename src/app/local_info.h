// LocalInfo.ini moved to host/; this name stays for code that still includes it here.
#pragma once
#include "host/local_info.h"

namespace app {
using host::GetGamePath;
using host::GetSelectedChampion;
using host::HostDirectory;
using host::HostDirectoryFrom;
using host::LocalInfoPath;
using host::ReadGamePath;
using host::ReadSelectedChampion;
}  // namespace app
