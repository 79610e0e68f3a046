/*
 * Starts the program by handing the command line to ProgramMain.
 */
#include "mainwindow/program_main.h"

int main(int argc, char* argv[]) { return tembrix::ProgramMain(argc, argv); }
