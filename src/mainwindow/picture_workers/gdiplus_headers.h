// GDI+ needs the COM stream declarations that WIN32_LEAN_AND_MEAN leaves out.
#pragma once
#include <windows.h>
// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
