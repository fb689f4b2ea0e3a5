#pragma once

class DienstbogenApplication;

// Creates the main window and runs the event loop. A failed start-up shows its error in a critical box
// and returns a non-zero exit code without showing the window.
int RunDienstbogen(DienstbogenApplication& app);
