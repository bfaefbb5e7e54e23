// The second window as designed, and the binding of its one event.

#include "app/Form2.h"

#include "app/Form1.h"

namespace app {

Form2::Form2(Form1& mainWindow) : forms::Form("Form2", &mainWindow), main_(mainWindow) {
    Caption = "Pick 2-3-4-5-6 Selection & Results";
    Width = 11800;
    Height = 6800;

    MSFlexGrid5.Left = 0;
    MSFlexGrid5.Top = 0;
    MSFlexGrid5.Width = 11800;
    MSFlexGrid5.Height = 7005;
    MSFlexGrid5.FixedRows = 1;
    MSFlexGrid5.FixedCols = 1;
    MSFlexGrid5.FontName = "MS Sans Serif";
    MSFlexGrid5.FontSize = 8.25;
    MSFlexGrid5.FontBold = false;

    onQueryUnload = [this](int mode) { return Form_QueryUnload(mode); };
}

Form2::~Form2() = default;

}  // namespace app
