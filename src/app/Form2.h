#pragma once
// The second window `Form2`: the pick 3-4-5-6 results of the loaded card, one grid of the
// races' key horses against the leg winners and payoffs of the multi-race wagers. The main
// window makes it (Pick3Results_Click) and owns it; it is shown without blocking the main
// window, and closing it unloads it for good: the next run makes a new one in the designed
// state below.

#include "forms/FlexGrid.h"
#include "forms/Form.h"

namespace app {

class Form1;

class Form2 : public forms::Form {
  public:
    // Made in its designed state: caption "Pick 2-3-4-5-6 Selection & Results" and one empty
    // grid, MSFlexGrid5, with one fixed row and one fixed column in MS Sans Serif 8.25.
    explicit Form2(Form1& mainWindow);
    ~Form2() override;

    forms::FlexGrid MSFlexGrid5{*this, "MSFlexGrid5"};

    // The close request: closes the main window's file number 5 and never cancels, whatever
    // the unload mode (src/reports).
    bool Form_QueryUnload(int UnloadMode);

  private:
    Form1& main_;
};

}  // namespace app
