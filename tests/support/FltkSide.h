#pragma once

// The FLTK widget set's side of the toolkit's objects, for the tests that look at what FLTK shows:
// the form's window, a control's widget, the entry's input, the menu bar.

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Widget.H>

#include <vector>

#include "EntryInput.h"
#include "FltkControl.h"
#include "FltkEdit.h"
#include "FltkForm.h"
#include "FltkMenu.h"
#include "MenuBarWidget.h"
#include "TControl.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMainMenu.h"

inline Fl_Double_Window* WindowOf(const TForm& form) { return &FltkForm::Of(form.Peer()).Window(); }
// Where client coordinates start in the window: below the menu bar.
inline int ClientOriginOf(const TForm& form) { return FltkForm::Of(form.Peer()).ClientOrigin(); }
inline Fl_Widget* WidgetOf(const TControl& control) { return &FltkControl::Of(control.Peer()).Widget(); }
inline EntryInput& InputOf(const TEdit& edit) { return dynamic_cast<FltkEdit&>(edit.Peer()).Input(); }
inline MenuBarWidget* BarOf(const TMainMenu& menu) { return &FltkMenu::Of(menu.Peer()).Bar(); }
inline const std::vector<Fl_Menu_Item>& EntriesOf(const TMainMenu& menu) { return FltkMenu::Of(menu.Peer()).Entries(); }
