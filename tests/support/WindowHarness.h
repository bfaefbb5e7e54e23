#pragma once
// A main window over a fresh root folder with scripted services, for the tests that drive the
// window as a user would: write a card into tablesFolder() (fixtures::CardBuilder), then
// load() the window, press Start, click a race, and check grids, members and files.
//
// Header only: the test programs of the window's folders link the window library, the shared
// support library does not.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Form1.h"
#include "fixtures/TempFolder.h"
#include "model/Paths.h"
#include "support/ScriptedServices.h"

namespace testsupport {

class WindowHarness {
  public:
    WindowHarness() { paths.ensureFolders(); }

    fixtures::TempFolder root;
    model::Paths paths{root.path()};
    ScriptedServices services;

    // The folder of the card's data tables.
    std::filesystem::path tablesFolder() const {
        return paths.cardFolder(model::CardFolder::TrackMasterFiles);
    }

    // Makes the window (not yet loaded); a second call makes a fresh one.
    app::Form1& make() {
        window_.reset();
        window_ = std::make_unique<app::Form1>(paths, services.services());
        return *window_;
    }
    // Makes the window and runs its load handler.
    app::Form1& load() {
        make();
        window_->Form_Load();
        return *window_;
    }
    app::Form1& window() { return *window_; }

    // The bytes of a file, "" when it does not exist.
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Writes bytes to a file of the root folder (a track table, a hand-over file, ...).
    void writeWorkFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(paths.workFile(name), std::ios::binary) << bytes;
    }

  private:
    std::unique_ptr<app::Form1> window_;
};

}  // namespace testsupport
