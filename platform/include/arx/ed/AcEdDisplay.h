#pragma once
// The host's alert box and display update. Headless: both are recorded
// (DisplayRecord.h), the alert also goes to the command line.

#include "arx/AdsTypes.h"

int acedAlert(const ACHAR* text);
void acedUpdateDisplay();
