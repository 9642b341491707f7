/*
 * Passes the command line to Tessind_Main and returns its result.
 */
#include "core/daemon.h"

int main(int argc, char** argv) { return Tessind_Main(argc, argv); }
