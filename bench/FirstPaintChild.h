#pragma once

// Start-up as a user meets it: a fresh process builds its window and paints it once. The benchmark starts
// itself again for every run, so that nothing a previous run loaded or cached is there yet, and so that the
// resident memory is the window's alone, not that of the database the benchmark filled.

// The program's window; an empty main window of its size; the same with one line of text in the start
// buttons' font, which is what any window pays that shows text (the font configuration and one font).
enum class FirstPaintWindow { Program, EmptyMainWindow, TextMainWindow };

struct FirstPaintRun
{
    // From the window's construction (the application exists already) to the end of its first paint.
    double ms = 0;
    // VmRSS of the process once the window is painted.
    double rssKiB = 0;
};

// Whether the command line asks for one child run.
bool isFirstPaintChild(int argc, char** argv);
// The child run: builds the application and the window, paints it and prints the time and the memory.
int runFirstPaintChild(int argc, char** argv);

// Starts the benchmark binary as a child for one run (with the environment of this process, whose HOME holds
// the database) and reads its result.
FirstPaintRun firstPaintInChild(FirstPaintWindow window);
