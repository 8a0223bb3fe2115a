#pragma once
// The look the main window's areas share.

#include "ui/Control.h"

// "MS Sans Serif", 11 pixels high, black: the window's font and its pages'.
inline TFont WindowFont()
{
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = 11;
    f.Color = clBlack;
    return f;
}
