#pragma once

class DialogSeam;
class DienstbogenApplication;

// Creates and shows the main window and runs the event loop. Every start that ends before the window shows
// returns 1: a documents folder that cannot be named and a failed start-up are reported in an error box; a live
// program on this machine that holds the lock ends the start with "Dienstbogen läuft bereits."; a lock in the name
// of another machine asks whether to start anyway; a lock that cannot be made is reported, and the program then
// runs without it only when it can save into its database.
int runDienstbogen(DienstbogenApplication& app, DialogSeam& dialogs);
