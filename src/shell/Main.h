#pragma once
// The tool's entry, shared by qv_cli and qv_cli_sim; the platform is installed first.
int qvMain(int argc, char** argv);
