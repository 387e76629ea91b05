#pragma once
// The entry point of the desktop window module (see DesktopWindow.cpp).
#include <cstdio>

#include "entry/Options.h"

inline constexpr const char* kDesktopWindowModule = "liblumora_window.so";
inline constexpr const char* kDesktopWindowRun = "lumora_run_window";
extern "C" int lumora_run_window(const lumora::Options* o, std::FILE* trace);
