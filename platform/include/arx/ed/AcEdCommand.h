#pragma once
// The host's command function: runs a host command from items, each a
// result type followed by its value, ended by RTNONE (or 0): RTSTR a text,
// RTPOINT or RT3DPOINT an ads_point, RTENAME an entity name, RTPICKS a
// selection set, RTREAL a double, RTSHORT an int. The stand-in runs no
// command: it records the items (CommandRecord.h) and answers what its
// responder answers, RTNORM by default.

#include "arx/AdsTypes.h"

int acedCommand(int rtype, ...);
