/*
 * Hands the process arguments to run_app and returns its exit code.
 */
#include "app/app_frame.h"

int main(int argc, char** argv) { return gorvane::app::run_app(argc, argv); }
