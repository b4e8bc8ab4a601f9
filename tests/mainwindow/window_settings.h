// The settings a test main window gets: the real Resources.dll, a catalogue
// fixture module, and the host, game and cache folders laid out under root.
#pragma once
#include <string>

#include "main_window_fixture.h"
#include "mainwindow/dlg_redefine_item.h"
#include "program_environment.h"

namespace mainwindow_test {

inline mainwindow::MainWindowSettings FixtureSettings(const std::wstring& root, const wchar_t* catalogue,
                                                      platform::IMessageBox* messages) {
    mainwindow::MainWindowSettings settings;
    settings.resourceModule = ProgramEnvironment::resources;
    settings.workers.catalogueModule = catalogue;
    settings.workers.cacheDirectory = root + L"cache\\";
    settings.workers.gamePath = GameFolder(root);
    settings.workers.hostDirectory = HostFolder(root);
    settings.hostDirectory = HostFolder(root);
    settings.gamePath = GameFolder(root);
    settings.messageBox = messages;
    return settings;
}

}  // namespace mainwindow_test
