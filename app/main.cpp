#include "app/app_shell.h"

int main(int argc, char** argv) { return md::runMatchday(argc, argv); }
