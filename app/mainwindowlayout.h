#pragma once

#include "app/controltable.h"

// The main window's 66 controls in creation order; CreateControls0 makes rows
// 0-29, CreateControls1 rows 30-59 and CreateControls2 rows 60-65.
extern const ControlRow MainWindowControls[];
extern const int MainWindowControlCount;

// The window's design.
namespace MainWindowDesign {
inline constexpr int ClientWidth = 938;
inline constexpr int ClientHeight = 978;
inline constexpr const char *Title = "Valmora";
}
