#pragma once
// Recalling a card as the user does: File > Recall Race Card, then a click on the card's name
// in the file list (after opening another folder in the folder list, when one is given).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Form1.h"

namespace picker {

// Whether the file list lists `name`; clicks it when it does.
inline bool clickFile(app::Form1& w, const std::string& name) {
    for (int i = 0; i < w.File1.ListCount; ++i)
        if (w.File1.List(i) == name) return w.File1.userClick(i);
    return false;
}

// File > Recall Race Card, then the click on `name` in `folder` (the picker's own folder, the
// Race Cards folder, when none is given).
inline void recall(app::Form1& w, const std::string& name,
                   const std::filesystem::path& folder = {}) {
    w.RecallRaceCard_Click();
    if (!folder.empty()) {
        ASSERT_TRUE(w.Dir1.userOpen(folder.string()));
    }
    ASSERT_TRUE(clickFile(w, name)) << name << " is not listed in " << w.File1.Path.get();
}

}  // namespace picker
