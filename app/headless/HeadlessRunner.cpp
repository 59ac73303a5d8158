// Placeholder from the lead so the tree configures; the runner's developer replaces this file.
#include "app/headless/HeadlessRunner.h"

int RunHeadless(const HeadlessOptions&) { return 2; }
