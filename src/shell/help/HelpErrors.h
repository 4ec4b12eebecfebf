#pragma once
// The two places where help reaches the error layer. Kept behind this seam
// so that the help texts build on their own.

// Raises catalog error 13, "Invalid argument to the help command.".
[[noreturn]] void throwHelpArgumentError();

// Prints every catalog message in code order (the "error" topic).
void printCatalog();
