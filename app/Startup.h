#pragma once

class DialogSeam;
class DienstbogenApplication;

// Creates and shows the main window and runs the event loop. A failed start-up is reported in an error box
// and returns 1 without showing a window; a second start while the program runs says so and returns 1.
int runDienstbogen(DienstbogenApplication& app, DialogSeam& dialogs);
