#pragma once
// Window messages of the host's message loop, as the command-line host
// sends them: each goes to every installed filter (acedRegisterFilterWinMsg)
// in the order they were installed. The filters called are those installed
// when the message was sent, so a filter may remove and re-add itself.

#include "win/WinUser.h"

class WinMessages {
public:
    // The message to the drawing view's window; how many filters saw it.
    static int Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
};
