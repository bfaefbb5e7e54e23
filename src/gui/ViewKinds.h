/*
 * Factory functions, one for each kind of form control, each returning a ControlView bound to that
 * control and to the dispatcher through which user actions reach it. The simple views defined in
 * SimpleViews.cpp keep references to both, so each must outlive its view.
 */
#pragma once
// The views of each kind of control (made through makeControlView).

#include <memory>

#include "forms/BasicControls.h"
#include "forms/FileControls.h"
#include "forms/FlexGrid.h"
#include "forms/ListBox.h"
#include "gui/ControlView.h"

namespace gui {

// SimpleViews.cpp
std::unique_ptr<ControlView> makeLabelView(forms::Label& label, Dispatcher& dispatcher);
std::unique_ptr<ControlView> makeTextBoxView(forms::TextBox& box, Dispatcher& dispatcher);
// The button's text colour is always kButtonText, whatever the control's ForeColor.
std::unique_ptr<ControlView> makeButtonView(forms::CommandButton& button, Dispatcher& dispatcher);
std::unique_ptr<ControlView> makeCheckBoxView(forms::CheckBox& box, Dispatcher& dispatcher);
// The widget is not auto-exclusive, so only the control's Value decides which option is checked.
std::unique_ptr<ControlView> makeOptionView(forms::OptionButton& option, Dispatcher& dispatcher);
// This view reports eager() as true.
std::unique_ptr<ControlView> makeFrameView(forms::Frame& frame, Dispatcher& dispatcher);
// The picture file is reloaded only when its name changes; an empty name shows no picture.
std::unique_ptr<ControlView> makeImageView(forms::Image& image, Dispatcher& dispatcher);

// ListViews.cpp
std::unique_ptr<ControlView> makeListBoxView(forms::ListBox& list, Dispatcher& dispatcher);
std::unique_ptr<ControlView> makeDriveListView(forms::DriveListBox& list, Dispatcher& dispatcher);
std::unique_ptr<ControlView> makeDirListView(forms::DirListBox& list, Dispatcher& dispatcher);
std::unique_ptr<ControlView> makeFileListView(forms::FileListBox& list, Dispatcher& dispatcher);

// GridView.cpp
std::unique_ptr<ControlView> makeGridView(forms::FlexGrid& grid, Dispatcher& dispatcher);

}  // namespace gui
